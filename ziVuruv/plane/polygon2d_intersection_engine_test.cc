// The intersection engine's grids against its plain search: the same regions,
// vertex for vertex and bit for bit, on random rings of many kinds.
#include "ziVuruv/plane/polygon2d_intersection.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

bool run(const polygon2d& a, const polygon2d& b, bool direct, List<polygon2d>& out) {
  polygon2d_intersection engine(a, b);
  if (direct) engine.useDirectSearch();
  if (!engine.worthRunning()) return false;
  engine.limit_regions();
  engine.find_intersection_points();
  return engine.trace_regions(out);
}

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

std::string describe(const polygon2d& p) {
  std::string s;
  for (const pos2d& v : p) s += "(" + std::to_string(v.x()) + ", " + std::to_string(v.y()) + ") ";
  return s;
}

// A star of n vertices about (cx, cy), radii alternating between r and
// r * inner, turned by phase.
polygon2d star(int n, double cx, double cy, double r, double inner, double phase) {
  polygon2d p;
  for (int i = 0; i < n; ++i) {
    const double a = phase + 2 * kPi * i / n;
    const double rr = i % 2 == 0 ? r : r * inner;
    p.push_back(pos2d(cx + rr * std::cos(a), cy + rr * std::sin(a)));
  }
  return p;
}

// A star-shaped ring with radii at random.
polygon2d randomStar(std::mt19937& rng, int n, double cx, double cy) {
  std::uniform_real_distribution<double> radius(0.2, 1.0);
  polygon2d p;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    const double r = radius(rng);
    p.push_back(pos2d(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  return p;
}

// A comb of `teeth` teeth, tooth bottoms on one line, moved by (dx, dy).
polygon2d comb(int teeth, double dx, double dy) {
  polygon2d p;
  p.push_back(pos2d(dx, dy));
  p.push_back(pos2d(dx + 2 * teeth, dy));
  for (int i = teeth; i > 0; --i) {
    p.push_back(pos2d(dx + 2 * i, dy + 5));
    p.push_back(pos2d(dx + 2 * i - 1, dy + 5));
    p.push_back(pos2d(dx + 2 * i - 1, dy + 1));
  }
  p.push_back(pos2d(dx, dy + 1));
  return p;
}

// A random walk on a coarse grid: self-crossings, repeated points, collinear
// runs.
polygon2d randomWalk(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> step(-2, 2);
  polygon2d p;
  int x = 0;
  int y = 0;
  for (int i = 0; i < n; ++i) {
    x += step(rng);
    y += step(rng);
    p.push_back(pos2d(x * 0.5, y * 0.5));
  }
  return p;
}

// A simple rectilinear ring: a staircase of random steps up and back down.
polygon2d staircase(std::mt19937& rng, int steps, double dx, double dy) {
  std::uniform_int_distribution<int> rise(1, 3);
  std::vector<pos2d> top;
  int x = 0;
  int h = rise(rng);
  top.push_back(pos2d(dx, dy + h));
  for (int i = 0; i < steps; ++i) {
    x += rise(rng);
    top.push_back(pos2d(dx + x, dy + h));
    h = rise(rng) + (i % 3);
    top.push_back(pos2d(dx + x, dy + h));
  }
  x += 1;
  top.push_back(pos2d(dx + x, dy + h));
  polygon2d p;
  p.push_back(pos2d(dx, dy));
  p.push_back(pos2d(dx + x, dy));
  for (auto it = top.rbegin(); it != top.rend(); ++it) p.push_back(*it);
  return p;
}

polygon2d moved(const polygon2d& p, double dx, double dy) {
  polygon2d q;
  for (const pos2d& v : p) q.push_back(pos2d(v.x() + dx, v.y() + dy));
  return q;
}

// Intersects `rounds` random pairs of rings with sizes drawn from
// [smallest, largest], once with the grids and once with the plain search;
// returns how many pairs had a common region.
int compareSearches(unsigned seed, int rounds, int smallest, int largest) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> size(smallest, largest);
  std::uniform_int_distribution<int> kind(0, 6);
  std::uniform_real_distribution<double> offset(-0.8, 0.8);
  int overlapping = 0;
  for (int round = 0; round < rounds; ++round) {
    polygon2d a;
    polygon2d b;
    switch (kind(rng)) {
      case 0: {  // two stars turned against each other
        const int n = 2 * (4 + size(rng));
        a = star(n, 0, 0, 1, 0.6, 0);
        b = star(n, offset(rng) * 0.1, 0, 1, 0.6, kPi / n * (1 + offset(rng)));
        break;
      }
      case 1:
        a = randomStar(rng, size(rng), 0, 0);
        b = randomStar(rng, size(rng), offset(rng), offset(rng));
        break;
      case 2: {  // combs on each other: shared edges and collinear runs
        const int teeth = 1 + size(rng) / 3;
        a = comb(teeth, 0, 0);
        b = comb(teeth, std::floor(offset(rng) * 4), std::floor(offset(rng) * 4));
        break;
      }
      case 3:
        a = staircase(rng, size(rng) / 2, 0, 0);
        b = staircase(rng, size(rng) / 2, std::floor(offset(rng) * 6), std::floor(offset(rng) * 3));
        break;
      case 4:  // anything: crossings, repeats, collinear runs
        a = randomWalk(rng, size(rng));
        b = randomWalk(rng, size(rng));
        break;
      case 5:  // a ring against a slightly shifted copy of itself
        a = randomStar(rng, size(rng), 0, 0);
        b = moved(a, offset(rng) * 1e-3, 0);
        break;
      default:  // far from the origin
        a = moved(randomStar(rng, size(rng), 0, 0), 1e7, -1e7);
        b = moved(star(2 * (2 + size(rng) / 2), 0.3, 0, 1, 0.5, offset(rng)), 1e7, -1e7);
        break;
    }
    if (round % 2 == 1) b = polygon2d(b, true);
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << describe(a) << "| "
                                    << describe(b));
    List<polygon2d> want;
    List<polygon2d> got;
    const bool ok = run(a, b, true, want);
    EXPECT_EQ(run(a, b, false, got), ok);
    overlapping += ok;
    EXPECT_EQ(got.size(), want.size());
    if (got.size() != want.size()) return overlapping;
    auto w = want.begin();
    for (const polygon2d& g : got) {
      EXPECT_EQ(g.size(), w->size());
      if (g.size() != w->size()) return overlapping;
      auto wv = w->begin();
      for (const pos2d& v : g) {
        EXPECT_TRUE(sameBits(v.x(), wv->x()) && sameBits(v.y(), wv->y()));
        ++wv;
      }
      ++w;
    }
  }
  return overlapping;
}

// Rings below a hundred edges: the edge boxes looked at one by one.
TEST(Polygon2dIntersectionEngine, EdgeBoxesAgreeWithThePlainSearch) {
  EXPECT_GT(compareSearches(29u, 2000, 3, 70), 800);  // the rounds mostly meet something
}

// Larger rings: the grids.
TEST(Polygon2dIntersectionEngine, GridsAgreeWithThePlainSearch) {
  EXPECT_GT(compareSearches(31u, 150, 130, 260), 60);
}

}  // namespace
