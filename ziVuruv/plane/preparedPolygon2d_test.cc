/*
 * Checks that preparedPolygon2d answers every query exactly as polygon2d::pointInPolygon does,
 * with both measured against directCount, a crossing count written out in the test itself. One
 * test walks named corner cases: boundary hits, a ring wound twice, non-finite corners, and flat
 * and empty rings. A seeded random test compares all three on thousands of grid rings and star
 * rings. A last test shows that an index keeps answering for the ring as it was when the index was
 * built.
 */
#include "ziVuruv/plane/preparedPolygon2d.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/plane/polygon2d.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Builds a ring from the listed points, in the order given.
polygon2d ring(std::initializer_list<pos2d> pts) {
  polygon2d p;
  for (const pos2d& v : pts) p.push_back(v);
  return p;
}

// The signed crossing count written out edge by edge, in ring order, as the
// oracle for the fast loops.
int directCount(const polygon2d& poly, const pos2d& p) {
  const std::vector<pos2d> v(poly.begin(), poly.end());
  const double px = p.x(), py = p.y();
  int k = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double ax = v[i].x(), ay = v[i].y();
    const double bx = v[(i + 1) % v.size()].x(), by = v[(i + 1) % v.size()].y();
    // Edges wholly left of p, or whose height range misses py, cannot meet the ray to the right,
    // the same pruning the prepared loop does.
    if (!(px <= std::max(ax, bx) && std::min(ay, by) <= py && py <= std::max(ay, by))) continue;
    // The range check has already put py on a horizontal edge, and px <= max x; so px >= min x
    // means p lies on it, and otherwise the edge is not counted.
    if (ay == by) {
      if (px >= std::min(ax, bx)) return 0;
      continue;
    }
    // The ray passes through corner a: a half crossing (±1) when a lies right of p. For the square
    // and p = (-0.5, 0), edge (1,0)-(1,1) adds +1 here and edge (0,1)-(0,0) adds -1 below; k = 0
    // gives -1.
    if (ay == py) {
      if (ax > px) k += by > ay ? 1 : -1;
      if (ax == px) return 0;
      continue;
    }
    if (by == py) {
      if (bx > px) k += by > ay ? 1 : -1;
      if (bx == px) return 0;
      continue;
    }
    // The x where the edge meets the line y = py, that is ax + (bx - ax)(py - ay) / (by - ay),
    // rearranged.
    const double x = ((ax - bx) * ay + (by - ay) * ax - (ax - bx) * py) / (by - ay);
    if (std::fabs(x - px) < 1e-14) return 0;
    // A full crossing counts ±2, so two half crossings at a shared corner make one full crossing;
    // upward edges add, downward edges subtract.
    if (x > px) k += by > ay ? 2 : -2;
  }
  // Nonzero winding rule: any k other than zero is inside.
  return k != 0 ? 1 : -1;
}

