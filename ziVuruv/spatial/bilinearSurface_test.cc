/*
 * Tests bilinearSurface through its public calls: corner storage and evaluation, construction from
 * polygons, the closest plane, and the inverse map getParameters. Two fixtures build a flat unit
 * square and a saddle whose fourth corner leaves the plane of the other three. Each parameter case
 * copies its patch because getParameters is not const. Point checks go through ExpectPoint with a
 * per-coordinate tolerance.
 */
#include "ziVuruv/spatial/bilinearSurface.h"

#include <cmath>
#include <limits>
#include <vector>

#include "gtest/gtest.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectPoint(const pos3d& p, double x, double y, double z, double tol = 1e-12) {
  EXPECT_NEAR(p.x(), x, tol);
  EXPECT_NEAR(p.y(), y, tol);
  EXPECT_NEAR(p.z(), z, tol);
}

// The unit square in the XY plane: V00 (0,0,0), V01 (0,1,0), V10 (1,0,0),
// V11 (1,1,0).
bilinearSurface UnitSquare() {
  return bilinearSurface(pos3d(0, 0, 0), pos3d(0, 1, 0), pos3d(1, 0, 0), pos3d(1, 1, 0));
}

// A saddle: corners (0,0,0), (2,0,0), (0,1,0) and (3,2,1) out of their plane.
bilinearSurface Saddle() {
  return bilinearSurface(pos3d(0, 0, 0), pos3d(0, 1, 0), pos3d(2, 0, 0), pos3d(3, 2, 1));
}

TEST(BilinearSurface, CornersAndEvaluation) {
  const bilinearSurface s = Saddle();
  EXPECT_TRUE(s.defined());
  ExpectPoint(s.vertex(0, 0), 0, 0, 0);
  ExpectPoint(s.vertex(1, 0), 2, 0, 0);
  ExpectPoint(s.vertex(0, 1), 0, 1, 0);
  ExpectPoint(s.vertex(1, 1), 3, 2, 1);
  // Corners, the middle and a point beyond the patch.
  ExpectPoint(s(1, 1), 3, 2, 1);
  ExpectPoint(s(1, 0), 2, 0, 0);
  // P(0.5, 0.5) is the mean of the four corners: twist = (3,2,1) - (2,0,0) - (0,1,0) = (1,1,1), so
  // (1,0,0) + (0,0.5,0) + 0.25 * (1,1,1).
  ExpectPoint(s(0.5, 0.5), 1.25, 0.75, 0.25);
  // u = 2 doubles du = (2,0,0) and v = 0 drops the twist, so the patch extends linearly past V10.
  ExpectPoint(s(2, 0), 4, 0, 0);
  ExpectPoint(UnitSquare()(0.5, 0.5), 0.5, 0.5, 0);
}

TEST(BilinearSurface, FromAPolygonOfFourCornersInOrderAround) {
  polygon3d q(std::vector<pos3d>{pos3d(0, 0, 0), pos3d(0, 1, 0), pos3d(1, 1, 0), pos3d(1, 0, 0)});
  const bilinearSurface s(q);
  EXPECT_TRUE(s.defined());
  ExpectPoint(s.vertex(0, 1), 0, 1, 0);
  ExpectPoint(s.vertex(1, 1), 1, 1, 0);
  ExpectPoint(s.vertex(1, 0), 1, 0, 0);

  const bilinearSurface tri(
      polygon3d(std::vector<pos3d>{pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0)}));
  EXPECT_FALSE(tri.defined());
  // Three corners leave the flag false and every corner at the origin.
  ExpectPoint(tri.vertex(1, 1), 0, 0, 0);
  EXPECT_FALSE(bilinearSurface().defined());
}

