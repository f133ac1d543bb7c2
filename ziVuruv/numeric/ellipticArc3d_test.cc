/*
 * Tests ellipticArc3d against hand-worked ellipses: which principal axis p1 lands on, the end
 * angles and their order, arcs that end at both given points however the plane is fixed, the
 * reversed sense under an opposing normal, circles from parallel points or a full turn, and the
 * zeroed state after each rejected input.
 */
#include "ziVuruv/numeric/ellipticArc3d.h"

#include <cmath>
#include <string>

#include "gtest/gtest.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

// Compares by distance rather than per coordinate, and prints both points on failure.
void ExpectPos(const pos3d& p, const pos3d& q, double tol = 1e-9) {
  EXPECT_LT(p.dist(q), tol) << "(" << p.x() << ", " << p.y() << ", " << p.z() << ") vs (" << q.x()
                            << ", " << q.y() << ", " << q.z() << ")";
}

// Per-component and tighter than ExpectPos, for vectors the construction gives exactly or nearly
// so.
void ExpectVec(const vec3d& v, double x, double y, double z) {
  EXPECT_NEAR(v.x(), x, 1e-12);
  EXPECT_NEAR(v.y(), y, 1e-12);
  EXPECT_NEAR(v.z(), z, 1e-12);
}

TEST(EllipticArc3d, FirstPointOnTheMajorAxis) {
  // |p1 - c| = 2, theta = pi/2 and b = 1 give s2 = 1 * 4 * 1 / (4 - 0) = 1, so r = 1/2 <= 1 puts
  // p1 on the major axis with ratio 0.5.
  const ellipticArc3d arc(pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(0, 1, 0), true);
  ASSERT_TRUE(arc.valid());
  ExpectVec(arc.normal(), 0, 0, 1);
  ExpectVec(arc.majorAxis(), 2, 0, 0);
  ExpectVec(arc.minorAxis(), 0, 1, 0);
  EXPECT_DOUBLE_EQ(arc.ratio(), 0.5);
  EXPECT_DOUBLE_EQ(arc.angle1(), 0.0);
  EXPECT_DOUBLE_EQ(arc.angle2(), kPi / 2);
  // At polar angle pi/4 with semi-axes 2 and 1: den = 1 * 0.5 + 4 * 0.5 = 2.5, radius sqrt(4 /
  // 2.5) = sqrt(1.6), times the unit direction's sqrt(0.5) gives sqrt(0.8) in x and y.
  ExpectPos(arc.midpos(), pos3d(std::sqrt(0.8), std::sqrt(0.8), 0));
  ExpectPos(arc.end1(), pos3d(2, 0, 0));
  ExpectPos(arc.end2(), pos3d(0, 1, 0));

  // p1First false only exchanges the end angles; the ellipse is the same.
  const ellipticArc3d back(pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(0, 1, 0), false);
  ASSERT_TRUE(back.valid());
  EXPECT_DOUBLE_EQ(back.angle1(), kPi / 2);
  EXPECT_DOUBLE_EQ(back.angle2(), 0.0);
  ExpectPos(back.end1(), pos3d(0, 1, 0));
  ExpectPos(back.end2(), pos3d(2, 0, 0));
}

TEST(EllipticArc3d, FirstPointOnTheMinorAxis) {
  const ellipticArc3d arc(pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 2, 0), true);
  ASSERT_TRUE(arc.valid());
  // Here s2 = 4 * 1 * 1 / 1 = 4 gives r = 2 > 1, so p1 is on the minor axis: the major axis is u x
  // n = (0,-1,0) scaled to 2, p1 is a quarter turn from it and p2, at pi/2 + theta, half a turn.
  ExpectVec(arc.majorAxis(), 0, -2, 0);
  EXPECT_DOUBLE_EQ(arc.ratio(), 0.5);
  EXPECT_DOUBLE_EQ(arc.angle1(), kPi / 2);
  EXPECT_DOUBLE_EQ(arc.angle2(), kPi);
  ExpectPos(arc.end1(), pos3d(1, 0, 0));
  ExpectPos(arc.end2(), pos3d(0, 2, 0));
}

