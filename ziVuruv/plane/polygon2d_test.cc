/*
 * Tests for polygon2d, a ring of 2D vertices, covering indexing, list editing, storage, measures,
 * point location and diagonal checks. The helpers ring, unitSquare and lShape build each ring by
 * pushing vertices in the order given, with no closing vertex added, and every test works on its
 * own fresh rings. The only state shared across tests is the block count read through
 * DatabaseHandle. Several tests run the same checks on a reversed copy, so the results must hold
 * in both orientations.
 */
#include "ziVuruv/plane/polygon2d.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/DatabaseHandle.h"

namespace {

// 4·atan(1) equals π; it gives the expected interior angles and builds the pentagram.
const double kPi = 4.0 * std::atan(1.0);
// Width of the accuracy band checked by within: offsets of 0.5·kAcc from an edge count as on it,
// and offsets of 2·kAcc do not.
const double kAcc = 1e-6;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

polygon2d ring(std::initializer_list<pos2d> pts) {
  polygon2d p;
  for (const pos2d& v : pts) p.push_back(v);
  return p;
}

polygon2d unitSquare() { return ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}}); }

// An L of six vertices, counter-clockwise, reflex corner at (1, 1).
polygon2d lShape() { return ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}); }

// Indices wrap modulo the size in both directions. For 4 vertices, -1 maps to 3, giving (0,1); 5
// maps to 1, giving (1,0); -5 maps to 3; and -8 maps to 0.
TEST(Polygon2d, IndexingWrapsBothWays) {
  const polygon2d p = ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  struct Case {
    int i;
    double x, y;
  };
  const Case cases[] = {{0, 0, 0},  {-1, 0, 1}, {4, 0, 0}, {5, 1, 0},
                        {-5, 0, 1}, {-8, 0, 0}, {2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(p[c.i].x(), c.x);
    EXPECT_EQ(p[c.i].y(), c.y);
  }
  const polygon2d empty;
  EXPECT_EQ(empty[3].x(), 0.0);  // defined: the origin
}

TEST(Polygon2d, CopiesAndListOperations) {
  polygon2d p = ring({{1, 0}, {2, 0}, {3, 0}});
  // A second argument of true copies the vertices in reverse order, so the old last vertex, x = 3,
  // becomes index 0.
  const polygon2d r(p, true);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].x(), 3.0);
  EXPECT_EQ(r[2].x(), 1.0);
  const polygon2d same(p, false);
  EXPECT_EQ(same[0].x(), 1.0);
  // Inserting before the second vertex gives 1, 1.5, 2, 3. Reversing gives 3, 2, 1.5, 1, and
  // pop_back then drops the 1, leaving 3 vertices.
  p.insert(std::next(p.begin()), pos2d(1.5, 0));
  EXPECT_EQ(p[1].x(), 1.5);
  p.reverse();
  EXPECT_EQ(p[0].x(), 3.0);
  p.pop_back();
  EXPECT_EQ(p.size(), 3u);
  polygon2d e;
  e.pop_back();  // nothing to remove: no effect
  EXPECT_EQ(e.size(), 0u);
}

// A live polygon raises the live block count, and destroying it must bring the count back to
// exactly where it started.
TEST(Polygon2d, VerticesLiveInDatabaseStorage) {
  const long before = Ostrel::Kivra::Core::DatabaseHandle::liveBlocks();
  {
    polygon2d p = unitSquare();
    EXPECT_GT(Ostrel::Kivra::Core::DatabaseHandle::liveBlocks(), before);
  }
  EXPECT_EQ(Ostrel::Kivra::Core::DatabaseHandle::liveBlocks(), before);
}

TEST(Polygon2d, SquareMeasuresInEitherOrientation) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
    const polygon2d p(unitSquare(), reversed);
    EXPECT_DOUBLE_EQ(p.area(), 1.0);
    EXPECT_DOUBLE_EQ(p.center().x(), 0.5);
    EXPECT_DOUBLE_EQ(p.center().y(), 0.5);
    EXPECT_EQ(p.orientation(), reversed ? -1 : 1);
    // Reversing flips the sign of both orientation and normal, but not area, centre, angles or the
    // bounding box.
    EXPECT_DOUBLE_EQ(p.normal(), reversed ? 4.0 : -4.0);
    const std::vector<double> a = p.angles();
    ASSERT_EQ(a.size(), 4u);
    // The angles are interior angles, not signed turns, so all four are π/2 in either orientation.
    for (double v : a) EXPECT_DOUBLE_EQ(v, kPi / 2);
    const bbox2d b = p.bounding();
    EXPECT_TRUE(b == bbox2d(pos2d(0, 0), pos2d(1, 1)));
  }
}

