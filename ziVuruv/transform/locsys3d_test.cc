/*
 * Checks locsys3d and vec3d::angle2PI against hand-worked axes and angles. Table cases pass their
 * names to SCOPED_TRACE and ExpectAxes traces the axis, so a failure names both. The cases cover
 * orthonormalising from x and a z hint (parallel and zero input included), matrix columns taken as
 * given, the setters, turns without renormalising, transform under a mirroring, the strict ==
 * against the tolerant order, and the fallbacks of angle2PI.
 */
#include "ziVuruv/transform/locsys3d.h"

#include <cmath>

#include "gtest/gtest.h"
#include "ziVuruv/transform/trans3d.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kRoot2 = std::sqrt(0.5);

void ExpectVec(const vec3d& got, const vec3d& want, double tol = 1e-15) {
  EXPECT_NEAR(got.x(), want.x(), tol);
  EXPECT_NEAR(got.y(), want.y(), tol);
  EXPECT_NEAR(got.z(), want.z(), tol);
}

void ExpectAxes(const locsys3d& s, const vec3d& x, const vec3d& y, const vec3d& z) {
  {
    SCOPED_TRACE("x");
    ExpectVec(s.x(), x);
  }
  {
    SCOPED_TRACE("y");
    ExpectVec(s.y(), y);
  }
  {
    SCOPED_TRACE("z");
    ExpectVec(s.z(), z);
  }
}

TEST(Locsys3d, BuildsRightHandedAxesFromDirections) {
  struct Case {
    const char* name;
    locsys3d s;
    vec3d x, y, z;
  };
  // x (0, 0, -2) counts as parallel to global z in either sense, so the hint is (0, 1, 0) and y =
  // z × x = (-1, 0, 0). The oblique hint keeps only its part perpendicular to x, (0, 1, 0). A
  // parallel hint makes y zero, and z = x × y zero with it.
  const Case cases[] = {
      {"default", locsys3d(), vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1)},
      {"x along global z", locsys3d(vec3d(0, 0, 5)), vec3d(0, 0, 1), vec3d(1, 0, 0),
       vec3d(0, 1, 0)},
      {"x against global z", locsys3d(vec3d(0, 0, -2)), vec3d(0, 0, -1), vec3d(-1, 0, 0),
       vec3d(0, 1, 0)},
      {"x in the plane", locsys3d(vec3d(0, 3, 0)), vec3d(0, 1, 0), vec3d(-1, 0, 0),
       vec3d(0, 0, 1)},
      {"diagonal", locsys3d(vec3d(1, 1, 0), vec3d(0, 0, 1)), vec3d(kRoot2, kRoot2, 0),
       vec3d(-kRoot2, kRoot2, 0), vec3d(0, 0, 1)},
      {"oblique hint", locsys3d(vec3d(1, 0, 0), vec3d(1, 1, 0)), vec3d(1, 0, 0),
       vec3d(0, 0, -1), vec3d(0, 1, 0)},
      {"parallel hint", locsys3d(vec3d(1, 0, 0), vec3d(2, 0, 0)), vec3d(1, 0, 0), vec3d(0, 0, 0),
       vec3d(0, 0, 0)},
      {"zero x", locsys3d(vec3d(0, 0, 0)), vec3d(0, 0, 0), vec3d(0, 0, 0), vec3d(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectAxes(c.s, c.x, c.y, c.z);
  }
}

TEST(Locsys3d, MatrixColumnsAreTheAxesAsGiven) {
  matrix2d<3, 3, double> m;
  for (int i = 0; i < 3; ++i) {
    // Column j becomes (3j + 1, 3j + 2, 3j + 3), neither unit nor perpendicular, so reading the
    // values back unchanged shows nothing was orthonormalised.
    for (int j = 0; j < 3; ++j) m(i, j) = 3 * j + i + 1;
  }
  const locsys3d s(m);
  EXPECT_TRUE(s.x() == vec3d(1, 2, 3));
  EXPECT_TRUE(s.z() == vec3d(7, 8, 9));
  const matrix2d<3, 3, double> back = s.matrix();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(back(i, j), m(i, j));
  }
  locsys3d t;
  t.matrix(m);
  EXPECT_TRUE(t.y() == vec3d(4, 5, 6));
}

