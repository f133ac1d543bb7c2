#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/spatial/triangle3d.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

polygon2d ring(std::initializer_list<pos2d> pts) {
  polygon2d p;
  for (const pos2d& v : pts) p.push_back(v);
  return p;
}

std::string describe(const polygon2d& p) {
  std::string s;
  for (const pos2d& v : p) s += "(" + std::to_string(v.x()) + ", " + std::to_string(v.y()) + ") ";
  return s;
}

// Twice the signed area of a triangle's projection on z = 0.
double signedArea2(const triangle3d& t) {
  return (t[1].x() - t[0].x()) * (t[2].y() - t[0].y()) -
         (t[1].y() - t[0].y()) * (t[2].x() - t[0].x());
}

// The ring without its consecutive repeats (the last vertex too, when it
// repeats the first).
polygon2d withoutRepeats(const polygon2d& p) {
  std::vector<pos2d> kept;
  for (const pos2d& v : p) {
    if (kept.empty() || v.x() != kept.back().x() || v.y() != kept.back().y()) kept.push_back(v);
  }
  while (kept.size() > 1 && kept.back().x() == kept.front().x() &&
         kept.back().y() == kept.front().y()) {
    kept.pop_back();
  }
  polygon2d q;
  for (const pos2d& v : kept) q.push_back(v);
  return q;
}

struct Expected {
  const char* name;
  polygon2d p;
  std::vector<std::vector<pos2d>> triangles;
};

