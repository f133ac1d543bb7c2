/*
 * Tests the plane value types pos2d, vec2d, coord2d and range2d through tables and direct checks.
 * It covers tolerant equality against per-coordinate ordering, mixed point and vector arithmetic,
 * length and normalise on tiny components, angles, normals and products, integer distances, and
 * bounds that are sorted on construction.
 */
#include <cmath>
#include <limits>

#include "gtest/gtest.h"
#include "ziVuruv/points/coord2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/range2d.h"
#include "ziVuruv/points/vec2d.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(Pos2d, EqualityIsByDistanceAndOrderIsPerCoordinate) {
  struct Case {
    pos2d a, b;
    bool equal, less, greater;
  };
  // About 0.71e-6 apart counts as equal, about 1.27e-6 as not equal; a difference of 1e-7 in x is
  // a tie for ordering, so y decides in the third and fourth rows. NaN makes every comparison
  // false.
  const Case cases[] = {
      {{0, 0}, {0.5e-6, 0.5e-6}, true, false, false},
      // Not ==, yet neither is < the other.
      {{0, 0}, {0.9e-6, 0.9e-6}, false, false, false},
      {{1, 5}, {1 + 1e-7, 2}, false, false, true},
      {{1, 2}, {1 + 1e-7, 5}, false, true, false},
      {{0, 0}, {kNaN, 0}, false, false, false},
      {{0, 0}, {kInf, 0}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.b.x() << ", " << c.b.y() << ")");
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
    EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_EQ(c.b < c.a, c.greater);
  }
}

TEST(Pos2d, MixedArithmetic) {
  const pos2d p(1, 2);
  const vec2d v(10, 20);
  EXPECT_EQ((p + v).x(), 11);
  EXPECT_EQ((v + p).y(), 22);
  EXPECT_EQ((p - v).x(), -9);
  const pos2d q = v - p;  // a point (v.x - p.x, v.y - p.y)
  EXPECT_EQ(q.x(), 9);
  EXPECT_EQ(q.y(), 18);
  const vec2d d = pos2d(5, 7) - p;
  EXPECT_EQ(d.x(), 4);
  EXPECT_EQ(d.y(), 5);
  EXPECT_EQ(vec2d(p, pos2d(5, 7)).y(), 5);
  EXPECT_EQ((2.0 * p).y(), 4);
  EXPECT_DOUBLE_EQ(p.dist(pos2d(4, 6)), 5.0);
}

TEST(Vec2d, LengthAndNormaliseIgnoreNegligibleComponents) {
  struct Case {
    vec2d v;
    double length;
    vec2d unit;
  };
  // Per the table, a component as small as 1e-7 next to a large one adds nothing to the length and
  // keeps its own value after normalise; the zero vector stays zero.
  const Case cases[] = {
      {{1e-7, 3}, 3.0, {1e-7, 1.0}},
      {{-4, 1e-8}, 4.0, {-1.0, 1e-8}},
      {{3, 4}, 5.0, {0.6, 0.8}},
      {{0, 0}, 0.0, {0, 0}},
      {{1e-7, -1e-7}, 1e-7, {1e-7, -1e-7}},
      {{0, -2}, 2.0, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.v.x() << ", " << c.v.y() << ")");
    EXPECT_DOUBLE_EQ(c.v.length(), c.length);
    const vec2d u = normalise(c.v);
    EXPECT_DOUBLE_EQ(u.x(), c.unit.x());
    EXPECT_DOUBLE_EQ(u.y(), c.unit.y());
  }
  vec2d nan(kNaN, 1.0);
  nan.normalise();  // must not crash; NaN stays NaN
  EXPECT_TRUE(std::isnan(nan.x()));
}

TEST(Vec2d, AnglesNormalsAndProducts) {
  EXPECT_DOUBLE_EQ(vec2d(1, 0).angle(vec2d(-1, 0)), kPi);
  EXPECT_DOUBLE_EQ(vec2d(1, 0).angle(vec2d(0, 5)), kPi / 2);
  // A zero vector gives an angle of π/2.
  EXPECT_DOUBLE_EQ(vec2d(0, 0).angle(vec2d(3, 1)), kPi / 2);
  EXPECT_EQ(vec2d(2, 0).angle(vec2d(1, 0)), 0.0);

  // normal(1) turns to the right-hand side, (0, -1); normal(-1) turns to the left.
  const vec2d right = vec2d(1, 0).normal(1);
  const vec2d left = vec2d(1, 0).normal(-1);
  EXPECT_EQ(right.x(), 0);
  EXPECT_EQ(right.y(), -1);
  EXPECT_EQ(left.x(), 0);
  EXPECT_EQ(left.y(), 1);

  vec2d a(1, 2);
  const vec2d b(3, 4);
  // %= returns the dot product, 11, and leaves a as it was.
  EXPECT_EQ(a %= b, 11);
  EXPECT_EQ(a.x(), 1);
  EXPECT_EQ(a.cross(b), -2);
  // (1,2) + (3,4) = (4,6), doubled to (8,12), less (1,1) gives (7,11).
  a += b;
  a *= 2;
  a -= vec2d(1, 1);
  EXPECT_EQ(a.x(), 7);
  EXPECT_EQ(a.y(), 11);
  EXPECT_EQ((-a).x(), -7);
  a.reverse();
  EXPECT_EQ(a.y(), -11);
  // x differs by 1e-7, a tie, so y decides.
  EXPECT_TRUE(vec2d(1, 5) < vec2d(1 + 1e-7, 6));
}

TEST(Coord2d, IntegerDistances) {
  // dist2 is 25; 5.0 squared is 25 (in radius), 4.99 squared is 24.9001 (out).
  EXPECT_TRUE(coord2d(0, 0).inRadius(coord2d(3, 4), 5.0));
  EXPECT_FALSE(coord2d(0, 0).inRadius(coord2d(3, 4), 4.99));
  EXPECT_EQ(coord2d(1, 1).dist2(coord2d(4, 5)), 25);
  EXPECT_DOUBLE_EQ(coord2d(1, 1).dist(coord2d(4, 5)), 5.0);
  coord2d c(1, 2);
  c += coord2d(10, 20);
  c -= coord2d(1, 1);
  EXPECT_TRUE(c == coord2d(10, 21));
}

TEST(Range2d, SortsItsBounds) {
  // The bounds are sorted: lower 2, upper 5, centre 3.5. A default range is unbounded, so its
  // length is infinite.
  const range2d r(5, 2);
  EXPECT_EQ(r.lower(), 2);
  EXPECT_EQ(r.upper(), 5);
  EXPECT_EQ(r.length(), 3);
  EXPECT_EQ(r.center(), 3.5);
  EXPECT_EQ(range2d().length(), kInf);
  EXPECT_EQ(range2d().lower(), -kInf);
}

}  // namespace