TEST(Locsys3d, ConvertsBetweenGlobalAndLocalComponents) {
  const locsys3d s(vec3d(1, 2, 2), vec3d(0, 1, 5));
  const vec3d v(0.3, -4, 2.5);
  const vec3d local = s.transform_to(v);
  // x is (1, 2, 2) / 3, so the first local component is v · x = (0.3 - 8 + 5) / 3.
  EXPECT_NEAR(local.x(), (0.3 - 8 + 5) / 3, 1e-15);
  ExpectVec(s.transform_from(local), v, 1e-14);
  ExpectVec(locsys3d().transform_from(vec3d(1, 2, 3)), vec3d(1, 2, 3), 0);
}

TEST(Locsys3d, SetAxes) {
  locsys3d s;
  s.setZ(vec3d(1, 0, 0));  // parallel to x: the old y is the helper
  ExpectAxes(s, vec3d(0, 0, -1), vec3d(0, 1, 0), vec3d(1, 0, 0));

  s = locsys3d();
  s.setZ(vec3d(0, 1, 1));
  ExpectAxes(s, vec3d(1, 0, 0), vec3d(0, kRoot2, -kRoot2), vec3d(0, kRoot2, kRoot2));

  s = locsys3d();
  s.setX(vec3d(0, 2, 0));
  ExpectAxes(s, vec3d(0, 1, 0), vec3d(-1, 0, 0), vec3d(0, 0, 1));

  s = locsys3d();
  s.setX(vec3d(0, 0, 3));  // parallel to z: the old x is the z hint
  ExpectAxes(s, vec3d(0, 0, 1), vec3d(0, -1, 0), vec3d(1, 0, 0));

  s = locsys3d();
  s.setY(vec3d(0, 0, 4));
  ExpectAxes(s, vec3d(1, 0, 0), vec3d(0, 0, 1), vec3d(0, -1, 0));

  s = locsys3d();
  s.setY(vec3d(-1, 0, 0));  // parallel to x
  ExpectAxes(s, vec3d(0, 1, 0), vec3d(-1, 0, 0), vec3d(0, 0, 1));
}

TEST(Locsys3d, RotatesAboutItsOwnAxes) {
  const double q = kPi / 2;
  locsys3d s;
  s.rotateX(q);
  ExpectAxes(s, vec3d(1, 0, 0), vec3d(0, 0, 1), vec3d(0, -1, 0));
  s = locsys3d();
  s.rotateY(q);
  ExpectAxes(s, vec3d(0, 0, -1), vec3d(0, 1, 0), vec3d(1, 0, 0));
  s = locsys3d();
  s.rotateZ(q);
  ExpectAxes(s, vec3d(0, 1, 0), vec3d(-1, 0, 0), vec3d(0, 0, 1));

  // Turning keeps whatever lengths the axes had.
  matrix2d<3, 3, double> m;
  m(0, 0) = 2;
  m(1, 1) = 3;
  m(2, 2) = 1;
  locsys3d scaled(m);
  scaled.rotateZ(q);
  // The new x is c·x + s·y and takes y's length 3, the new y takes x's length 2; cos(π/2) ≈ 6e-17
  // times these stays within 1e-15.
  ExpectAxes(scaled, vec3d(0, 3, 0), vec3d(-2, 0, 0), vec3d(0, 0, 1));
}