TEST(PreparedPolygon2d, FixedCases) {
  // A ring winding twice around the origin: inside by the nonzero rule.
  const polygon2d twice = ring({{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}});
  const polygon2d square = ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // The expected answer comes from polygon2d itself, so this case only demands agreement; the
  // prepared index does not band this ring.
  const polygon2d withNaN = ring({{0, 0}, {1, 0}, {kNaN, 0.5}, {1, 1}, {0, 1}});
  const polygon2d withInf = ring({{0, 0}, {kInf, 0.5}, {0, 1}});
  // All points at y = 0: zero height gives the index a single band, and (1, 0) lies on the ring.
  const polygon2d flat = ring({{0, 0}, {1, 0}, {2, 0}});
  struct Case {
    const char* what;
    const polygon2d* poly;
    pos2d p;
    int expected;
  };
  const Case cases[] = {
      {"inside", &square, {0.5, 0.5}, 1},
      {"on an edge", &square, {1, 0.5}, 0},
      {"on a corner", &square, {0, 0}, 0},
      {"on a horizontal edge", &square, {0.5, 1}, 0},
      {"right", &square, {1.5, 0.5}, -1},
      {"left, level with a corner", &square, {-0.5, 0}, -1},
      {"above", &square, {0.5, 1.5}, -1},
      {"NaN point", &square, {kNaN, 0.5}, -1},
      {"wound twice", &twice, {0.1, 0.1}, 1},
      {"between the turns", &twice, {1.2, 0.1}, 1},
      {"NaN corner", &withNaN, {0.5, 0.25}, polygon2d(withNaN).pointInPolygon({0.5, 0.25})},
      {"infinite corner", &withInf, {0.5, 0.5}, polygon2d(withInf).pointInPolygon({0.5, 0.5})},
      {"flat ring", &flat, {1, 0}, 0},
      {"empty ring", nullptr, {0, 0}, -1},
  };
  const polygon2d empty;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The empty-ring case carries a null pointer and is run against `empty`.
    const polygon2d& poly = c.poly ? *c.poly : empty;
    EXPECT_EQ(directCount(poly, c.p), c.expected);
    EXPECT_EQ(poly.pointInPolygon(c.p), c.expected);
    // A fresh index for each case, built from the ring just checked.
    EXPECT_EQ(preparedPolygon2d(poly).pointInPolygon(c.p), c.expected);
  }
}

// Random rings on a coarse grid (many horizontal edges, shared heights,
// points exactly on edges and corners, self-crossings) and random stars, each
// queried at grid points and at random points: the plain and the prepared
// test give the direct count's answer every time.
TEST(PreparedPolygon2d, PlainAndPreparedMatchTheDirectCount) {
  // A fixed seed, so a failure reproduces with the round and query numbers printed below.
  std::mt19937_64 gen(14);
  std::uniform_int_distribution<int> grid(-4, 4);
  std::uniform_int_distribution<int> size(3, 40);
  std::uniform_real_distribution<double> real(-5, 5);
  int answers[3] = {0, 0, 0};
  for (int round = 0; round < 3000; ++round) {
    polygon2d poly;
    const int n = size(gen);
    if (round % 2 == 0) {
      for (int i = 0; i < n; ++i) poly.push_back(pos2d(grid(gen), grid(gen)));
    } else {
      // Odd rounds: a star of n corners at equal turns of 2π/n, each at a radius between 1 and 4.
      const double turn = 8 * std::atan(1.0) / n;
      for (int i = 0; i < n; ++i) {
        const double r = 1 + 3 * std::abs(real(gen)) / 5;
        poly.push_back(pos2d(r * std::cos(i * turn), r * std::sin(i * turn)));
      }
    }
    const preparedPolygon2d prepared(poly);
    for (int q = 0; q < 40; ++q) {
      // Even queries land on grid points, which can fall exactly on corners and edges; odd queries
      // take random reals.
      const pos2d p = q % 2 == 0 ? pos2d(grid(gen), grid(gen)) : pos2d(real(gen), real(gen));
      const int expected = directCount(poly, p);
      // Indexed by answer + 1: 0 outside, 1 boundary, 2 inside.
      ++answers[expected + 1];
      ASSERT_EQ(poly.pointInPolygon(p), expected) << "round " << round << " query " << q;
      ASSERT_EQ(prepared.pointInPolygon(p), expected) << "round " << round << " query " << q;
    }
  }
  // Every kind of answer was exercised.
  EXPECT_GT(answers[0], 1000);
  EXPECT_GT(answers[1], 1000);
  EXPECT_GT(answers[2], 1000);
}

TEST(PreparedPolygon2d, IsASnapshot) {
  polygon2d square = ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const preparedPolygon2d prepared(square);
  // With (-1, 0.5) appended the ring becomes a pentagon containing (-0.5, 0.5), but the index
  // still answers for the square.
  square.push_back(pos2d(-1, 0.5));
  EXPECT_EQ(prepared.pointInPolygon(pos2d(-0.5, 0.5)), -1);
  EXPECT_EQ(square.pointInPolygon(pos2d(-0.5, 0.5)), 1);
}

}  // namespace
