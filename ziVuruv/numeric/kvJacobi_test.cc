/*
 * Checks the Jacobian measures against values worked out by hand: a unit square in three
 * positions, triangles, a re-entrant corner and a fourth node off the plane. Unmeasurable
 * elements, null pointers and vectors of the wrong size are compared with the exact defaults, and
 * the 8-node forms with the 4-node result of their corners. Outputs start at 7, so a value that is
 * never written cannot pass as a default.
 */
#include "ziVuruv/numeric/kvJacobi.h"

#include <cmath>
#include <limits>

#include "gtest/gtest.h"

namespace {

using kvJacobi::jacobiDeterminant3nodes;
using kvJacobi::jacobiDeterminant4nodes;
using kvJacobi::jacobiDeterminant8nodes;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every output starts at 7, which no default uses, so a result that is never written fails the
// check.
struct Quad {
  double maxAbs = 7, min = 7, scaledMaxAbs = 7, scaledMin = 7;
};

// The default tolerance suits computed values; the default checks pass 0, so that only the exact
// defaults are accepted.
void ExpectQuad(const Quad& q, double maxAbs, double min, double scaledMaxAbs, double scaledMin,
                double tol = 1e-12) {
  EXPECT_NEAR(q.maxAbs, maxAbs, tol);
  EXPECT_NEAR(q.min, min, tol);
  EXPECT_NEAR(q.scaledMaxAbs, scaledMaxAbs, tol);
  EXPECT_NEAR(q.scaledMin, scaledMin, tol);
}

Quad Measure4(const pos3d* n) {
  Quad q;
  jacobiDeterminant4nodes(n, q.maxAbs, q.min, q.scaledMaxAbs, q.scaledMin);
  return q;
}

// The point o + a * u + b * w.
pos3d At(const pos3d& o, const vec3d& u, const vec3d& w, double a, double b) {
  return o + u * a + w * b;
}

TEST(KvJacobi, UnitSquareInAnyPositionGivesAQuarterAndOne) {
  const pos3d flat[4] = {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0), pos3d(0, 1, 0)};
  ExpectQuad(Measure4(flat), 0.25, 0.25, 1, 1);

  // The same square in a tilted plane through (5, -2, 3).
  const pos3d o(5, -2, 3);
  // u and w are unit vectors at right angles (1/9 + 4/9 + 4/9 = 1 and 2/9 + 2/9 - 4/9 = 0), so the
  // turned square still has side 1 and area 1.
  const vec3d u(1.0 / 3, 2.0 / 3, 2.0 / 3), w(2.0 / 3, 1.0 / 3, -2.0 / 3);
  const pos3d turned[4] = {At(o, u, w, 0, 0), At(o, u, w, 1, 0), At(o, u, w, 1, 1),
                           At(o, u, w, 0, 1)};
  ExpectQuad(Measure4(turned), 0.25, 0.25, 1, 1);

  // A clockwise square seen from +z is still counter-clockwise in its own frame.
  const pos3d reversed[4] = {flat[0], flat[3], flat[2], flat[1]};
  // The reversed order gives the same values, so the sign of J does not depend on the turning
  // sense seen from +z.
  ExpectQuad(Measure4(reversed), 0.25, 0.25, 1, 1);
}

TEST(KvJacobi, TriangleDeterminantIsTwiceItsArea) {
  struct Case {
    const char* name;
    pos3d p[3];
    double area;
  };
  // The tilted legs (3, 4, 0) and (0, 0, 4) have lengths 5 and 4 and meet at a right angle, so the
  // area is 10 and det is 20.
  const Case cases[] = {
      {"right triangle", {pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(0, 1, 0)}, 1.0},
      {"clockwise from above", {pos3d(0, 0, 0), pos3d(0, 1, 0), pos3d(2, 0, 0)}, 1.0},
      {"tilted", {pos3d(1, 2, 3), pos3d(4, 6, 3), pos3d(1, 2, 7)}, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double det = 0, scaled = 0;
    jacobiDeterminant3nodes(c.p, det, scaled);
    EXPECT_NEAR(det, 2 * c.area, 1e-12);
    EXPECT_NEAR(scaled, 2.0, 1e-12);
  }
}

TEST(KvJacobi, ReEntrantCornerGivesANegativeMinimum) {
  // The fourth node lies on the same side of the diagonal 0-2 as node 1.
  const pos3d n[4] = {pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(2, 2, 0), pos3d(1.5, 0.5, 0)};
  // Corner determinants 1, 0.25, -0.5, 0.25; area 2 + 1.
  ExpectQuad(Measure4(n), 1.0, -0.5, 4.0 / 3, -2.0 / 3);
}

TEST(KvJacobi, FourthNodeOffThePlaneIsProjectedButCountsFullyForTheArea) {
  const pos3d n[4] = {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0), pos3d(0, 1, 1)};
  // Node 3 projects to (0, 1, 0), so J stays the unit square's 0.25. The triangle 0, 2, 3 in space
  // has cross product (1, -1, 1), and half of its length is sqrt(3)/2.
  const double area = 0.5 + 0.5 * std::sqrt(3.0);
  ExpectQuad(Measure4(n), 0.25, 0.25, 1 / area, 1 / area);
}