TEST(Polygon2dEarClipping, TrianglesInClippingOrderAndWinding) {
  const polygon2d square = ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const polygon2d l = ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  const Expected cases[] = {
      {"triangle", ring({{0, 0}, {2, 0}, {0, 1}}), {{{0, 1}, {0, 0}, {2, 0}}}},
      {"clockwise triangle", ring({{0, 0}, {0, 1}, {2, 0}}), {{{2, 0}, {0, 0}, {0, 1}}}},
      {"square", square, {{{0, 1}, {0, 0}, {1, 0}}, {{0, 1}, {1, 0}, {1, 1}}}},
      {"clockwise square",
       polygon2d(square, true),
       {{{0, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 1}, {1, 0}}}},
      {"L",
       l,
       {{{0, 0}, {2, 0}, {2, 1}},
        {{0, 0}, {2, 1}, {1, 1}},
        {{0, 2}, {0, 0}, {1, 1}},
        {{0, 2}, {1, 1}, {1, 2}}}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    List<triangle3d> out;
    out.push_back(triangle3d(pos3d(7, 7, 7), pos3d(8, 7, 7), pos3d(7, 8, 7)));
    ASSERT_TRUE(c.p.triangulateEarClipping(out));
    ASSERT_EQ(out.size(), c.triangles.size() + 1);
    EXPECT_EQ(out.front()[0].z(), 7.0);  // appended, not cleared
    auto it = std::next(out.begin());
    for (const std::vector<pos2d>& want : c.triangles) {
      for (unsigned k = 0; k < 3; ++k) {
        EXPECT_EQ((*it)[k].x(), want[k].x()) << "corner " << k;
        EXPECT_EQ((*it)[k].y(), want[k].y()) << "corner " << k;
        EXPECT_EQ((*it)[k].z(), 0.0);
      }
      ++it;
    }
  }
}

TEST(Polygon2dEarClipping, FailuresKeepWhatWasAppended) {
  struct Case {
    const char* name;
    polygon2d p;
    std::size_t appended;
  };
  const Case cases[] = {
      {"empty", polygon2d(), 0},
      {"one vertex", ring({{1, 1}}), 0},
      {"two vertices", ring({{1, 1}, {2, 2}}), 0},
      {"collinear", ring({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 0},
      // A square with a flat spike: no corner is an ear.
      {"square with a flat spike", ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-2, 0}}),
       0},
      // One ear, then the collinear run blocks every corner left.
      {"collinear run", ring({{0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 3}}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List<triangle3d> out;
    out.push_back(triangle3d());
    const bool ok = c.p.triangulateEarClipping(out);
    EXPECT_FALSE(ok);
    EXPECT_EQ(out.size(), 1 + c.appended);
  }
}

// Rings that are not simple or not finite: a defined answer, no crash or
// endless loop; a success always has n - 2 triangles, n counting a repeated
// vertex once.
TEST(Polygon2dEarClipping, BadInputFailsQuietly) {
  const polygon2d cases[] = {
      ring({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}),
      ring({{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0, 1}}),
      ring({{0, 0}, {1, 1}, {1, 0}, {0, 1}}),
      ring({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 2}, {0, 2}}),
      ring({{0, 0}, {kNaN, 0.5}, {1, 1}, {0, 1}}),
      ring({{kNaN, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}}),
      ring({{0, 0}, {kInf, 0.5}, {1, 1}, {0, 1}}),
      ring({{-kInf, -kInf}, {kInf, -kInf}, {kInf, kInf}, {-kInf, kInf}}),
      ring({{0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}}),
  };
  for (const polygon2d& p : cases) {
    SCOPED_TRACE(describe(p));
    List<triangle3d> out;
    if (p.triangulateEarClipping(out)) {
      EXPECT_EQ(out.size(), withoutRepeats(p).size() - 2);
    }
    EXPECT_LE(out.size(), p.size());
  }
}

// ----------------------------------------------------------------------------
// Properties over named shapes: every simple ring clips into n - 2 triangles
// that turn the ring's way and add up to its area.

polygon2d comb(int teeth) {
  polygon2d p;
  p.push_back(pos2d(0, 0));
  p.push_back(pos2d(2 * teeth, 0));
  for (int i = teeth; i > 0; --i) {
    p.push_back(pos2d(2 * i, 5));
    p.push_back(pos2d(2 * i - 1, 5));
    p.push_back(pos2d(2 * i - 1, 1));
  }
  p.push_back(pos2d(0, 1));  // the last tooth's left side is the ring's left end
  return p;
}

polygon2d star(int spikes, double inner, double phase) {
  polygon2d p;
  for (int i = 0; i < 2 * spikes; ++i) {
    const double a = phase + kPi * i / spikes;
    const double r = i % 2 == 0 ? 1.0 : inner;
    p.push_back(pos2d(r * std::cos(a), r * std::sin(a)));
  }
  return p;
}

// A square spiral band: a long, winding, thin ring.
polygon2d spiral(int turns) {
  std::vector<pos2d> outer;
  std::vector<pos2d> inner;
  const int dx[4] = {1, 0, -1, 0};
  const int dy[4] = {0, 1, 0, -1};
  double x = 0;
  double y = 0;
  double len = 1;
  for (int k = 0; k < 4 * turns; ++k) {
    const int d = k % 4;
    const double nx = x + dx[d] * len;
    const double ny = y + dy[d] * len;
    // The band's side at distance 0.25 to the left of the centre line.
    outer.push_back(pos2d(x - dy[d] * 0.25, y + dx[d] * 0.25));
    inner.push_back(pos2d(x + dy[d] * 0.25, y - dx[d] * 0.25));
    x = nx;
    y = ny;
    if (d % 2 == 1) len += 1;
  }
  polygon2d p;
  for (auto it = inner.begin(); it != inner.end(); ++it) p.push_back(*it);
  for (auto it = outer.rbegin(); it != outer.rend(); ++it) p.push_back(*it);
  return p;
}

polygon2d stairs(int steps) {
  polygon2d p;
  p.push_back(pos2d(0, 0));
  p.push_back(pos2d(steps, 0));
  for (int i = steps; i > 0; --i) {
    p.push_back(pos2d(i, steps - i + 1));
    p.push_back(pos2d(i - 1, steps - i + 1));
  }
  return p;
}

polygon2d zigzag(int n) {
  polygon2d p;
  for (int i = 0; i <= n; ++i) p.push_back(pos2d(i, i % 2 == 0 ? 0.0 : 0.6));
  for (int i = n; i >= 0; --i) p.push_back(pos2d(i + 0.1, (i % 2 == 0 ? 0.0 : 0.6) + 1.0));
  return p;
}

struct Named {
  const char* name;
  polygon2d p;
};

std::vector<Named> namedShapes() {
  return {
      {"L", ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}})},
      {"U", ring({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}})},
      {"arrow", ring({{0, 1}, {3, 1}, {3, 0}, {5, 2}, {3, 4}, {3, 3}, {0, 3}, {1, 2}})},
      {"cross", ring({{1, 0},
                      {2, 0},
                      {2, 1},
                      {3, 1},
                      {3, 2},
                      {2, 2},
                      {2, 3},
                      {1, 3},
                      {1, 2},
                      {0, 2},
                      {0, 1},
                      {1, 1}})},
      {"hook",
       ring({{0, 0}, {4, 0}, {4, 4}, {1, 4}, {1, 2}, {3, 2}, {3, 1}, {0.5, 1}, {0.5, 5}, {0, 5}})},
      {"comb", comb(12)},
      {"star", star(7, 0.35, 0.1)},
      {"spiky star", star(24, 0.1, 0.0)},
      {"spiral", spiral(4)},
      {"stairs", stairs(10)},
      {"zigzag band", zigzag(15)},
      {"collinear run", ring({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {0, 2}})},
  };
}

