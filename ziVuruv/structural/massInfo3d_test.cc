/*
 * These tests check massInfo3d against values worked out by hand or by an independent formula. The
 * formulas cover point masses and their parallel-axis moves, bars, triangle laminas via the
 * covariance of their corners, boxes in turned axes, a polygon against the same shape built from
 * two flat boxes, and matrices given in local axes. They also cover scaling, degenerate geometry
 * and out-of-range indices. The helpers read the matrix through getMassMatrix and compare entries
 * or points within a tolerance, passing zero where the result must be exact.
 */
#include "ziVuruv/structural/massInfo3d.h"

#include <cmath>
#include <limits>
#include <vector>

#include "gtest/gtest.h"

namespace {

// This builds a triangle with a NaN corner, which must still give the zero body.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using matrix66 = massInfo3d::matrix66;

// The helper also asserts that getMassMatrix reports success.
matrix66 MatrixOf(const massInfo3d& b) {
  matrix66 m;
  EXPECT_TRUE(b.getMassMatrix(m));
  return m;
}

void ExpectPoint(const pos3d& got, const pos3d& want, double tol = 1e-12) {
  EXPECT_NEAR(got.x(), want.x(), tol);
  EXPECT_NEAR(got.y(), want.y(), tol);
  EXPECT_NEAR(got.z(), want.z(), tol);
}

// All 36 entries are compared, and the failing row and column are streamed into the message.
void ExpectSameMatrix(const massInfo3d& got, const massInfo3d& want, double tol = 1e-12) {
  const matrix66 a = MatrixOf(got);
  const matrix66 b = MatrixOf(want);
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(a(i, j), b(i, j), tol) << i << ", " << j;
  }
}

// The inertia block of b, compared with the 3 x 3 tensor j.
void ExpectInertia(const massInfo3d& b, const double j[3][3], double tol = 1e-12) {
  const matrix66 m = MatrixOf(b);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m(3 + r, 3 + c), j[r][c], tol) << r << ", " << c;
  }
}

void ExpectSymmetric(const massInfo3d& b) {
  const matrix66 m = MatrixOf(b);
  for (int i = 0; i < 6; ++i) {
    // Exact equality holds because symmetrise copies values rather than recomputing them.
    for (int j = 0; j < i; ++j) EXPECT_EQ(m(i, j), m(j, i)) << i << ", " << j;
  }
}

// The inertia tensor about the centroid of a lamina triangle of unit
// density, from the covariance of the triangle: (A / 12) * sum of c c^T over
// the corners measured from the centroid.
void TriangleInertia(const pos3d v[3], double j[3][3]) {
  const vec3d e1(v[0], v[1]);
  const vec3d e2(v[0], v[2]);
  const double area = e1.cross(e2).length() / 2;
  const pos3d g((v[0].x() + v[1].x() + v[2].x()) / 3, (v[0].y() + v[1].y() + v[2].y()) / 3,
                (v[0].z() + v[1].z() + v[2].z()) / 3);
  double c[3][3] = {};
  for (int k = 0; k < 3; ++k) {
    const double d[3] = {v[k].x() - g.x(), v[k].y() - g.y(), v[k].z() - g.z()};
    for (int r = 0; r < 3; ++r) {
      // This accumulates the covariance C = (A/12) Σ d dᵀ over the corners measured from the
      // centroid.
      for (int s = 0; s < 3; ++s) c[r][s] += area / 12 * d[r] * d[s];
    }
  }
  const double trace = c[0][0] + c[1][1] + c[2][2];
  for (int r = 0; r < 3; ++r) {
    // J = trace(C) I − C gives moments on the diagonal and negated products off it, as massInfo3d
    // stores them. For (0,0,0), (2,0,0), (0,1,0): C has entries 2/9 and 1/18, so Jzz = 10/36.
    for (int s = 0; s < 3; ++s) j[r][s] = (r == s ? trace : 0.0) - c[r][s];
  }
}

