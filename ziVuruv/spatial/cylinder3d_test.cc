/*
 * Checks cylinder3d built from segments and from an origin with axes: the local frame it picks,
 * `within` just inside and outside the mantle and end disks, scaling and rotation, the bounding
 * box, and a zero-length axis. Around states test points by height, radius and angle in the
 * cylinder's own frame.
 */
#include "ziVuruv/spatial/cylinder3d.h"

#include <cmath>

#include "gtest/gtest.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/scale3d.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

void ExpectVec(const vec3d& v, double x, double y, double z, double tol = 1e-15) {
  EXPECT_NEAR(v.x(), x, tol);
  EXPECT_NEAR(v.y(), y, tol);
  EXPECT_NEAR(v.z(), z, tol);
}

// The point at height h, radius r and angle a of the cylinder c.
pos3d Around(const cylinder3d& c, double h, double r, double a) {
  // Local x and y span the plane across the axis, so r is the distance from the axis and h the
  // position along it from the origin.
  const locsys3d s = c.coordsys().locsys();
  return c.coordsys().origo() + s.z() * h + s.x() * (r * std::cos(a)) + s.y() * (r * std::sin(a));
}

TEST(Cylinder3d, AxisAlongGlobalZUsesGlobalYAsReference) {
  const line3d axis(pos3d(1, 2, 3), pos3d(1, 2, 8));
  const cylinder3d c(axis, 0.5);
  EXPECT_EQ(c.length(), 5.0);
  const locsys3d s = c.coordsys().locsys();
  ExpectVec(s.x(), 0, 1, 0);
  ExpectVec(s.z(), 0, 0, 1);
  EXPECT_TRUE(c.line() == axis);
}

TEST(Cylinder3d, TiltedAxisIsTheLocalZAxis) {
  const line3d axis(pos3d(1, 0, -1), pos3d(2, 2, 1));  // direction (1, 2, 2)
  const cylinder3d c(axis, 1.0);
  const locsys3d s = c.coordsys().locsys();
  // The direction (1, 2, 2) has length 3, hence this unit z and a length of 3.
  ExpectVec(s.z(), 1.0 / 3, 2.0 / 3, 2.0 / 3);
  // x is the global z made perpendicular to the axis.
  EXPECT_NEAR(s.x().dot(s.z()), 0.0, 1e-15);
  EXPECT_NEAR(s.x().length(), 1.0, 1e-15);
  EXPECT_GT(s.x().z(), 0.0);
  // x × global z is perpendicular to the axis only when x, global z and the axis lie in one plane.
  EXPECT_NEAR(s.x().cross(vec3d(0, 0, 1)).dot(s.z()), 0.0, 1e-15);
  EXPECT_EQ(c.length(), 3.0);
  EXPECT_TRUE(c.line() == axis);
  // The solid lies around the given axis.
  EXPECT_TRUE(c.within(pos3d(1.5, 1, 0)));
  EXPECT_TRUE(c.within(Around(c, 1.5, 1.0, 2.0)));
  EXPECT_FALSE(c.within(Around(c, 1.5, 1.0 + 2e-6, 2.0)));
}

TEST(Cylinder3d, WithinTheMantleAndEndDisksUpToTheAccuracy) {
  // Local x runs along global y and local z along global x, so the axis runs from the origin to
  // (4, 0, 0) with radius 2.
  const cylinder3d c(pos3d(0, 0, 0), 2.0, 4.0, locsys3d(vec3d(0, 1, 0), vec3d(1, 0, 0)));
  struct Case {
    const char* name;
    double h, r;
    bool in;
  };
  // An axial overshoot of 2e-6 is only 0.5e-6 in the parameter of a length-4 axis and passes,
  // while the same 2e-6 across the mantle fails.
  const Case cases[] = {
      {"on the axis", 2.0, 0.0, true},
      {"mantle within the accuracy", 2.0, 2.0 + 0.5e-6, true},
      {"outside the mantle", 2.0, 2.0 + 2e-6, false},
      {"on the lower end disk", 0.0, 1.5, true},
      {"on the upper end disk", 4.0, 1.9, true},
      {"just past the upper end within the accuracy", 4.0 + 2e-6, 1.0, true},
      {"beyond the upper end", 4.0 + 1e-5, 1.0, false},
      {"below the lower end", -0.01, 0.0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(c.within(Around(c, k.h, k.r, 0.7)), k.in);
  }
}

TEST(Cylinder3d, TransformScalesRadiusAndLength) {
  cylinder3d c(line3d(pos3d(0, 0, 0), pos3d(3, 0, 0)), 1.0);
  // A uniform scale by 2 doubles the radius and takes the length from 3 to 6.
  c.transform(scale(2.0));
  EXPECT_EQ(c.radius(), 2.0);
  EXPECT_EQ(c.length(), 6.0);
  EXPECT_TRUE(c.line() == line3d(pos3d(0, 0, 0), pos3d(6, 0, 0)));
  c.transform(rotate(vec3d(0, 0, 1), kPi / 2));
  EXPECT_TRUE(c.line() == line3d(pos3d(0, 0, 0), pos3d(0, 6, 0)));
  // (1.9, 3, 0) lies 1.9 from the rotated axis at mid-height, inside radius 2.
  EXPECT_TRUE(c.within(pos3d(1.9, 3, 0)));
}

TEST(Cylinder3d, BoundingBoxHoldsTheWholeCylinderInItsAxes) {
  const cylinder3d cases[] = {
      cylinder3d(line3d(pos3d(1, 0, -1), pos3d(2, 2, 1)), 0.75),
      cylinder3d(line3d(pos3d(0, 0, 0), pos3d(0, 0, -4)), 2.0),
      cylinder3d(pos3d(5, 5, 5), 1.0, 2.0, locsys3d(vec3d(1, 1, 1), vec3d(0, 0, 1))),
  };
  for (const cylinder3d& c : cases) {
    SCOPED_TRACE(c.length());
    const oriented_bbox3d box = c.bounding();
    EXPECT_TRUE(box.locsys() == c.coordsys().locsys());
    EXPECT_NEAR(box.dim_x(), 2 * c.radius(), 1e-12);
    EXPECT_NEAR(box.dim_y(), 2 * c.radius(), 1e-12);
    EXPECT_NEAR(box.dim_z(), c.length(), 1e-12);
    // Mantle points at five heights and sixteen angles must all fall in the box.
    for (int i = 0; i <= 4; ++i) {
      for (int j = 0; j < 16; ++j) {
        const pos3d p = Around(c, c.length() * i / 4, c.radius(), 2 * kPi * j / 16);
        EXPECT_TRUE(box.within(p)) << i << " " << j;
      }
    }
    EXPECT_TRUE(box.within(c.line().end1()));
    EXPECT_TRUE(box.within(c.line().end2()));
  }
}

TEST(Cylinder3d, PointLikeAxisKeepsGlobalAxes) {
  const cylinder3d c(line3d(pos3d(1, 1, 1), pos3d(1, 1, 1)), 1.0);
  EXPECT_TRUE(c.coordsys().locsys().isIdentity());
  EXPECT_EQ(c.length(), 0.0);
  // Radius 1 around the single point: 0.5 away is inside, 1.5 away is outside.
  EXPECT_TRUE(c.within(pos3d(1.5, 1, 1)));
  EXPECT_FALSE(c.within(pos3d(2.5, 1, 1)));
}

}  // namespace