void expectGoodTriangulation(const polygon2d& p, const List<triangle3d>& out) {
  ASSERT_EQ(out.size(), p.size() - 2);
  const int o = p.orientation();
  double sum = 0.0;
  for (const triangle3d& t : out) {
    const double a2 = signedArea2(t);
    EXPECT_GE(a2 * o, 0.0);  // the ring's winding (collinear runs give flat ones)
    sum += 0.5 * std::fabs(a2);
  }
  EXPECT_LE(std::fabs(sum - p.area()), 1e-12 * std::max(1.0, p.area()));
}

TEST(Polygon2dEarClipping, NamedShapesInEitherOrientation) {
  for (const Named& n : namedShapes()) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << n.name << (reversed ? " clockwise" : ""));
      const polygon2d p(n.p, reversed);
      List<triangle3d> out;
      ASSERT_TRUE(p.triangulateEarClipping(out));
      expectGoodTriangulation(p, out);
    }
  }
}

TEST(Polygon2dEarClipping, FuzzedRings) {
  std::mt19937 rng(7u);
  std::uniform_int_distribution<int> size(3, 40);
  std::uniform_int_distribution<int> grid(0, 5);
  for (int round = 0; round < 300; ++round) {
    polygon2d p;
    const int n = size(rng);
    const bool simple = round % 2 == 0;
    if (simple) {
      // Star-shaped about the origin, radii at random: simple.
      std::uniform_real_distribution<double> radius(0.2, 1.0);
      for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const double r = radius(rng);
        p.push_back(pos2d(r * std::cos(a), r * std::sin(a)));
      }
    } else {
      // Anything on a coarse grid: self-intersections, duplicates, collinear.
      for (int i = 0; i < n; ++i) p.push_back(pos2d(grid(rng), grid(rng)));
    }
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << describe(p));
    List<triangle3d> out;
    const bool ok = p.triangulateEarClipping(out);
    if (simple) {
      ASSERT_TRUE(ok);
      expectGoodTriangulation(p, out);
    } else if (ok) {
      EXPECT_EQ(out.size(), p.size() - 2);
    } else {
      EXPECT_LT(out.size(), p.size() - 2);
    }
  }
}

// A repeated vertex, such as the first corner repeated at the end of a ring
// given closed, is no corner: it is clipped as if given once, and no
// triangle of zero area comes out.
TEST(Polygon2dEarClipping, RepeatedVerticesAreSkipped) {
  const polygon2d l = ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  const Named cases[] = {
      {"square given closed", ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}})},
      {"L given closed", ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}})},
      {"L given closed, clockwise",
       polygon2d(ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}}), true)},
      {"reflex corner three times", ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 2},
                                          {0, 2}})},
      {"first corner twice", ring({{0, 0}, {0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}})},
      {"triangle with every corner twice",
       ring({{0, 0}, {0, 0}, {2, 0}, {2, 0}, {0, 1}, {0, 1}})},
      {"comb given closed", [] {
         polygon2d c = comb(5);
         c.push_back(*c.begin());
         return c;
       }()},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.name);
    const polygon2d once = withoutRepeats(c.p);
    List<triangle3d> want;
    ASSERT_TRUE(once.triangulateEarClipping(want));
    List<triangle3d> got;
    ASSERT_TRUE(c.p.triangulateEarClipping(got));
    expectGoodTriangulation(once, got);
    ASSERT_EQ(got.size(), want.size());
    auto w = want.begin();
    for (const triangle3d& t : got) {
      EXPECT_NE(signedArea2(t), 0.0);
      for (unsigned k = 0; k < 3; ++k) {
        EXPECT_EQ(t[k].x(), (*w)[k].x());
        EXPECT_EQ(t[k].y(), (*w)[k].y());
      }
      ++w;
    }
  }
  // Nothing but one point, however often.
  List<triangle3d> out;
  EXPECT_FALSE(ring({{1, 1}, {1, 1}, {1, 1}, {1, 1}}).triangulateEarClipping(out));
  EXPECT_TRUE(out.empty());
}