TEST(Polygon2d, LShapeMeasures) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
    const polygon2d p(lShape(), reversed);
    EXPECT_DOUBLE_EQ(p.area(), 3.0);
    // The centre is the area-weighted centroid. The 2×1 part has centre (1, 0.5) and area 2, and
    // the unit square above it has centre (0.5, 1.5) and area 1, so x = (2·1 + 1·0.5)/3 = 5/6 and
    // y = (2·0.5 + 1·1.5)/3 = 5/6.
    EXPECT_DOUBLE_EQ(p.center().x(), 5.0 / 6.0);
    EXPECT_DOUBLE_EQ(p.center().y(), 5.0 / 6.0);
    const std::vector<double> a = p.angles();
    ASSERT_EQ(a.size(), 6u);
    double sum = 0.0;
    for (double v : a) sum += v;
    EXPECT_NEAR(sum, 4 * kPi, 1e-12);     // (n - 2) * pi
    // Reversed, the ring runs (0,2), (1,2), (1,1), …, so the reflex corner moves from index 3 to
    // index 2.
    const int reflex = reversed ? 2 : 3;  // the vertex (1, 1)
    EXPECT_NEAR(a[reflex], 1.5 * kPi, 1e-12);
  }
}

TEST(Polygon2d, DegenerateRingsHaveDefinedMeasures) {
  const polygon2d empty;
  EXPECT_EQ(empty.area(), 0.0);
  EXPECT_EQ(empty.center().x(), 0.0);
  EXPECT_EQ(empty.orientation(), -1);
  EXPECT_TRUE(empty.angles().empty());
  EXPECT_EQ(empty.normal(), 0.0);
  EXPECT_FALSE(empty.bounding().initialised());
  EXPECT_EQ(empty.distanceToBoundary(pos2d(3, 4)), 1e10);
  EXPECT_EQ(empty.pointInPolygon(pos2d(0, 0)), -1);
  EXPECT_EQ(empty.lowerLeftmostIndex(), 0);

  const polygon2d line = ring({{0, 0}, {1, 1}, {3, 3}});
  EXPECT_EQ(line.area(), 0.0);
  // With zero area, the centre falls back to the vertex mean: (0 + 1 + 3)/3 = 4/3.
  EXPECT_DOUBLE_EQ(line.center().x(), 4.0 / 3.0);  // the vertex mean
  EXPECT_DOUBLE_EQ(line.center().y(), 4.0 / 3.0);
  // A ring with no turn reports -1, the same as an empty ring.
  EXPECT_EQ(line.orientation(), -1);
  for (double a : line.angles()) EXPECT_FALSE(std::isnan(a));

  const polygon2d one = ring({{2, 3}});
  EXPECT_EQ(one.center().x(), 2.0);
  EXPECT_EQ(one.orientation(), -1);
  EXPECT_EQ(one.normal(), 0.0);
  // With a single vertex, the distance is to that point: the offset is (3, 4), so the distance is
  // 5.
  EXPECT_DOUBLE_EQ(one.distanceToBoundary(pos2d(5, 7)), 5.0);
  line2d l;
  EXPECT_FALSE(one.get_line(one.begin(), l));
}

// Far from the origin the products of absolute coordinates lose the area;
// the measures are taken relative to the first vertex.
TEST(Polygon2d, MeasuresFarFromTheOrigin) {
  // At 3e11 a coordinate product is about 9e22, where adjacent doubles lie about 1.7e7 apart, far
  // more than the area of 3. The centre tolerance therefore scales as 1e-14·|far|.
  for (double far : {1e8, -1e8, 3e11}) {
    SCOPED_TRACE(far);
    polygon2d p;
    for (const pos2d& v : lShape()) p.push_back(pos2d(v.x() + far, v.y() - far));
    EXPECT_DOUBLE_EQ(p.area(), 3.0);
    EXPECT_NEAR(p.center().x() - far, 5.0 / 6.0, 1e-14 * std::fabs(far));
    EXPECT_NEAR(p.center().y() + far, 5.0 / 6.0, 1e-14 * std::fabs(far));
    polygon2d square;
    for (const pos2d& v : unitSquare()) square.push_back(pos2d(v.x() + far, v.y() + far));
    EXPECT_DOUBLE_EQ(square.area(), 1.0);
  }
}