// A point mass sits at its own centre of gravity with no inertia. A body without mass reports
// false and returns the reference point as its centre.
TEST(MassInfo3d, PointMass) {
  const massInfo3d p(pos3d(1, 2, 3), 2.0);
  EXPECT_EQ(p.getMass(), 2.0);
  EXPECT_EQ(p.getMassTerm(1, 1), p.getMass());
  ExpectPoint(p.getCog(), pos3d(1, 2, 3), 0.0);
  const double zero[3][3] = {};
  ExpectInertia(p, zero, 0.0);
  double m = 0;
  pos3d cog;
  EXPECT_TRUE(p.getMassCog(m, cog));
  EXPECT_EQ(m, 2.0);

  // Massless: the centre of gravity is the reference point.
  const massInfo3d none(pos3d(4, 5, 6));
  EXPECT_FALSE(none.getMassCog(m, cog));
  EXPECT_EQ(m, 0.0);
  ExpectPoint(cog, pos3d(4, 5, 6), 0.0);
  EXPECT_FALSE(massInfo3d().getMassCog(m, cog));
}

// Unit masses at x = 0 and x = 2, taken about the origin: the centre is at 1. About y and z the
// moment is 0 + 4 = 4, and the coupling terms are M(2,4) = -2 and M(1,5) = 2.
TEST(MassInfo3d, TwoPointMassesSummedAndMoved) {
  massInfo3d sum(pos3d(0, 0, 0));
  sum.addMassInfo(massInfo3d(pos3d(0, 0, 0), 1.0));
  sum.addMassInfo(massInfo3d(pos3d(2, 0, 0), 1.0));
  EXPECT_EQ(sum.getMass(), 2.0);
  ExpectPoint(sum.getCog(), pos3d(1, 0, 0));
  EXPECT_EQ(sum.getMassTerm(4, 4), 0.0);
  EXPECT_EQ(sum.getMassTerm(5, 5), 4.0);
  EXPECT_EQ(sum.getMassTerm(6, 6), 4.0);
  EXPECT_EQ(sum.getMassTerm(3, 5), -2.0);  // M(2,4)
  EXPECT_EQ(sum.getMassTerm(5, 3), -2.0);  // and its mirror image
  EXPECT_EQ(sum.getMassTerm(2, 6), 2.0);   // M(1,5)
  ExpectSymmetric(sum);

  massInfo3d centred(sum);
  // About the centre of gravity each mass is 1 away, so the moments are 2 and the whole coupling
  // block vanishes.
  centred.setRefPos(pos3d(1, 0, 0));
  ExpectPoint(centred.getRefPos(), pos3d(1, 0, 0), 0.0);
  EXPECT_NEAR(centred.getMassTerm(5, 5), 2.0, 1e-15);
  EXPECT_NEAR(centred.getMassTerm(6, 6), 2.0, 1e-15);
  const matrix66 m = MatrixOf(centred);
  for (int i = 0; i < 3; ++i) {
    for (int j = 3; j < 6; ++j) {
      EXPECT_EQ(m(i, j), 0.0);
      EXPECT_EQ(m(j, i), 0.0);
    }
  }

  // Moving away and back gives the same body.
  massInfo3d roundTrip(sum);
  // Moving out to an arbitrary point and back passes through the centre of gravity both times, so
  // the matrix must return to the original.
  roundTrip.setRefPos(pos3d(-3, 4, 7));
  ExpectPoint(roundTrip.getCog(), pos3d(1, 0, 0));
  roundTrip.setRefPos(pos3d(0, 0, 0));
  ExpectSameMatrix(roundTrip, sum, 1e-12);
}