// A random x-monotone rectilinear ring on the integer grid (a skyline above,
// a skyline below): long collinear runs, like floor plans.
polygon2d skyline(std::mt19937& rng, int columns) {
  std::uniform_int_distribution<int> top(1, 4);
  std::uniform_int_distribution<int> bottom(-3, 0);
  std::vector<int> t(static_cast<std::size_t>(columns));
  std::vector<int> b(static_cast<std::size_t>(columns));
  for (int i = 0; i < columns; ++i) {
    t[static_cast<std::size_t>(i)] = top(rng);
    b[static_cast<std::size_t>(i)] = bottom(rng);
  }
  polygon2d p;
  p.push_back(pos2d(0, b[0]));
  p.push_back(pos2d(0, t[0]));
  for (int i = 1; i < columns; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (t[k] == t[k - 1]) continue;
    p.push_back(pos2d(i, t[k - 1]));
    p.push_back(pos2d(i, t[k]));
  }
  p.push_back(pos2d(columns, t.back()));
  p.push_back(pos2d(columns, b.back()));
  for (int i = columns - 1; i > 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    if (b[k] == b[k - 1]) continue;
    p.push_back(pos2d(i, b[k]));
    p.push_back(pos2d(i, b[k - 1]));
  }
  return p;
}

// An edge on the line of a chord but apart from it does not keep the chord
// from being a diagonal when no ear would be left otherwise.
TEST(Polygon2dEarClipping, CollinearEdgeBlocksOnlyWhereItOverlapsTheChord) {
  std::vector<Named> cases = {
      {"tooth beside a flat run",
       ring({{2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {7, 1}, {9, -1}})},
  };
  std::mt19937 rng(3u);
  std::uniform_int_distribution<int> columns(1, 12);
  for (int round = 0; round < 500; ++round) cases.push_back({"skyline", skyline(rng, columns(rng))});
  for (const Named& c : cases) {
    for (bool reversed : {false, true}) {
      const polygon2d p(c.p, reversed);
      SCOPED_TRACE(testing::Message() << c.name << ": " << describe(p));
      List<triangle3d> out;
      ASSERT_TRUE(p.triangulateEarClipping(out));
      expectGoodTriangulation(p, out);
    }
  }
}

}  // namespace

