/*
 * These tests check the transformation builders by applying each result to chosen points and
 * comparing the images with values worked out by hand, within a small or zero tolerance. They also
 * compare whole 4 x 4 matrices against compositions of simpler builders and read the kind flags
 * through query. Degenerate input, such as zero or tiny directions and collinear or coincident
 * points, is checked to give the identity or a plain scaling.
 */
#include <cmath>

#include "gtest/gtest.h"
#include "ziVuruv/transform/mirror3d.h"
#include "ziVuruv/transform/position3point.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/trans3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

// Four times atan(1) is pi.
const double kPi = 4.0 * std::atan(1.0);

void ExpectPoint(const pos3d& got, const pos3d& want, double tol = 1e-14) {
  EXPECT_NEAR(got.x(), want.x(), tol);
  EXPECT_NEAR(got.y(), want.y(), tol);
  EXPECT_NEAR(got.z(), want.z(), tol);
}

// Index k runs over the 16 entries as row k / 4, column k % 4, and the trace names the failing
// one.
void ExpectSameMatrix(const trans3d& got, const trans3d& want, double tol = 1e-14) {
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(got[k / 4][k % 4], want[k / 4][k % 4], tol);
  }
}

bool IsIdentity(const trans3d& t) {
  for (int k = 0; k < 16; ++k) {
    // k % 5 == 0 picks k = 0, 5, 10 and 15, the diagonal, which must be exactly 1; all other
    // entries must be exactly 0.
    if (t[k / 4][k % 4] != (k % 5 == 0 ? 1.0 : 0.0)) return false;
  }
  return true;
}

TEST(Builders, Translate) {
  ExpectPoint(translate(vec3d(1, -2, 3)) * pos3d(1, 1, 1), pos3d(2, -1, 4), 0);
  ExpectPoint(translate(pos3d(5, 6, 7)) * pos3d(0, 0, 0), pos3d(5, 6, 7), 0);
  const translate3d t(vec3d(0, 0, 2));
  EXPECT_EQ(t.query(trans3d::kvTrans(31)), trans3d::TRANSLATION);
}

TEST(Builders, RotateAboutAnAxisThroughTheOrigin) {
  // Quarter turns follow the right-hand rule, and the length of the axis does not matter.
  ExpectPoint(rotate3d(vec3d(0, 0, 1), kPi / 2) * pos3d(1, 0, 0), pos3d(0, 1, 0));
  ExpectPoint(rotate(vec3d(0, 0, 5), kPi / 2) * pos3d(1, 0, 0), pos3d(0, 1, 0));
  ExpectPoint(rotate(vec3d(1, 0, 0), kPi / 2) * pos3d(0, 1, 0), pos3d(0, 0, 1));
  ExpectPoint(rotate(vec3d(0, 1, 0), kPi / 2) * pos3d(0, 0, 1), pos3d(1, 0, 0));
  // A third of a turn about the diagonal cycles the axes.
  const trans3d cycle = rotate(vec3d(1, 1, 1), 2 * kPi / 3);
  ExpectPoint(cycle * pos3d(1, 0, 0), pos3d(0, 1, 0));
  ExpectPoint(cycle * pos3d(0, 1, 0), pos3d(0, 0, 1));
  EXPECT_EQ(cycle.query(trans3d::kvTrans(31)), trans3d::ROTATION);

  // A zero axis leaves cos(angle) times the identity.
  const trans3d degenerate = rotate(vec3d(0, 0, 0), kPi / 3);
  ExpectSameMatrix(degenerate, scale(std::cos(kPi / 3)), 0);
}

// A half turn about z through (1,0,0) sends (2,0,0) to the origin. About −z, the offset (1,0) from
// the axis turns to (0,−1), while a point on the axis stays put.
TEST(Builders, RotateAboutAnAxisThroughAPoint) {
  ExpectPoint(rotate(pos3d(1, 0, 0), vec3d(0, 0, 1), kPi) * pos3d(2, 0, 0), pos3d(0, 0, 0));
  const rotate3d r(pos3d(1, 2, 3), vec3d(0, 0, -1), kPi / 2);
  ExpectPoint(r * pos3d(1, 2, 7), pos3d(1, 2, 7));
  ExpectPoint(r * pos3d(2, 2, 3), pos3d(1, 1, 3));
}

TEST(Builders, RotateByTheAngleBetweenTwoDirections) {
  // The angle is unsigned; the sense is the axis's.
  const trans3d t = rotate(pos3d(0, 0, 0), vec3d(0, 0, 1), vec3d(2, 0, 0), vec3d(0, -3, 0));
  // Although the second direction is −y, the unsigned 90° applied about +z sends x to +y.
  ExpectPoint(t * pos3d(1, 0, 0), pos3d(0, 1, 0));
  const trans3d half = rotate(pos3d(1, 1, 0), vec3d(0, 0, 1), vec3d(1, 0, 0), vec3d(-1, 0, 0));
  ExpectPoint(half * pos3d(2, 1, 0), pos3d(0, 1, 0));
}