TEST(KvJacobi, UnmeasurableElementsGiveTheDefaults) {
  struct Case {
    const char* name;
    pos3d p[4];
  };
  const Case cases[] = {
      {"collinear", {pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(2, 2, 2), pos3d(0, 1, 0)}},
      {"coincident", {pos3d(1, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(0, 0, 1)}},
      {"NaN node", {pos3d(0, 0, 0), pos3d(1, kNaN, 0), pos3d(1, 1, 0), pos3d(0, 1, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double det = 7, scaled = 7;
    // The triangle form reads only the first three nodes, and in each case those three are what
    // make the element unmeasurable.
    jacobiDeterminant3nodes(c.p, det, scaled);
    EXPECT_EQ(det, -1.0);
    EXPECT_EQ(scaled, -1.0);
    ExpectQuad(Measure4(c.p), 1, -1, 1, -1, 0);
  }
  double det = 7, scaled = 7;
  // The cast makes the pointer form the one called for a null argument.
  jacobiDeterminant3nodes(static_cast<const pos3d*>(nullptr), det, scaled);
  EXPECT_EQ(det, -1.0);
  ExpectQuad(Measure4(nullptr), 1, -1, 1, -1, 0);
}

TEST(KvJacobi, VectorFormsCheckTheNodeCount) {
  const Vector<pos3d> square = {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0), pos3d(0, 1, 0)};
  Quad q;
  jacobiDeterminant4nodes(square, q.maxAbs, q.min, q.scaledMaxAbs, q.scaledMin);
  ExpectQuad(q, 0.25, 0.25, 1, 1);

  Vector<pos3d> five = square;
  five.push_back(pos3d(9, 9, 9));
  q = Quad();
  jacobiDeterminant4nodes(five, q.maxAbs, q.min, q.scaledMaxAbs, q.scaledMin);
  ExpectQuad(q, 1, -1, 1, -1, 0);
  q = Quad();
  jacobiDeterminant8nodes(five, q.maxAbs, q.min, q.scaledMaxAbs, q.scaledMin);
  ExpectQuad(q, 1, -1, 1, -1, 0);

  // The triangle form writes nothing for a wrong count.
  double det = 7, scaled = 8;
  jacobiDeterminant3nodes(square, det, scaled);
  EXPECT_EQ(det, 7.0);
  EXPECT_EQ(scaled, 8.0);
  // The first three nodes of the square form a right triangle of area 0.5, which gives det 1 and
  // scaled 2.
  jacobiDeterminant3nodes(Vector<pos3d>(square.begin(), square.begin() + 3), det, scaled);
  EXPECT_NEAR(det, 1.0, 1e-12);
  EXPECT_NEAR(scaled, 2.0, 1e-12);
}

TEST(KvJacobi, EightNodesMeasureTheirCornersOnly) {
  const pos3d corners[4] = {pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(2, 2, 0), pos3d(1.5, 0.5, 0)};
  // Mid-side nodes far from the edges change nothing.
  const pos3d eight[8] = {corners[0], pos3d(9, 9, 9),  corners[1], pos3d(-4, 0, 1),
                          corners[2], pos3d(0, 0, 50), corners[3], pos3d(1, 1, 1)};
  Quad q;
  jacobiDeterminant8nodes(eight, q.maxAbs, q.min, q.scaledMaxAbs, q.scaledMin);
  ExpectQuad(q, 1.0, -0.5, 4.0 / 3, -2.0 / 3);

  Quad v;
  jacobiDeterminant8nodes(Vector<pos3d>(eight, eight + 8), v.maxAbs, v.min, v.scaledMaxAbs,
                          v.scaledMin);
  ExpectQuad(v, 1.0, -0.5, 4.0 / 3, -2.0 / 3);
}

}  // namespace