// A repeated vertex (the closing corner of a ring given closed) is no corner:
// the turn is taken between the nearest different neighbours.
TEST(Polygon2d, OrientationSkipsRepeatedVertices) {
  struct Case {
    const char* name;
    polygon2d p;
    int orientation;
  };
  // "One point repeated" has no turn at all, so it reports -1 like the degenerate rings.
  const Case cases[] = {
      {"closing corner", ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), 1},
      {"closing corner, clockwise", ring({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}), -1},
      {"lowest corner three times", ring({{1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}), 1},
      {"L given closed", ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}}), 1},
      {"one point repeated", ring({{2, 3}, {2, 3}, {2, 3}}), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.p.orientation(), c.orientation);
  }
}

TEST(Polygon2d, GetLineClosesTheRing) {
  const polygon2d p = unitSquare();
  line2d l;
  // From the last vertex, get_line returns the closing edge (0,1)–(0,0). At end() there is no
  // edge, and it returns false.
  ASSERT_TRUE(p.get_line(std::prev(p.end()), l));
  EXPECT_EQ(l.end1().y(), 1.0);
  EXPECT_EQ(l.end2().x(), 0.0);
  EXPECT_EQ(l.end2().y(), 0.0);
  EXPECT_FALSE(p.get_line(p.end(), l));
}

TEST(Polygon2d, LowerLeftmost) {
  // The lowest y wins first, then the lowest x. (1,0) appears at indices 3 and 5, and index 3 is
  // returned.
  polygon2d p = ring({{3, 1}, {2, 0}, {5, 4}, {1, 0}, {4, 0}, {1, 0}});
  EXPECT_EQ(p.lowerLeftmostIndex(), 3);  // the first of the duplicates
  EXPECT_EQ(std::distance(p.begin(), p.lowerLeftmost()), 3);
  polygon2d empty;
  // An empty ring has no such vertex, so lowerLeftmost returns end().
  EXPECT_TRUE(empty.lowerLeftmost() == empty.end());
}

TEST(Polygon2d, DistanceToBoundary) {
  const polygon2d p = unitSquare();
  // The result is the unsigned distance to the nearest edge. (4,5) is nearest the corner (1,1), at
  // offset (3,4), giving 5.
  EXPECT_DOUBLE_EQ(p.distanceToBoundary(pos2d(0.5, 0.25)), 0.25);
  EXPECT_DOUBLE_EQ(p.distanceToBoundary(pos2d(4, 5)), 5.0);
  EXPECT_DOUBLE_EQ(p.distanceToBoundary(pos2d(0.5, 0)), 0.0);
  // The true distance is about 2e10, but the result is capped at 1e10.
  EXPECT_EQ(p.distanceToBoundary(pos2d(2e10, 0)), 1e10);
}

// The results are 1 for inside, 0 for on the boundary and -1 for outside. A NaN coordinate gives
// -1, and a point 1e-15 from an edge still reports 0.
TEST(Polygon2d, PointInSquare) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
    const polygon2d p(unitSquare(), reversed);
    struct Case {
      pos2d q;
      int r;
    };
    const Case cases[] = {
        {{0.5, 0.5}, 1}, {{1, 0.5}, 0},    {{0, 0}, 0},       {{0.5, 1}, 0}, {{1.5, 0.5}, -1},
        {{-0.5, 0}, -1}, {{0.5, 1.5}, -1}, {{kNaN, 0.5}, -1}, {{0, 0.5}, 0}, {{1 - 1e-15, 0.5}, 0},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "(" << c.q.x() << ", " << c.q.y() << ")");
      EXPECT_EQ(p.pointInPolygon(c.q), c.r);
    }
  }
}