TEST(Builders, RotateOneDirectionOntoAnother) {
  const pos3d c(1, 2, 3);
  const vec3d a(1, 2, 2);
  const vec3d b(0, 0, -0.5);
  const trans3d t = rotate(c, a, b);
  // The rotation keeps lengths: c + a, three away from c, lands three below c.
  ExpectPoint(t * (c + a), c + vec3d(0, 0, -3));
  ExpectPoint(t * c, c);

  EXPECT_TRUE(IsIdentity(rotate(c, a, 2.0 * a)));
  // Opposite directions give the point reflection through c, so (2,2,3), offset (1,0,0), goes to
  // (0,2,3).
  ExpectSameMatrix(rotate(c, a, -1.0 * a), scale(-1.0, c), 0);
  ExpectPoint(rotate(c, a, -1.0 * a) * pos3d(2, 2, 3), pos3d(0, 2, 3));

  // Without a direction there is nothing to turn.
  EXPECT_TRUE(IsIdentity(rotate(c, vec3d(0, 0, 0), b)));
  EXPECT_TRUE(IsIdentity(rotate(c, a, vec3d(0, 0, 1e-7))));
}

TEST(Builders, Scale) {
  ExpectPoint(scale(1, 2, 3) * pos3d(1, 1, 1), pos3d(1, 2, 3), 0);
  ExpectPoint(scale(0.5) * pos3d(2, 4, 6), pos3d(1, 2, 3), 0);
  const trans3d about = scale(2.0, pos3d(1, 1, 1));
  ExpectPoint(about * pos3d(1, 1, 1), pos3d(1, 1, 1), 0);
  // Scaling by 2 about (1,1,1) doubles the offset 1 in x, giving 3.
  ExpectPoint(about * pos3d(2, 1, 1), pos3d(3, 1, 1), 0);
  const scale3d s(2, 2, 2);
  EXPECT_EQ(s.query(trans3d::kvTrans(31)), trans3d::SCALING);
}

TEST(Builders, Mirror) {
  const trans3d m = mirror(pos3d(0, 0, 1), vec3d(0, 0, 5));
  // Reflection in the plane z = 1 sends z = 5 to 1 − 4 = −3. The length of the normal does not
  // matter.
  ExpectPoint(m * pos3d(3, 4, 5), pos3d(3, 4, -3), 0);
  EXPECT_EQ(m.query(trans3d::kvTrans(31)), trans3d::TRANSLATION | trans3d::MIRRORING);

  const mirror3d oblique(pos3d(1, 2, 3), vec3d(1, -1, 2));
  const pos3d p(-4, 0.5, 7);
  ExpectPoint(oblique * (oblique * p), p);
  ExpectPoint(oblique * pos3d(1, 2, 3), pos3d(1, 2, 3));
  // The offset of (2,1,5) from the plane point is exactly the normal (1,−1,2), so the image lies
  // the same distance on the other side.
  ExpectPoint(oblique * pos3d(2, 1, 5), pos3d(0, 3, 1));

  EXPECT_TRUE(IsIdentity(mirror(pos3d(1, 2, 3), vec3d(0, 0, 0))));
  EXPECT_TRUE(IsIdentity(mirror(pos3d(1, 2, 3), vec3d(0, 9e-7, 0))));
}