// Every arc through two points must end at both, in either sense of a given
// normal, and run the short way between them in the plane of the points.
TEST(EllipticArc3d, ArcsThroughTwoPointsEndAtBoth) {
  struct Case {
    const char* name;
    pos3d c, p1, p2;
    // Chooses the expected angle1: pi/2 when p1 is on the minor axis, else 0.
    bool p1OnMinorAxis;
  };
  // In the circle case p2 is at distance 1 from c, like p1, at right angles to p1 - c, so s2 = 1
  // and r = 1.
  const Case cases[] = {
      {"major axis, plane xy", pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(0, 1, 0), false},
      {"minor axis, plane xy", pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 2, 0), true},
      {"tilted, major", pos3d(1, -2, 3), pos3d(4, 0, 3.5), pos3d(0.5, -0.5, 4), false},
      {"tilted, minor", pos3d(1, -2, 3), pos3d(1.5, -1.8, 3.2), pos3d(0.6, -1, 3.5), true},
      {"obtuse", pos3d(0, 0, 0), pos3d(3, 0, 0), pos3d(-1, 1.5, 0.5), false},
      {"circle", pos3d(2, 2, 2), pos3d(3, 2, 2), pos3d(2, 2 + std::sqrt(0.5), 2 + std::sqrt(0.5)),
       false},
  };
  for (const Case& t : cases) {
    const vec3d u(t.c, t.p1);
    const vec3d v(t.c, t.p2);
    // uv is the right-hand normal of the points; scaling it by 3 and -0.5 shows that a given
    // normal's length does not matter but its sense does.
    const vec3d uv = u.cross(v);
    struct Variant {
      std::string name;
      ellipticArc3d arc;
    };
    const Variant variants[] = {
        {"plane from the points", ellipticArc3d(t.c, t.p1, t.p2, true)},
        {"normal along u x v", ellipticArc3d(t.c, t.p1, t.p2, uv * 3.0, true)},
        {"normal against u x v", ellipticArc3d(t.c, t.p1, t.p2, uv * -0.5, true)},
    };
    for (const Variant& var : variants) {
      SCOPED_TRACE(std::string(t.name) + ", " + var.name);
      const ellipticArc3d& arc = var.arc;
      ASSERT_TRUE(arc.valid());
      EXPECT_GT(arc.ratio(), 0.0);
      EXPECT_LE(arc.ratio(), 1.0);
      // The test expects a unit normal whichever way the plane was fixed.
      EXPECT_NEAR(arc.normal().length(), 1.0, 1e-12);
      ExpectPos(arc.end1(), t.p1);
      ExpectPos(arc.end2(), t.p2);
      // Short way: the ends are less than half a turn apart in every variant, also against the
      // normal, where angle2 falls below angle1.
      EXPECT_LT(std::fabs(arc.angle2() - arc.angle1()), kPi);
      EXPECT_DOUBLE_EQ(arc.angle1(), t.p1OnMinorAxis ? kPi / 2 : 0.0);
      // The middle of the arc lies between the ends, in their plane.
      const vec3d m(t.c, arc.midpos());
      EXPECT_NEAR(m.dot(uv), 0.0, 1e-9);
      // u x m and m x v point the same way only when m lies between u and v in their short angle,
      // so a positive product puts the midpoint on the arc between the ends.
      EXPECT_GT(m.cross(v).dot(u.cross(m)), 0.0);
    }
  }
}

TEST(EllipticArc3d, ArcAgainstTheNormalRunsTheOtherWayRound) {
  // About n = -z, p2 is a quarter turn clockwise from p1, so angle2 = -pi/2; the minor axis n x
  // (2,0,0) is (0,-2,0), which makes angle -pi/4 the same midpoint as before.
  const ellipticArc3d arc(pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(0, 1, 0), vec3d(0, 0, -1), true);
  ASSERT_TRUE(arc.valid());
  ExpectVec(arc.normal(), 0, 0, -1);
  EXPECT_DOUBLE_EQ(arc.angle1(), 0.0);
  EXPECT_DOUBLE_EQ(arc.angle2(), -kPi / 2);
  ExpectPos(arc.end2(), pos3d(0, 1, 0));
  ExpectPos(arc.midpos(), pos3d(std::sqrt(0.8), std::sqrt(0.8), 0));
}

TEST(EllipticArc3d, GivenNormalWithParallelPointsMakesACircle) {
  const pos3d c(1, 1, 0);
  // Parallel points skip the ellipse formula: s2 = |p1 - c|^2 = 1 gives ratio 1, and theta = pi
  // between (1,0,0) and (-2,0,0) makes angle2 pi.
  const ellipticArc3d half(c, pos3d(2, 1, 0), pos3d(-1, 1, 0), vec3d(0, 0, 1), true);
  ASSERT_TRUE(half.valid());
  EXPECT_DOUBLE_EQ(half.ratio(), 1.0);
  EXPECT_NEAR(half.angle2(), kPi, 1e-12);
  ExpectPos(half.end2(), pos3d(0, 1, 0));  // towards p2, at the radius |p1 - c|
  // Angle pi/2 lies along n x majorAxis = (0,1,0), one unit from c.
  ExpectPos(half.midpos(), pos3d(1, 2, 0));
  // p2 in the same direction from c gives theta = 0: both ends are p1, though p2 is twice as far
  // away.
  const ellipticArc3d none(c, pos3d(2, 1, 0), pos3d(4, 1, 0), vec3d(0, 0, 1), true);
  ASSERT_TRUE(none.valid());
  EXPECT_DOUBLE_EQ(none.angle2(), 0.0);
  ExpectPos(none.end2(), pos3d(2, 1, 0));
}

