#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/plane/polygon2d.h"

namespace {

polygon2d randomStar(std::mt19937& rng, int n, double cx, double cy, double r);

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

polygon2d ring(std::initializer_list<pos2d> pts) {
  polygon2d p;
  for (const pos2d& v : pts) p.push_back(v);
  return p;
}

polygon2d moved(const polygon2d& p, double dx, double dy) {
  polygon2d q;
  for (const pos2d& v : p) q.push_back(pos2d(v.x() + dx, v.y() + dy));
  return q;
}

// The area of p clipped by the convex counter-clockwise ring c, edge by edge
// against each side's half-plane: an independent reference for the total
// common area.
double clippedArea(const polygon2d& p, const polygon2d& c) {
  std::vector<pos2d> cur(p.begin(), p.end());
  const std::vector<pos2d> clip(c.begin(), c.end());
  for (std::size_t i = 0; i < clip.size() && !cur.empty(); ++i) {
    const pos2d a = clip[i];
    const pos2d b = clip[(i + 1) % clip.size()];
    auto side = [&](const pos2d& q) { return (b - a).cross(q - a); };
    std::vector<pos2d> next;
    for (std::size_t j = 0; j < cur.size(); ++j) {
      const pos2d& s = cur[j];
      const pos2d& e = cur[(j + 1) % cur.size()];
      const double ss = side(s);
      const double se = side(e);
      if (ss >= 0) next.push_back(s);
      if ((ss >= 0) != (se >= 0)) {
        const double t = ss / (ss - se);
        next.push_back(pos2d(s.x() + (e.x() - s.x()) * t, s.y() + (e.y() - s.y()) * t));
      }
    }
    cur.swap(next);
  }
  polygon2d r;
  for (const pos2d& q : cur) r.push_back(q);
  return r.area();
}

double totalArea(const List<polygon2d>& out) {
  double a = 0.0;
  for (const polygon2d& r : out) a += r.area();
  return a;
}

std::string describe(const polygon2d& p) {
  std::string s;
  for (const pos2d& v : p) s += "(" + std::to_string(v.x()) + ", " + std::to_string(v.y()) + ") ";
  return s;
}

void expectRing(const polygon2d& got, const std::vector<pos2d>& want) {
  SCOPED_TRACE(describe(got));
  ASSERT_EQ(got.size(), want.size());
  auto it = got.begin();
  for (const pos2d& w : want) {
    EXPECT_NEAR(it->x(), w.x(), 1e-12);
    EXPECT_NEAR(it->y(), w.y(), 1e-12);
    ++it;
  }
}

const polygon2d kSquare = ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

struct RegionCase {
  const char* name;
  polygon2d a, b;
  std::vector<std::vector<pos2d>> regions;
};

std::vector<RegionCase> regionCases() {
  const polygon2d u = ring({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  const polygon2d bar = ring({{-1, 2}, {4, 2}, {4, 2.5}, {-1, 2.5}});
  return {
      {"offset squares",
       kSquare,
       moved(kSquare, 0.5, 0.5),
       {{{1, 0.5}, {1, 1}, {0.5, 1}, {0.5, 0.5}}}},
      {"identical squares", kSquare, kSquare, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
      {"inner square second",
       ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
       ring({{1, 1}, {2, 1}, {2, 2}, {1, 2}}),
       {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
      {"inner square first",
       ring({{2, 1}, {2, 2}, {1, 2}, {1, 1}}),
       ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
       {{{2, 1}, {2, 2}, {1, 2}, {1, 1}}}},
      {"triangles",
       ring({{0, 0}, {4, 0}, {0, 4}}),
       ring({{1, 1}, {5, 1}, {1, 5}}),
       {{{3, 1}, {1, 3}, {1, 1}}}},
      {"U and bar",
       u,
       bar,
       {{{3, 2}, {3, 2.5}, {2, 2.5}, {2, 2}}, {{1, 2}, {1, 2.5}, {0, 2.5}, {0, 2}}}},
  };
}

TEST(Polygon2dIntersect, RegionsInEitherOrientationOfTheSecondPolygon) {
  for (const RegionCase& c : regionCases()) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (reversed ? ", second clockwise" : ""));
      List<polygon2d> out;
      out.push_back(ring({{9, 9}}));  // appended to, never cleared
      ASSERT_TRUE(c.a.intersect(polygon2d(c.b, reversed), out));
      ASSERT_EQ(out.size(), c.regions.size() + 1);
      auto it = std::next(out.begin());
      for (const std::vector<pos2d>& want : c.regions) expectRing(*it++, want);
    }
  }
}

TEST(Polygon2dIntersect, ClockwiseFirstPolygonTracesClockwise) {
  List<polygon2d> out;
  ASSERT_TRUE(polygon2d(kSquare, true).intersect(moved(kSquare, 0.5, 0.5), out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out.front().orientation(), -1);
  EXPECT_DOUBLE_EQ(out.front().area(), 0.25);
}

TEST(Polygon2dIntersect, NoCommonAreaLeavesTheOutputAlone) {
  struct Case {
    const char* name;
    polygon2d a, b;
  };
  const Case cases[] = {
      {"far apart", kSquare, moved(kSquare, 5, 5)},
      {"touching at a corner", kSquare, moved(kSquare, 1, 1)},
      {"side by side", kSquare, moved(kSquare, 1, 0)},
      {"sharing half an edge", kSquare, moved(kSquare, 1, 0.5)},
      {"boxes overlap, shapes do not", ring({{0, 0}, {4, 0}, {0, 4}}),
       ring({{4, 4}, {1, 4}, {4, 1}})},
      {"empty first", polygon2d(), kSquare},
      {"empty second", kSquare, polygon2d()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List<polygon2d> out;
    out.push_back(kSquare);
    EXPECT_FALSE(c.a.intersect(c.b, out));
    EXPECT_FALSE(c.b.intersect(c.a, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front().size(), 4u);
  }
}

TEST(Polygon2dIntersect, SharedEdgeWithOverlapKeepsOnlyTheArea) {
  // The second square shares the left half of the first one's bottom edge
  // and overlaps it.
  List<polygon2d> out;
  ASSERT_TRUE(kSquare.intersect(ring({{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}}), out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_DOUBLE_EQ(out.front().area(), 0.25);
}

// A counter-clockwise star with long edges at its reflex corners has a
// positive corner sum; it must still be taken as counter-clockwise.
TEST(Polygon2dIntersect, SpikyStarAgainstSquare) {
  const double pi = 4.0 * std::atan(1.0);
  polygon2d star;
  for (int i = 0; i < 8; ++i) {
    const double a = pi * i / 4 + 0.1;
    const double r = i % 2 == 0 ? 1.0 : 0.3;
    star.push_back(pos2d(r * std::cos(a), r * std::sin(a)));
  }
  ASSERT_GT(star.normal(), 0.0);
  ASSERT_EQ(star.orientation(), 1);
  const polygon2d square = ring({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}});
  const double want = clippedArea(star, square);
  for (int order = 0; order < 4; ++order) {
    SCOPED_TRACE(order);
    const polygon2d s(star, (order & 2) != 0);
    List<polygon2d> out;
    ASSERT_TRUE((order & 1) ? square.intersect(s, out) : s.intersect(square, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out.front().area(), want, 1e-12);
  }
}

// A stretch shared with an edge ten million times longer is a single
// parameter value on the long edge; it must not be split off again and again.
TEST(Polygon2dIntersect, ShortEdgeOnVeryLongEdge) {
  const polygon2d longBox = ring({{0, 0}, {1e7, 0}, {1e7, 1}, {0, 1}});
  const polygon2d shortTriangle = ring({{1, 0}, {2, 0}, {2, 0.5}});
  for (bool swap : {false, true}) {
    SCOPED_TRACE(swap);
    List<polygon2d> out;
    ASSERT_TRUE(swap ? longBox.intersect(shortTriangle, out)
                     : shortTriangle.intersect(longBox, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out.front().area(), 0.25, 1e-9);
  }
}

// Site coordinates in millimetres lie far from the origin; the crossings are
// found there as precisely as near it.
TEST(Polygon2dIntersect, FarFromTheOriginLikeNearIt) {
  const polygon2d a = ring({{0, 0}, {4, 0}, {0, 4}});
  const polygon2d b = ring({{1, 1}, {5, 1}, {1, 5}});
  for (double far : {1e7, 1e9}) {
    SCOPED_TRACE(far);
    List<polygon2d> out;
    ASSERT_TRUE(moved(a, far, -far).intersect(moved(b, far, -far), out));
    ASSERT_EQ(out.size(), 1u);
    expectRing(moved(out.front(), -far, far), {{3, 1}, {1, 3}, {1, 1}});
  }
  std::mt19937 rng(5u);
  std::uniform_int_distribution<int> size(3, 24);
  for (int round = 0; round < 150; ++round) {
    const polygon2d s = randomStar(rng, size(rng), 0, 0, 1);
    const polygon2d t = randomStar(rng, size(rng), 0.3, 0.2, 1);
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << describe(s) << "| "
                                    << describe(t));
    List<polygon2d> near;
    List<polygon2d> far;
    ASSERT_EQ(s.intersect(t, near), moved(s, 1e7, -1e7).intersect(moved(t, 1e7, -1e7), far));
    EXPECT_NEAR(totalArea(far), totalArea(near), 1e-6 * totalArea(near) + 1e-9);
  }
}

// An edge lying on an edge of the other polygon must not make a second walk
// trace the region an earlier walk has traced.
TEST(Polygon2dIntersect, EachRegionOnce) {
  const polygon2d a = ring({{0, 5}, {2, 6}, {-1, 6}, {0, 4}});
  const polygon2d b = ring({{0, 7}, {0, 2}, {4, 3}});
  for (bool swap : {false, true}) {
    SCOPED_TRACE(swap);
    List<polygon2d> out;
    ASSERT_TRUE(swap ? b.intersect(a, out) : a.intersect(b, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out.front().area(), 5.0 / 6.0, 1e-12);
  }
}

// A random polyomino of up to `want` unit cells on a 6 x 6 grid, grown cell by
// cell, with no hole and no cells touching only at a corner: its boundary,
// moved by (dx, dy), is a simple rectilinear ring with the shared edges and
// collinear runs of floor plans.
polygon2d polyomino(std::mt19937& rng, int want, int dx, int dy) {
  const int w = 6;
  std::vector<char> g(static_cast<std::size_t>(w * w), 0);
  auto at = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < w && g[static_cast<std::size_t>(y * w + x)] != 0;
  };
  auto set = [&](int x, int y, char v) { g[static_cast<std::size_t>(y * w + x)] = v; };
  // Whether the cells are still one simple ring's inside.
  auto simple = [&](int cells) {
    for (int y = -1; y < w; ++y) {
      for (int x = -1; x < w; ++x) {
        const bool a = at(x, y), b = at(x + 1, y), c = at(x, y + 1), d = at(x + 1, y + 1);
        if ((a && d && !b && !c) || (b && c && !a && !d)) return false;
      }
    }
    // Every empty cell is reached from outside the grid.
    std::vector<char> seen(static_cast<std::size_t>((w + 2) * (w + 2)), 0);
    std::vector<int> todo{0};
    seen[0] = 1;
    int outside = 0;
    while (!todo.empty()) {
      const int k = todo.back();
      todo.pop_back();
      ++outside;
      const int x = k % (w + 2) - 1;
      const int y = k / (w + 2) - 1;
      const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& s : step) {
        const int x1 = x + s[0];
        const int y1 = y + s[1];
        if (x1 < -1 || y1 < -1 || x1 > w || y1 > w || at(x1, y1)) continue;
        char& seenIt = seen[static_cast<std::size_t>((y1 + 1) * (w + 2) + x1 + 1)];
        if (seenIt == 0) {
          seenIt = 1;
          todo.push_back((y1 + 1) * (w + 2) + x1 + 1);
        }
      }
    }
    return outside + cells == (w + 2) * (w + 2);
  };
  std::uniform_int_distribution<int> cell(0, w - 1);
  set(cell(rng), cell(rng), 1);
  int cells = 1;
  for (int tries = 0; cells < want && tries < 500; ++tries) {
    const int x = cell(rng);
    const int y = cell(rng);
    if (at(x, y) || !(at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1))) continue;
    set(x, y, 1);
    if (simple(cells + 1)) {
      ++cells;
    } else {
      set(x, y, 0);
    }
  }
  // The boundary edges, counter-clockwise around each cell, chained; corners
  // where the ring runs straight on are left out.
  std::map<std::pair<int, int>, std::pair<int, int>> next;
  for (int y = 0; y < w; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!at(x, y)) continue;
      if (!at(x, y - 1)) next[{x, y}] = {x + 1, y};
      if (!at(x + 1, y)) next[{x + 1, y}] = {x + 1, y + 1};
      if (!at(x, y + 1)) next[{x + 1, y + 1}] = {x, y + 1};
      if (!at(x - 1, y)) next[{x, y + 1}] = {x, y};
    }
  }
  std::vector<std::pair<int, int>> v;
  const std::pair<int, int> start = next.begin()->first;
  std::pair<int, int> cur = start;
  do {
    v.push_back(cur);
    cur = next[cur];
  } while (cur != start);
  polygon2d p;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto& a = v[(i + v.size() - 1) % v.size()];
    const auto& b = v[i];
    const auto& c = v[(i + 1) % v.size()];
    if ((b.first - a.first) * (c.second - b.second) == (b.second - a.second) * (c.first - b.first))
      continue;
    p.push_back(pos2d(b.first + dx, b.second + dy));
  }
  return p;
}

// Rectilinear rings on the integer grid: the common area is the number of
// unit cells whose centres lie in both, whichever polygon comes first, and
// no region comes twice.
TEST(Polygon2dIntersect, RectilinearRingsGiveTheCommonCells) {
  std::mt19937 rng(17u);
  std::uniform_int_distribution<int> cells(1, 14);
  std::uniform_int_distribution<int> shift(-3, 3);
  for (int round = 0; round < 3000; ++round) {
    const polygon2d a = polyomino(rng, cells(rng), 0, 0);
    const polygon2d b = polyomino(rng, cells(rng), shift(rng), shift(rng));
    double common = 0;
    for (int x = -3; x < 9; ++x) {
      for (int y = -3; y < 9; ++y) {
        const pos2d c(x + 0.5, y + 0.5);
        if (a.pointInPolygon(c) == 1 && b.pointInPolygon(c) == 1) common += 1;
      }
    }
    for (bool swap : {false, true}) {
      SCOPED_TRACE(testing::Message() << "round " << round << (swap ? " swapped: " : ": ")
                                      << describe(a) << "| " << describe(b));
      List<polygon2d> out;
      EXPECT_EQ(swap ? b.intersect(a, out) : a.intersect(b, out), common > 0);
      EXPECT_NEAR(totalArea(out), common, 1e-9);
    }
  }
}

TEST(Polygon2dIntersect, CrossingAtVerticesReusesThem) {
  // A diamond whose corners lie on the square's edges.
  const polygon2d diamond = ring({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}});
  List<polygon2d> out;
  ASSERT_TRUE(kSquare.intersect(diamond, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out.front().size(), 4u);
  EXPECT_DOUBLE_EQ(out.front().area(), 0.5);
}

// Rings that must not crash, hang or read out of bounds; no area may come back
// larger than either input's.
TEST(Polygon2dIntersect, BadInputFailsQuietly) {
  const polygon2d cases[] = {
      ring({{0.5, 0.5}}),
      ring({{0.5, 0}}),  // a point on an edge
      ring({{0.5, 0.5}, {0.7, 0.2}}),
      ring({{0, 0}, {0.5, 0}, {0.5, 0}, {0.5, 0}, {1, 0}, {1, 1}}),  // repeated vertex on an edge
      ring({{0.2, 0}, {0.2 + 1e-7, 0}, {0.2 + 1e-7, 1e-7}}),         // shorter than the accuracy
      ring({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}),        // duplicates
      ring({{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0, 1}}),    // collinear runs
      ring({{0, 0}, {1, 1}, {1, 0}, {0, 1}}),                        // bow tie
      ring({{-1, 0.5}, {2, 0.5}, {-1, 0.5}}),                        // there and back
      ring({{0, 0}, {kNaN, 0.5}, {1, 1}}),
      ring({{kNaN, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}}),
      ring({{0, 0}, {kInf, 0.5}, {1, 1}}),
      ring({{-kInf, -kInf}, {kInf, -kInf}, {kInf, kInf}, {-kInf, kInf}}),
      ring({{0.2, 0.2},
            {0.8, 0.2},
            {0.8, 0.8},
            {0.2, 0.8},
            {0.2, 0.2},
            {0.8, 0.2},
            {0.8, 0.8},
            {0.2, 0.8}}),
  };
  for (const polygon2d& p : cases) {
    for (bool first : {true, false}) {
      SCOPED_TRACE(testing::Message() << describe(p) << (first ? "first" : "second"));
      List<polygon2d> out;
      const bool ok = first ? p.intersect(kSquare, out) : kSquare.intersect(p, out);
      EXPECT_EQ(ok, !out.empty());
      for (const polygon2d& r : out) {
        EXPECT_GE(r.size(), 3u);
        EXPECT_LE(r.area(), 1.0 + 1e-9);
      }
    }
  }
}

// A star-shaped ring of n vertices with radii drawn around r.
polygon2d randomStar(std::mt19937& rng, int n, double cx, double cy, double r) {
  const double pi = 4.0 * std::atan(1.0);
  std::uniform_real_distribution<double> radius(0.3 * r, r);
  polygon2d p;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * pi * i / n;
    const double rr = radius(rng);
    p.push_back(pos2d(cx + rr * std::cos(a), cy + rr * std::sin(a)));
  }
  return p;
}

// A regular counter-clockwise n-gon.
polygon2d regular(int n, double cx, double cy, double r, double phase) {
  const double pi = 4.0 * std::atan(1.0);
  polygon2d p;
  for (int i = 0; i < n; ++i) {
    const double a = phase + 2 * pi * i / n;
    p.push_back(pos2d(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  return p;
}

polygon2d randomRing(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> grid(0, 4);  // coarse: many coincidences
  polygon2d p;
  for (int i = 0; i < n; ++i) p.push_back(pos2d(grid(rng) * 0.5, grid(rng) * 0.5));
  return p;
}

TEST(Polygon2dIntersect, FuzzedRingsStayBoundedAndSane) {
  std::mt19937 rng(20260501u);
  std::uniform_int_distribution<int> size(0, 12);
  std::uniform_int_distribution<int> kind(0, 4);
  std::uniform_real_distribution<double> offset(-1.0, 1.0);
  for (int round = 0; round < 400; ++round) {
    polygon2d a;
    polygon2d b;
    const int k = kind(rng);
    switch (k) {
      case 0:  // two simple star-shaped rings
        a = randomStar(rng, 3 + size(rng), 0, 0, 1);
        b = randomStar(rng, 3 + size(rng), offset(rng), offset(rng), 1);
        break;
      case 1:  // arbitrary rings on a coarse grid: self-intersections, duplicates
        a = randomRing(rng, size(rng));
        b = randomRing(rng, size(rng));
        break;
      case 2:  // a ring against a shifted copy of itself
        a = randomStar(rng, 3 + size(rng), 0, 0, 1);
        b = moved(a, offset(rng) * 0.1, 0.0);
        break;
      case 3:  // a ring against itself, reversed
        a = randomStar(rng, 3 + size(rng), 0, 0, 1);
        b = polygon2d(a, true);
        break;
      default:  // a star against a convex ring: the area is known
        a = randomStar(rng, 3 + size(rng), 0, 0, 1);
        b = regular(3 + size(rng), offset(rng), offset(rng), 0.4 + 0.3 * (offset(rng) + 1),
                    offset(rng));
        break;
    }
    SCOPED_TRACE(testing::Message()
                 << "round " << round << ": " << describe(a) << "| " << describe(b));
    List<polygon2d> out;
    const bool ok = a.intersect(b, out);
    EXPECT_EQ(ok, !out.empty());
    for (const polygon2d& r : out) EXPECT_GE(r.size(), 3u);
    const double total = totalArea(out);
    // For simple rings the regions are disjoint: their areas add up to at
    // most either input's.
    if (k != 1) {
      EXPECT_LE(total, a.area() * (1 + 1e-9) + 1e-9);
      EXPECT_LE(total, b.area() * (1 + 1e-9) + 1e-9);
    }
    if (k == 3) {
      EXPECT_NEAR(total, a.area(), 1e-9);
    }
    if (k == 4) {
      EXPECT_NEAR(total, clippedArea(a, b), 1e-9);
    }
  }
}

}  // namespace