namespace {

// Whether the segment a-b touches the edge v-w, an edge on the segment's
// line only where it overlaps the segment: written out on its own.
bool touchesWhereOverlapping(const pos2d& a, const pos2d& b, const pos2d& v, const pos2d& w) {
  const double nx = b.y() - a.y();
  const double ny = a.x() - b.x();
  const double c = nx * a.x() + ny * a.y();
  const double mx = w.y() - v.y();
  const double my = v.x() - w.x();
  const double e = mx * v.x() + my * v.y();
  const double sa = mx * a.x() + my * a.y() - e;
  const double sb = mx * b.x() + my * b.y() - e;
  const double rv = nx * v.x() + ny * v.y() - c;
  const double rw = nx * w.x() + ny * w.y() - c;
  if (!(sb * sa <= 0 && rw * rv <= 0)) return false;
  if (!((rv == 0 && rw == 0) || (sa == 0 && sb == 0))) return true;
  const vec2d d = b - a;
  const double tv = (v - a).dot(d);
  const double tw = (w - a).dot(d);
  return std::max(tv, tw) >= 0 && std::min(tv, tw) <= d.dot(d);
}

// Ear clipping exactly as described, step by step on a copy of the ring
// without its repeated vertices, through the polygon's own tests: the
// reference for the fast clipping. When a pass finds no ear, one more pass
// lets edges on a chord's line block only where they overlap it.
bool clipLiterally(const polygon2d& p, std::vector<std::vector<pos2d>>& out) {
  const polygon2d once = withoutRepeats(p);
  std::vector<pos2d> ring(once.begin(), once.end());
  const int o = p.orientation();
  if (ring.size() <= 2) return false;
  std::size_t v = 0;
  bool overlapOnly = false;
  while (ring.size() > 2) {
    if (v >= ring.size()) {
      if (overlapOnly) return false;
      overlapOnly = true;
      v = 0;
    }
    const std::size_t n = ring.size();
    const pos2d u = ring[(v + n - 1) % n];
    const pos2d cur = ring[v];
    const pos2d w = ring[(v + 1) % n];
    if (n == 3) {
      out.push_back({u, cur, w});
      return true;
    }
    polygon2d copy;
    for (const pos2d& q : ring) copy.push_back(q);
    auto iu = std::next(copy.begin(), static_cast<std::ptrdiff_t>((v + n - 1) % n));
    auto iw = std::next(copy.begin(), static_cast<std::ptrdiff_t>((v + 1) % n));
    bool diagonal = true;
    if (overlapOnly) {
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t k2 = (k + 1) % n;
        const std::size_t ku = (v + n - 1) % n;
        const std::size_t kw = (v + 1) % n;
        if (k == ku || k == kw || k2 == ku || k2 == kw) continue;
        if (touchesWhereOverlapping(u, w, ring[k], ring[k2])) diagonal = false;
      }
    } else {
      diagonal = copy.isDiagonal(iu, iw);
    }
    const bool ear =
        copy.pointInPolygon(pos2d((u.x() + w.x()) * 0.5, (u.y() + w.y()) * 0.5)) == 1 &&
        diagonal && (cur - u).cross(w - cur) * o > 0;
    if (ear) {
      out.push_back({u, cur, w});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(v));
      v = 0;
      overlapOnly = false;
    } else {
      ++v;
    }
  }
  return true;
}

TEST(Polygon2dEarClipping, AgreesWithTheStepByStepClipping) {
  std::mt19937 rng(11u);
  std::uniform_int_distribution<int> size(3, 40);
  std::uniform_int_distribution<int> grid(0, 6);
  std::uniform_real_distribution<double> radius(0.2, 1.0);
  std::vector<polygon2d> rings;
  for (const Named& n : namedShapes()) {
    if (n.p.size() <= 60) rings.push_back(n.p);
  }
  // A corner whose chord is blocked by an edge that is clipped away later.
  rings.push_back(ring({{3, 1},
                        {5, 0},
                        {0, 0},
                        {3, 3},
                        {2, 4},
                        {1, 4},
                        {1, 5},
                        {4, 4},
                        {6, 3},
                        {0, 5},
                        {3, 2},
                        {5, 2},
                        {2, 1},
                        {3, 2}}));
  for (int round = 0; round < 2000; ++round) {
    polygon2d p;
    const int n = size(rng);
    for (int i = 0; i < n; ++i) {
      if (round % 2 == 0) {
        const double a = 2 * kPi * i / n;
        const double r = radius(rng);
        p.push_back(pos2d(r * std::cos(a), r * std::sin(a)));
      } else {
        p.push_back(pos2d(grid(rng), grid(rng)));
      }
    }
    rings.push_back(p);
  }
  for (const polygon2d& p : rings) {
    SCOPED_TRACE(describe(p));
    std::vector<std::vector<pos2d>> want;
    const bool ok = clipLiterally(p, want);
    List<triangle3d> got;
    ASSERT_EQ(p.triangulateEarClipping(got), ok);
    ASSERT_EQ(got.size(), want.size());
    auto it = got.begin();
    for (const std::vector<pos2d>& t : want) {
      for (unsigned k = 0; k < 3; ++k) {
        EXPECT_EQ((*it)[k].x(), t[k].x());
        EXPECT_EQ((*it)[k].y(), t[k].y());
      }
      ++it;
    }
  }
}

}  // namespace