TEST(Polygon2d, PointInPolygonFollowsTheNonzeroRule) {
  // Rays through vertices: a pass-through counts, a peak or valley does not.
  const polygon2d diamond = ring({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
  EXPECT_EQ(diamond.pointInPolygon(pos2d(-0.5, 0)), 1);
  EXPECT_EQ(diamond.pointInPolygon(pos2d(-2, 0)), -1);
  const polygon2d peak = ring({{0, 0}, {2, 0}, {1, 1}});
  EXPECT_EQ(peak.pointInPolygon(pos2d(0, 1)), -1);
  EXPECT_EQ(peak.pointInPolygon(pos2d(1, 0.5)), 1);
  const polygon2d valley = ring({{0, 0}, {1, 1}, {2, 0}, {2, 2}, {0, 2}});
  EXPECT_EQ(valley.pointInPolygon(pos2d(-1, 1)), -1);
  EXPECT_EQ(valley.pointInPolygon(pos2d(0.5, 1)), 1);

  // The pentagram's centre is wound around twice: inside.
  polygon2d star;
  // Each step advances 4π/5, skipping one star point, so the ring crosses itself. The centre has a
  // winding number of 2, which is nonzero.
  for (int i = 0; i < 5; ++i) {
    const double a = kPi / 2 + i * 4 * kPi / 5;
    star.push_back(pos2d(std::cos(a), std::sin(a)));
  }
  EXPECT_EQ(star.pointInPolygon(pos2d(0, 0.01)), 1);
  // A figure eight winds +1 around one lobe and -1 around the other.
  const polygon2d eight = ring({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  EXPECT_EQ(eight.pointInPolygon(pos2d(0.3, 1)), 1);
  EXPECT_EQ(eight.pointInPolygon(pos2d(1.7, 1)), 1);
  EXPECT_EQ(eight.pointInPolygon(pos2d(1, 0.3)), -1);
  // A ring run around twice cancels nowhere.
  const polygon2d twice = ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_EQ(twice.pointInPolygon(pos2d(0.5, 0.5)), 1);
}

// within(q, false) excludes the band around the edges, while within(q, true) includes it. Points
// 2·kAcc inside are within under both, and points 2·kAcc outside are within under neither.
TEST(Polygon2d, WithinUsesTheAccuracyBand) {
  const polygon2d p = unitSquare();
  struct Case {
    pos2d q;
    bool open, closed;
  };
  const Case cases[] = {
      {{0.5, 0.5}, true, true},
      {{1, 0.5}, false, true},
      {{1 + 0.5 * kAcc, 0.5}, false, true},
      {{1 - 0.5 * kAcc, 0.5}, false, true},
      {{1 - 2 * kAcc, 0.5}, true, true},
      {{1 + 2 * kAcc, 0.5}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.q.x() << ", " << c.q.y() << ")");
    EXPECT_EQ(p.within(c.q, false), c.open);
    EXPECT_EQ(p.within(c.q, true), c.closed);
  }
}

TEST(Polygon2d, IsDiagonal) {
  polygon2d l = lShape();  // (0,0) (2,0) (2,1) (1,1) (1,2) (0,2)
  // Iterator to the i-th vertex, since isDiagonal takes iterators.
  auto at = [&](int i) { return std::next(l.begin(), i); };
  struct Case {
    int a, b;
    bool diagonal;
  };
  const Case cases[] = {
      {0, 3, true},   // to the reflex corner
      {1, 5, false},  // (2,0)-(0,2) touches the reflex corner
      {2, 4, true},   // outside the polygon: the test does not look
      {0, 2, true},  {5, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "-" << c.b);
    auto a = at(c.a);
    auto b = at(c.b);
    EXPECT_EQ(l.isDiagonal(a, b), c.diagonal);
  }
  // The segment (1,0)-(1,3) in a ring whose edge (1,1)-(1,2) lies on its line.
  polygon2d q =
      ring({{0, 0}, {1, 0}, {3, 0}, {3, 3}, {1, 3}, {0, 3}, {0, 2}, {1, 2}, {1, 1}, {0, 1}});
  auto a = std::next(q.begin(), 1);
  auto b = std::next(q.begin(), 4);
  EXPECT_FALSE(q.isDiagonal(a, b));
  // An edge on the segment's line counts even where it does not overlap.
  polygon2d r = ring({{0, 0}, {0.5, -1}, {1, 0}, {3, 0}, {4, 0}, {4, 2}, {0, 2}});
  auto r0 = r.begin();
  // The chord from (0,0) to (1,0) skips the vertex (0.5,-1). The edge (3,0)–(4,0) lies on its
  // line.
  auto r2 = std::next(r.begin(), 2);
  EXPECT_FALSE(r.isDiagonal(r0, r2));
  // A segment crossing an edge.
  polygon2d u = ring({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  auto c = std::next(u.begin(), 3);
  auto d = std::next(u.begin(), 7);
  EXPECT_FALSE(u.isDiagonal(c, d));
}

}  // namespace