TEST(Locsys3d, TransformRebuildsARightHandedSystem) {
  const trans3d mirror(vec3d(1, 0, 0), vec3d(0, -1, 0), vec3d(0, 0, 1), vec3d(5, 5, 5));
  const locsys3d s = transform(mirror, locsys3d());
  ExpectAxes(s, vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1));

  const trans3d turn(vec3d(0, 2, 0), vec3d(-2, 0, 0), vec3d(0, 0, 2), vec3d(1, 1, 1));
  locsys3d t(vec3d(1, 1, 0), vec3d(0, 0, 1));
  t.transform(turn);
  ExpectAxes(t, vec3d(-kRoot2, kRoot2, 0), vec3d(-kRoot2, -kRoot2, 0), vec3d(0, 0, 1));
}

TEST(Locsys3d, ComparesByAxisDirections) {
  const locsys3d id;
  locsys3d a;
  a.rotateZ(1e-3);
  // cos(1e-3) differs from 1 by about 5e-7 and cos(2e-3) by about 2e-6; these two cases expect the
  // accuracy of isEqual to lie between them.
  EXPECT_TRUE(a == id);
  EXPECT_FALSE(a != id);
  locsys3d b;
  b.rotateZ(2e-3);
  EXPECT_FALSE(b == id);
  EXPECT_TRUE(b != id);

  EXPECT_TRUE(id.isIdentity());
  // a is == id yet not the identity: == compares dot products, which move with the square of the
  // angle, isIdentity compares components, which move with the angle itself (1e-3 here).
  EXPECT_FALSE(a.isIdentity());
  locsys3d near;
  near.rotateZ(5e-7);
  EXPECT_TRUE(near.isIdentity());

  // Order: x first, then y, then z, each within the accuracy.
  const locsys3d flipped(vec3d(1, 0, 0), vec3d(0, 0, -1));
  EXPECT_TRUE(flipped < id);  // same x, y = (0, -1, 0) before (0, 1, 0)
  EXPECT_FALSE(id < flipped);
  EXPECT_FALSE(id < near);
  EXPECT_FALSE(near < id);
  EXPECT_TRUE(locsys3d(vec3d(0, 1, 0)) < id);
}

// angle2PI returns the unsigned angle when the cross product or ref is shorter than length() /
// 1000, which is 1e-3 here because x is unit.
TEST(Vec3dAngle2PI, TurnsAboutTheReference) {
  const vec3d x(1, 0, 0);
  const vec3d z(0, 0, 1);
  struct Case {
    const char* name;
    double got, expected;
  };
  // ref of length 9e-4 is under the limit, giving π/2 for a b on the negative side; 1e-3 is not,
  // giving 3π/2. b = (1, -9e-4, 0) has a cross product 9e-4 long, so atan(9e-4) comes back
  // unsigned. A zero this makes the limit 0, so neither fallback applies.
  const Case cases[] = {
      {"quarter", x.angle2PI(vec3d(0, 1, 0), z), kPi / 2},
      {"three quarters", x.angle2PI(vec3d(0, -1, 0), z), 3 * kPi / 2},
      {"seen from below", x.angle2PI(vec3d(0, 1, 0), -z), 3 * kPi / 2},
      {"eighth", x.angle2PI(vec3d(1, 1, 0), z), kPi / 4},
      {"same direction", x.angle2PI(x, z), 0},
      {"opposite", x.angle2PI(-x, z), kPi},
      {"reference negligible", x.angle2PI(vec3d(0, -1, 0), vec3d(0, 0, 9e-4)), kPi / 2},
      {"reference just long enough", x.angle2PI(vec3d(0, -1, 0), vec3d(0, 0, 1e-3)),
       3 * kPi / 2},
      {"b nearly parallel", x.angle2PI(vec3d(1, -9e-4, 0), z), std::atan(9e-4)},
      {"b in the plane of x and ref", x.angle2PI(vec3d(1, 0, 1), z), 2 * kPi - kPi / 4},
      {"zero vector", vec3d().angle2PI(x, z), 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.got, c.expected, 1e-12);
  }
}

}  // namespace
