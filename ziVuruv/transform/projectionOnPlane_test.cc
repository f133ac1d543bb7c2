/*
 * Checks projectionOnPlane on three kinds of input. On a horizontal plane the plane coordinates
 * are just x and y. On a tilted plane, lengths and the counter-clockwise turn of p1, p2, p3 must
 * survive. Point sets that span no plane map everything to (0, 0).
 */
#include "ziVuruv/transform/projectionOnPlane.h"

#include <cmath>

#include "gtest/gtest.h"

namespace {

void ExpectPos(const pos2d& p, double x, double y, double tol = 1e-12) {
  EXPECT_NEAR(p.x(), x, tol);
  EXPECT_NEAR(p.y(), y, tol);
}

TEST(ProjectionOnPlane, HorizontalPlaneKeepsXAndYAndDropsHeight) {
  const projectionOnPlane P(pos3d(0, 0, 5), pos3d(1, 0, 5), pos3d(0, 1, 5));
  ASSERT_TRUE(P.defined());
  EXPECT_TRUE(P[0] == vec3d(1, 0, 0));
  EXPECT_TRUE(P[1] == vec3d(0, 1, 0));
  // In C++, i % 2 is -1 for negative odd i, which is still nonzero, so -1 and -3 give v and 2
  // gives u.
  EXPECT_TRUE(P[-1] == vec3d(0, 1, 0));
  EXPECT_TRUE(P[2] == vec3d(1, 0, 0));
  EXPECT_TRUE(P[-3] == vec3d(0, 1, 0));
  ExpectPos(P * pos3d(2, 3, 5), 2, 3);
  ExpectPos(P * pos3d(2, 3, -7), 2, 3);
}

TEST(ProjectionOnPlane, TiltedPlaneKeepsLengthsAndTurnsCounterClockwise) {
  const pos3d p1(1, 2, 3), p2(4, 6, 3), p3(2, 0, 7);
  const projectionOnPlane P(p1, p2, p3);
  ASSERT_TRUE(P.defined());
  const vec3d u = P[0], v = P[1];
  EXPECT_NEAR(u.length(), 1.0, 1e-15);
  EXPECT_NEAR(v.length(), 1.0, 1e-15);
  EXPECT_NEAR(u.dot(v), 0.0, 1e-15);
  // p2 - p1 = (3, 4, 0), of length 5.
  EXPECT_TRUE(u == vec3d(0.6, 0.8, 0.0));
  const pos2d a = P * p1, b = P * p2, c = P * p3;
  EXPECT_NEAR(a.dist(b), p1.dist(p2), 1e-12);
  EXPECT_NEAR(b.dist(c), p2.dist(p3), 1e-12);
  EXPECT_NEAR(a.dist(c), p1.dist(p3), 1e-12);
  // p2 lies along u from p1; p3 on the positive side of v.
  EXPECT_NEAR(b.y(), a.y(), 1e-12);
  // The 2D cross product of ab and ac, positive for a counter-clockwise turn.
  const double turn = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
  EXPECT_GT(turn, 0.0);
}

TEST(ProjectionOnPlane, PointsWithoutAPlaneMapToTheOrigin) {
  struct Case {
    const char* name;
    pos3d p1, p2, p3;
  };
  const Case cases[] = {
      {"collinear", pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(2, 2, 2)},
      {"coincident", pos3d(1, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const projectionOnPlane P(c.p1, c.p2, c.p3);
    EXPECT_FALSE(P.defined());
    // Zero tolerance: a zero P gives exactly 0.
    ExpectPos(P * pos3d(3, 4, 5), 0, 0, 0);
    EXPECT_TRUE(P[1] == vec3d(0, 0, 0));
  }
  EXPECT_FALSE(projectionOnPlane().defined());
}

}  // namespace