TEST(Builders, Position3Point) {
  const pos3d o(0, 0, 0);
  // The target x direction is +y and the target y direction is −x: a quarter turn about z followed
  // by a shift to (5,5,5).
  const position3point t(o, pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(5, 5, 5), pos3d(5, 6, 5),
                         pos3d(4, 5, 5), false);
  ExpectSameMatrix(t, translate(vec3d(5, 5, 5)) * rotate(vec3d(0, 0, 1), kPi / 2));

  const position3point flipped(o, pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(5, 5, 5), pos3d(5, 6, 5),
                               pos3d(4, 5, 5), true);
  EXPECT_TRUE(flipped.x_vec() == vec3d(0, 1, 0));
  EXPECT_TRUE(flipped.y_vec() == vec3d(1, 0, 0));
  EXPECT_TRUE(flipped.z_vec() == vec3d(0, 0, 1));
  EXPECT_NE(flipped.query(trans3d::MIRRORING), 0);

  // A general triple onto a smaller, turned one: the frames meet.
  const pos3d p1(1, 2, 3), p2(4, 2, 3), p3(2, 5, 7);
  const pos3d q1(-1, 0, 2), q2(-1, 0, 4), q3(0, 3, 2);
  const position3point g(p1, p2, p3, q1, q2, q3, false);
  ExpectPoint(g * p1, q1);
  // The map is rigid, so p2, 3 from p1, lands 3 along q1 → q2, which is +z.
  ExpectPoint(g * p2, pos3d(-1, 0, 5));  // |p1 p2| = 3 along q1 -> q2
  EXPECT_EQ(g.query(trans3d::SCALING | trans3d::SHEAR | trans3d::MIRRORING), 0);
  const vec3d side = vec3d(q1, g * p3);
  // (−3,1,0) is normal to both q2 − q1 and q3 − q1, so a zero dot product puts the image of p3 in
  // their plane.
  EXPECT_NEAR(side.dot(vec3d(-3, 1, 0)), 0, 1e-14);  // in the plane of the q's
  EXPECT_GT(side.dot(vec3d(1, 3, 0)), 0);            // on the side of q3

  // No plane: collinear or coincident points give the identity.
  EXPECT_TRUE(IsIdentity(position3point(o, pos3d(1, 0, 0), pos3d(3, 0, 0), q1, q2, q3, false)));
  // The points q1, q2 and (−1,0,7) lie on one line, so the target has no plane.
  EXPECT_TRUE(IsIdentity(position3point(p1, p2, p3, q1, q2, pos3d(-1, 0, 7), false)));
  EXPECT_TRUE(IsIdentity(position3point(p1, p1, p3, q1, q2, q3, false)));
  EXPECT_TRUE(IsIdentity(position3point(p1, p2, p3, q1, q2, q1, true)));
}

TEST(Builders, MovePoint) {
  const pos3d o(0, 0, 0);
  // (1,0,0) going to (0,2,0) about o means a quarter turn about z combined with a scale of 2, so
  // (0,1,0) goes to (−2,0,0).
  const trans3d t = move_point(o, pos3d(1, 0, 0), pos3d(0, 2, 0));
  ExpectPoint(t * pos3d(1, 0, 0), pos3d(0, 2, 0));
  ExpectPoint(t * pos3d(0, 1, 0), pos3d(-2, 0, 0));

  const pos3d base(1, 1, 1);
  const pos3d from(2, 3, 1);
  const pos3d to(0, 1, 4);
  const trans3d g = move_point(base, from, to);
  ExpectPoint(g * from, to);
  ExpectPoint(g * base, base);

  // Collinear: only the scaling applies.
  ExpectSameMatrix(move_point(base, pos3d(2, 1, 1), pos3d(4, 1, 1)), scale(3.0, base));
  ExpectSameMatrix(move_point(base, pos3d(2, 1, 1), pos3d(-1, 1, 1)), scale(2.0, base));
}

TEST(Builders, MoveTwoPoints) {
  const pos3d p1(0, 0, 0), p2(2, 0, 0), q1(1, 1, 0), q2(1, 2, 0);
  // Length 2 along x onto length 1 along y is a quarter turn with a scale of 0.5: the midpoint
  // goes to (1,1.5,0), and (1,2,0) goes to q1 + 0.5(−2,1) = (0,1.5,0).
  const trans3d t = move_2_points(p1, p2, q1, q2);
  ExpectPoint(t * p1, q1);
  ExpectPoint(t * p2, q2);
  ExpectPoint(t * pos3d(1, 0, 0), pos3d(1, 1.5, 0));
  ExpectPoint(t * pos3d(1, 2, 0), pos3d(0, 1.5, 0));

  const pos3d a1(1, -2, 0.5), a2(3, 1, 2), b1(-4, 0, 1), b2(-4, 2, -1);
  const trans3d g = move_2_points(a1, a2, b1, b2);
  ExpectPoint(g * a1, b1);
  ExpectPoint(g * a2, b2);

  // On one line: the same sense only shifts and scales, the opposite sense
  // reflects through the midpoint.
  const trans3d same = move_2_points(p1, p2, pos3d(1, 0, 0), pos3d(5, 0, 0));
  ExpectPoint(same * p1, pos3d(1, 0, 0));
  ExpectPoint(same * p2, pos3d(5, 0, 0));
  EXPECT_EQ(same.query(trans3d::ROTATION | trans3d::MIRRORING), 0);
  const trans3d opposite = move_2_points(p1, p2, pos3d(3, 0, 0), pos3d(1, 0, 0));
  ExpectPoint(opposite * p1, pos3d(3, 0, 0));
  ExpectPoint(opposite * p2, pos3d(1, 0, 0));
  // The opposite sense maps x to 3 − x and y to −y, so (1,1,0) goes to (2,−1,0).
  ExpectPoint(opposite * pos3d(1, 1, 0), pos3d(2, -1, 0));
}

}  // namespace