TEST(BilinearSurface, ClosestPlane) {
  // a x b for the unit square: (0,1,0) x (1,0,0) = -z.
  const plane3d flat = UnitSquare().getClosestPlane();
  ASSERT_TRUE(flat.defined());
  EXPECT_TRUE(flat.normal() == vec3d(0, 0, -1));
  EXPECT_NEAR(flat.dist(pos3d(0.5, 0.5, 0)), 0.0, 1e-15);

  // The saddle's plane runs through the mean of the corners, balanced
  // between them.
  const bilinearSurface s = Saddle();
  const plane3d pl = s.getClosestPlane();
  ASSERT_TRUE(pl.defined());
  // (1.25, 0.75, 0.25) is both the corner mean the plane passes through and P(0.5, 0.5).
  EXPECT_NEAR(pl.dist(pos3d(1.25, 0.75, 0.25)), 0.0, 1e-12);

  // Every corner on one line: no normal, the undefined plane.
  const bilinearSurface line(pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(2, 2, 2), pos3d(3, 3, 3));
  // Corners on one line make every corner cross product zero, and so does the all-origin empty
  // patch.
  EXPECT_FALSE(line.getClosestPlane().defined());
  EXPECT_FALSE(bilinearSurface().getClosestPlane().defined());
}

TEST(BilinearSurface, ParametersInvertEvaluation) {
  struct Case {
    const char* name;
    bilinearSurface s;
    double u, v;
  };
  // The collapsed edge has V10 = V11, so dP/dv vanishes only at u = 1; at the start (0.5, 0.5), pu
  // = (1,-0.5,0) and pv = (0,0.5,0), and the target is the start itself.
  const Case cases[] = {
      {"square", UnitSquare(), 0.25, 0.75},
      {"saddle", Saddle(), 0.3, 0.8},
      {"saddle corner", Saddle(), 1.0, 1.0},
      {"beyond the corners", Saddle(), 1.5, -0.5},
      {"skewed flat quad",
       bilinearSurface(pos3d(0, 0, 1), pos3d(1, 3, 1), pos3d(4, 0, 1), pos3d(5, 5, 1)), 0.9, 0.1},
      {"collapsed edge",
       bilinearSurface(pos3d(0, 0, 0), pos3d(0, 1, 0), pos3d(1, 0, 0), pos3d(1, 0, 0)), 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bilinearSurface s = c.s;
    // The sentinel -7 ensures a pass cannot come from values already in u and v.
    double u = -7, v = -7;
    ASSERT_TRUE(s.getParameters(s(c.u, c.v), u, v));
    EXPECT_NEAR(u, c.u, 1e-9);
    EXPECT_NEAR(v, c.v, 1e-9);
  }
}

TEST(BilinearSurface, ParametersFailOffThePatchAndForDegeneratePatches) {
  struct Case {
    const char* name;
    bilinearSurface s;
    pos3d p;
  };
  // Above the square the steps converge to (0.5, 0.5), but the 1e-3 gap fails the final isEqual
  // check; the empty patch has zero tangents, so det = 0; the line-like patch has parallel
  // tangents (2,2,2) and (1,1,1) at the start.
  const Case cases[] = {
      {"above the square", UnitSquare(), pos3d(0.5, 0.5, 1e-3)},
      {"off the saddle", Saddle(), pos3d(1, 0.5, 2)},
      {"empty patch", bilinearSurface(), pos3d(0, 0, 0)},
      {"line-like patch",
       bilinearSurface(pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(2, 2, 2), pos3d(3, 3, 3)),
       pos3d(1, 1, 1)},
      {"NaN point", UnitSquare(), pos3d(kNaN, 0.5, 0)},
      {"NaN corner",
       bilinearSurface(pos3d(0, 0, 0), pos3d(0, 1, 0), pos3d(1, 0, 0), pos3d(1, kNaN, 0)),
       pos3d(0.5, 0.5, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bilinearSurface s = c.s;
    // Different sentinels for u and v catch a swapped or partial write on failure.
    double u = -7, v = -8;
    EXPECT_FALSE(s.getParameters(c.p, u, v));
    EXPECT_EQ(u, -7.0);
    EXPECT_EQ(v, -8.0);
  }
}

}  // namespace