TEST(MassInfo3d, SlenderBars) {
  struct Case {
    const char* name;
    line3d bar;
  };
  // The along-z case exercises the branch that switches the second direction to global y.
  const Case cases[] = {
      {"along x", line3d(pos3d(0, 0, 0), pos3d(2, 0, 0))},
      {"along z", line3d(pos3d(1, 1, -1), pos3d(1, 1, 2))},
      {"oblique", line3d(pos3d(1, -2, 0.5), pos3d(3, 1, -1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const massInfo3d b(c.bar);
    const double len = c.bar.length();
    EXPECT_NEAR(b.getMass(), len, 1e-15);
    const pos3d mid = (c.bar.end1() + c.bar.end2()) / 2.0;
    ExpectPoint(b.getRefPos(), mid);
    ExpectPoint(b.getCog(), mid);
    // m L^2 / 12 about every axis across the bar, none about the bar.
    const vec3d u = normalise(vec3d(c.bar.end1(), c.bar.end2()));
    const double ud[3] = {u.x(), u.y(), u.z()};
    double j[3][3];
    for (int r = 0; r < 3; ++r) {
      for (int s = 0; s < 3; ++s)
        j[r][s] = len * len * len / 12 * ((r == s ? 1.0 : 0.0) - ud[r] * ud[s]);
    }
    ExpectInertia(b, j);
    ExpectSymmetric(b);
  }
  const massInfo3d x(cases[0].bar);
  // With L = 2 along x: exactly zero about x, and 8/12 about y and z.
  EXPECT_EQ(x.getMassTerm(4, 4), 0.0);
  EXPECT_NEAR(x.getMassTerm(5, 5), 8.0 / 12, 1e-15);
  EXPECT_NEAR(x.getMassTerm(6, 6), 8.0 / 12, 1e-15);
}

TEST(MassInfo3d, TriangleLaminas) {
  const massInfo3d flat(triangle3d(pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(0, 1, 0)));
  EXPECT_NEAR(flat.getMass(), 1.0, 1e-15);
  ExpectPoint(flat.getRefPos(), pos3d(2.0 / 3, 1.0 / 3, 0));
  // The polar moment: area times the sum of the squared sides over 36.
  EXPECT_NEAR(flat.getMassTerm(6, 6), (4 + 1 + 5) / 36.0, 1e-15);

  // The shapes include an apex whose foot lies off the middle of the base, an apex beyond the
  // base, a tilted plane and a vertical plane, so the local-axis construction is checked beyond
  // the xy plane.
  const pos3d shapes[][3] = {
      {pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(0, 1, 0)},
      {pos3d(0, 0, 0), pos3d(3, 0, 0), pos3d(1, 2, 0)},         // apex off the middle
      {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(4, 1, 0)},         // obtuse, apex beyond the base
      {pos3d(1, 2, 3), pos3d(-2, 0.5, 4), pos3d(0.5, -1, -2)},  // tilted
      {pos3d(0, 0, 0), pos3d(0, 0, 2), pos3d(0, 1, 1)},         // in a vertical plane
  };
  for (const auto& v : shapes) {
    // The trace shows the third corner so that a failing shape can be identified.
    SCOPED_TRACE(testing::Message() << v[2].x() << ", " << v[2].y() << ", " << v[2].z());
    const triangle3d t(v[0], v[1], v[2]);
    const massInfo3d b(t);
    EXPECT_NEAR(b.getMass(), t.area(), 1e-14);
    ExpectPoint(b.getCog(), t.centroid());
    double j[3][3];
    TriangleInertia(v, j);
    ExpectInertia(b, j, 1e-12);
    ExpectSymmetric(b);
  }
}

TEST(MassInfo3d, SolidBox) {
  const bbox3d extents(pos3d(0, 0, 0), pos3d(1, 2, 3));
  const massInfo3d box(pos3d(5, 5, 5), 12.0, extents, locsys3d());
  EXPECT_EQ(box.getMass(), 12.0);
  ExpectPoint(box.getCog(), pos3d(5, 5, 5), 0.0);
  // Mass 12 with extents 1, 2, 3: 12(4 + 9)/12 = 13, then 10 and 5.
  const double j[3][3] = {{13, 0, 0}, {0, 10, 0}, {0, 0, 5}};
  ExpectInertia(box, j, 0.0);

  // The same box turned a quarter about z: its x extent lies along y.
  const massInfo3d turned(pos3d(5, 5, 5), 12.0, extents, locsys3d(vec3d(0, 1, 0), vec3d(0, 0, 1)));
  // Local x lies along global y, so the first two moments swap.
  const double jt[3][3] = {{10, 0, 0}, {0, 13, 0}, {0, 0, 5}};
  ExpectInertia(turned, jt, 1e-14);
}

TEST(MassInfo3d, PolygonLaminaIsTheSumOfItsTriangles) {
  // An L made of a 3 x 1 and a 1 x 1 rectangle, tilted out of the xy plane.
  const locsys3d tilt(vec3d(1, 1, 0), vec3d(0, -1, 2));
  const pos3d o(1, 2, 3);
  // The lambda maps plane coordinates (u, v) into the tilted plane through o.
  auto at = [&](double u, double v) { return o + tilt.x() * u + tilt.y() * v; };
  const polygon3d l(std::vector<pos3d>{at(0, 0), at(3, 0), at(3, 1), at(1, 1), at(1, 2), at(0, 2)});
  const massInfo3d lamina(l);
  // An area of 3 + 1 = 4 gives a mass of 4.
  EXPECT_NEAR(lamina.getMass(), 4.0, 1e-12);

  massInfo3d parts(lamina.getRefPos());
  // Boxes of zero thickness stand for the two rectangles. The centre comes to (3(1.5, 0.5) + (0.5,
  // 1.5))/4 = (1.25, 0.75).
  parts.addMassInfo(massInfo3d(at(1.5, 0.5), 3.0, bbox3d(pos3d(0, 0, 0), pos3d(3, 1, 0)), tilt));
  parts.addMassInfo(massInfo3d(at(0.5, 1.5), 1.0, bbox3d(pos3d(0, 0, 0), pos3d(1, 1, 0)), tilt));
  ExpectPoint(lamina.getCog(), parts.getCog());
  ExpectPoint(lamina.getRefPos(), at(1.25, 0.75), 1e-12);
  ExpectSameMatrix(lamina, parts, 1e-12);
  ExpectSymmetric(lamina);
}

TEST(MassInfo3d, MatrixInLocalAxes) {
  const locsys3d axes(vec3d(1, 2, 2), vec3d(0, 1, 5));
  const pos3d p(1, -1, 2);

  // A point mass 3 sitting at the local offset (1, 2, -1) from p.
  massInfo3d local(pos3d(0, 0, 0));
  // The local matrix is a mass of 3 at the offset (1, 2, −1) from the local origin.
  local.addMassInfo(massInfo3d(pos3d(1, 2, -1), 3.0));
  const massInfo3d body(p, MatrixOf(local), axes);
  ExpectPoint(body.getRefPos(), p, 0.0);
  EXPECT_EQ(body.getMass(), 3.0);
  ExpectPoint(body.getCog(), p + axes.transform_from(vec3d(1, 2, -1)));
  // The expected body is the same mass placed directly at its global position and summed about p.
  ExpectSameMatrix(body, [&] {
    massInfo3d g(p);
    g.addMassInfo(massInfo3d(p + axes.transform_from(vec3d(1, 2, -1)), 3.0));
    return g;
  }());

  // A tilted triangle read in local axes and given back in them.
  const massInfo3d tri(triangle3d(pos3d(1, 2, 3), pos3d(-2, 0.5, 4), pos3d(0.5, -1, -2)));
  massInfo3d inLocal;
  // The result is about the centre of gravity, so its coupling terms must be zero.
  tri.getLocalMassInfo(axes, inLocal);
  ExpectPoint(inLocal.getRefPos(), tri.getCog());
  const matrix66 m = MatrixOf(inLocal);
  for (int i = 0; i < 3; ++i) {
    for (int j = 3; j < 6; ++j) EXPECT_NEAR(m(i, j), 0.0, 1e-12);  // about the centre of gravity
  }
  // Feeding the local matrix back through the constructor with the same axes must reproduce the
  // body about its centre of gravity.
  const massInfo3d back(tri.getCog(), m, axes);
  massInfo3d atCog(tri);
  atCog.setRefPos(tri.getCog());
  ExpectSameMatrix(back, atCog, 1e-12);

  // The identity system leaves a matrix as it is.
  ExpectSameMatrix(massInfo3d(tri.getRefPos(), MatrixOf(tri), locsys3d()), tri, 1e-12);
}

TEST(MassInfo3d, ScalingKeepsTheCentreOfGravity) {
  massInfo3d b(massInfo3d(triangle3d(pos3d(0, 0, 0), pos3d(3, 0, 0), pos3d(1, 2, 1))));
  b.setRefPos(pos3d(-1, 0, 4));
  const pos3d cog = b.getCog();
  const matrix66 before = MatrixOf(b);
  b.scaleMassInfo(0.5);
  // Each entry is multiplied once, so exact equality holds. Coupling over mass keeps its ratio, so
  // the centre of gravity stays.
  EXPECT_EQ(b.getMass(), before(2, 2) * 0.5);
  ExpectPoint(b.getCog(), cog, 1e-12);
  const matrix66 after = MatrixOf(b);
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) EXPECT_EQ(after(i, j), before(i, j) * 0.5);
  }
}

TEST(MassInfo3d, DegenerateInputGivesTheZeroBody) {
  struct Case {
    const char* name;
    massInfo3d body;
    pos3d ref;
  };
  // A bar keeps its point, while triangles and polygons with fewer than three corners stay at the
  // origin.
  const Case cases[] = {
      {"zero-length bar", massInfo3d(line3d(pos3d(1, 2, 3), pos3d(1, 2, 3))), pos3d(1, 2, 3)},
      {"collinear triangle", massInfo3d(triangle3d(pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(3, 3, 3))),
       pos3d(0, 0, 0)},
      {"coincident corners", massInfo3d(triangle3d(pos3d(2, 2, 2), pos3d(2, 2, 2), pos3d(2, 2, 2))),
       pos3d(0, 0, 0)},
      {"NaN triangle", massInfo3d(triangle3d(pos3d(kNaN, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0))),
       pos3d(0, 0, 0)},
      {"empty polygon", massInfo3d(polygon3d()), pos3d(0, 0, 0)},
      {"two-corner polygon",
       massInfo3d(polygon3d(std::vector<pos3d>{pos3d(1, 0, 0), pos3d(2, 0, 0)})), pos3d(0, 0, 0)},
      {"collinear polygon",
       massInfo3d(polygon3d(std::vector<pos3d>{pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(2, 0, 0)})),
       pos3d(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const matrix66 m = MatrixOf(c.body);
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) EXPECT_EQ(m(i, j), 0.0) << i << ", " << j;
    }
    ExpectPoint(c.body.getRefPos(), c.ref, 0.0);
    // Adding it changes nothing.
    massInfo3d sum(pos3d(0, 0, 0), 2.0);
    sum.addMassInfo(c.body);
    ExpectSameMatrix(sum, massInfo3d(pos3d(0, 0, 0), 2.0), 0.0);
  }

  // A polygon that is not planar has no triangles: the zero body, no NaN.
  const massInfo3d warped(polygon3d(
      std::vector<pos3d>{pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(2, 2, 1), pos3d(0, 2, 0)}));
  // A warped quadrilateral fails to triangulate; its matrix must be all zero and its reference
  // point finite.
  EXPECT_EQ(warped.getMass(), 0.0);
  const matrix66 w = MatrixOf(warped);
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) EXPECT_EQ(w(i, j), 0.0);
  }
  EXPECT_FALSE(std::isnan(warped.getRefPos().x()));
}

TEST(MassInfo3d, MassTermIndicesOutOfRangeGiveNaN) {
  const massInfo3d p(pos3d(1, 2, 3), 2.0);
  const int bad[][2] = {{0, 1}, {1, 0}, {7, 1}, {1, 7}, {-1, -1}, {100, 3}};
  for (const auto& ij : bad) {
    SCOPED_TRACE(testing::Message() << ij[0] << ", " << ij[1]);
    EXPECT_TRUE(std::isnan(p.getMassTerm(ij[0], ij[1])));
  }
  // Term (6, 6) is the rotation about z, which is zero for a point mass; term (3, 3) is the z
  // translation, which equals the mass.
  EXPECT_EQ(p.getMassTerm(6, 6), 0.0);
  EXPECT_EQ(p.getMassTerm(3, 3), 2.0);
}

}  // namespace