TEST(EllipticArc3d, FullCircleKeepsItsRadiusWhateverTheNormalsLength) {
  struct Case {
    const char* name;
    vec3d n;
    pos3d p;
  };
  const Case cases[] = {
      {"unit normal", vec3d(0, 0, 1), pos3d(3, 1, 1)},
      {"long normal", vec3d(0, 0, 5), pos3d(3, 1, 1)},
      {"short normal", vec3d(0, 0.1, 0.1), pos3d(1, 3, 1)},
      {"normal not perpendicular", vec3d(1, 0, 4), pos3d(3, 1, 1)},
  };
  const pos3d c(1, 1, 1);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const ellipticArc3d circle(c, t.n, t.p);
    ASSERT_TRUE(circle.valid());
    EXPECT_TRUE(circle.normal().isEqual(t.n));  // stored as given
    EXPECT_DOUBLE_EQ(circle.angle1(), 0.0);
    EXPECT_DOUBLE_EQ(circle.angle2(), 2 * kPi);
    ExpectPos(circle.end1(), t.p);
    ExpectPos(circle.end2(), t.p);
    // The radius is |p - c| = 2 with ratio 1, and the minor axis is built from the unit normal, so
    // neither a long, short nor tilted normal changes its length.
    EXPECT_NEAR(circle.minorAxis().length(), 2.0, 1e-12);
    for (double a = 0; a < 2 * kPi; a += 0.3) {
      // Each sample has den = 4c^2 + 4s^2 = 4, so radius sqrt(16 / 4) = 2.
      EXPECT_NEAR(circle.position(a).dist(c), 2.0, 1e-12) << a;
    }
  }
}

TEST(EllipticArc3d, FailedConstructionsAreInvalid) {
  const pos3d o(0, 0, 0);
  struct Case {
    const char* name;
    ellipticArc3d arc;
  };
  // For p2 = (2,1,0): a^2 - b^2 cos^2(theta) = 1 - 5 * 4/5 = -4, so s2 is negative and
  // construction stops.
  const Case cases[] = {
      {"p2 beyond p1 along its axis", ellipticArc3d(o, pos3d(1, 0, 0), pos3d(2, 1, 0), true)},
      {"p2 beyond p1, normal given",
       ellipticArc3d(o, pos3d(1, 0, 0), pos3d(2, 1, 0), vec3d(0, 0, 1), true)},
      {"p2 level with the end of the axis", ellipticArc3d(o, pos3d(1, 0, 0), pos3d(1, 1, 0), true)},
      {"collinear points", ellipticArc3d(o, pos3d(1, 0, 0), pos3d(-3, 0, 0), true)},
      {"p1 at the centre", ellipticArc3d(o, o, pos3d(0, 1, 0), vec3d(0, 0, 1), true)},
      {"p2 at the centre", ellipticArc3d(o, pos3d(1, 0, 0), o, vec3d(0, 0, 1), false)},
      {"zero normal", ellipticArc3d(o, pos3d(1, 0, 0), pos3d(0, 1, 0), vec3d(), true)},
      {"normal along p1 - c",
       ellipticArc3d(o, pos3d(1, 0, 0), pos3d(0, 1, 0), vec3d(-2, 0, 0), true)},
      {"circle, normal along p - c", ellipticArc3d(o, vec3d(0, 0, 2), pos3d(0, 0, 1))},
      {"circle, zero normal", ellipticArc3d(o, vec3d(), pos3d(0, 0, 1))},
      {"circle, p at the centre", ellipticArc3d(o, vec3d(0, 0, 1), o)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_FALSE(t.arc.valid());
    EXPECT_TRUE(isZero(t.arc.center()));
    EXPECT_TRUE(t.arc.normal().isZero());
    EXPECT_TRUE(t.arc.majorAxis().isZero());
    // Invalid arcs keep their zero axes, so position finds den = 0 and returns the zero centre.
    EXPECT_TRUE(isZero(t.arc.midpos()));
    EXPECT_TRUE(isZero(t.arc.position(1.0)));
  }
}

}  // namespace
