/*
 * Tests plane3d against hand-worked planes, distances, crossings and point sets, and then against
 * the least-squares fit at extreme scales and offsets. Three helpers do the checks. One compares
 * coefficients one by one, one demands the all-zero undefined plane, and one tests a point's
 * unsigned distance. Failure cases are kept in small tables of name and object, and the name goes
 * into SCOPED_TRACE so a failing entry can be identified. The last fitting test folds every fitted
 * double of thousands of generated clouds into one digest, so any change in a single output bit
 * shows up.
 */
#include "ziVuruv/spatial/plane3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/spatial/pointAverage.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Each of A, B, C and D is checked on its own, so a plane does not match its flipped twin.
// Raw-coefficient planes are compared as they are stored.
void ExpectPlane(const plane3d& pl, double a, double b, double c, double d, double tol = 1e-12) {
  const double* e = pl.equation();
  EXPECT_NEAR(e[0], a, tol);
  EXPECT_NEAR(e[1], b, tol);
  EXPECT_NEAR(e[2], c, tol);
  EXPECT_NEAR(e[3], d, tol);
}

// Besides defined() being false, all four values must be exactly zero, so a failed construction
// may not leave partial coefficients behind.
void ExpectUndefined(const plane3d& pl) {
  EXPECT_FALSE(pl.defined());
  const double* e = pl.equation();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i], 0.0);
}

// Uses the unsigned dist, so the plane's orientation does not matter. The default tolerance is an
// absolute 1e-9.
void ExpectOnPlane(const plane3d& pl, const pos3d& p, double tol = 1e-9) {
  EXPECT_NEAR(pl.dist(p), 0.0, tol) << p.x() << ", " << p.y() << ", " << p.z();
}

TEST(Plane3d, ThroughThreePointsByTheRightHandRule) {
  // The edges (1,0,0) and (0,1,0) have the cross product (0,0,1), and D = n·p1 = 5.
  const plane3d up(pos3d(0, 0, 5), pos3d(1, 0, 5), pos3d(0, 1, 5));
  ExpectPlane(up, 0, 0, 1, 5);
  // Swapping p2 and p3 reverses the cross product, which gives (0,0,-1) and D = -5.
  ExpectPlane(plane3d(pos3d(0, 0, 5), pos3d(0, 1, 5), pos3d(1, 0, 5)), 0, 0, -1, -5);
  const plane3d slanted(pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(0, 0, 1));
  // The edges (-1,1,0) and (-1,0,1) give (1,1,1), which normalises to r each. D = r·1 = r.
  const double r = 1 / std::sqrt(3.0);
  ExpectPlane(slanted, r, r, r, r);
  EXPECT_TRUE(slanted.defined());
}

TEST(Plane3d, NearlyCollinearPointsGiveAUnitNormal) {
  // The corner sines are about 5e-7, 2.5e-7 and 2.5e-7: the points pass as
  // not collinear though the first cross product is shorter than the accuracy.
  const plane3d pl(pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(2, 5e-7, 0));
  ASSERT_TRUE(pl.defined());
  EXPECT_NEAR(pl.normal().length(), 1.0, 1e-12);
  // The short cross product (0,0,5e-7) is scaled up to (0,0,1). D is 0 because the first point is
  // the origin.
  ExpectPlane(pl, 0, 0, 1, 0);
}

TEST(Plane3d, FailedConstructionsAreUndefined) {
  struct Case {
    const char* name;
    plane3d pl;
  };
  // With an accuracy of 1e-6, the 9e-7 gap is too short. For the 1e-7 offset, the smallest corner
  // sine is about 5e-8, and ten times that is still below 1e-6. The octahedron's scatter has three
  // equal eigenvalues, and the collinear cloud has two zero ones.
  const Case cases[] = {
      {"default", plane3d()},
      {"coincident points", plane3d(pos3d(1, 1, 1), pos3d(1, 1, 1), pos3d(2, 0, 0))},
      {"points closer than the accuracy",
       plane3d(pos3d(0, 0, 0), pos3d(9e-7, 0, 0), pos3d(0, 1, 0))},
      {"collinear points", plane3d(pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(3, 3, 3))},
      {"nearly collinear points", plane3d(pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(2, 1e-7, 0))},
      {"NaN corner", plane3d(pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(kNaN, 1, 0))},
      {"infinite corner", plane3d(pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(kInf, 1, 0))},
      {"zero normal", plane3d(pos3d(1, 2, 3), vec3d(0, 0, 0))},
      {"normal shorter than the accuracy", plane3d(pos3d(1, 2, 3), vec3d(0, 9e-7, 0))},
      {"NaN normal", plane3d(pos3d(1, 2, 3), vec3d(kNaN, 0, 1))},
      {"infinite normal", plane3d(pos3d(1, 2, 3), vec3d(kInf, 0, 0))},
      {"infinite point", plane3d(pos3d(kInf, 2, 3), vec3d(1, 0, 0))},
      {"two cloud points", plane3d(std::vector<pos3d>{pos3d(0, 0, 0), pos3d(1, 0, 0)})},
      {"coincident cloud",
       plane3d(std::vector<pos3d>{pos3d(2, 3, 4), pos3d(2, 3, 4), pos3d(2, 3, 4), pos3d(2, 3, 4)})},
      {"cloud with NaN", plane3d(std::vector<pos3d>{pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0),
                                                    pos3d(kNaN, 0, 0)})},
      {"cloud with an infinite point",
       plane3d(
           std::vector<pos3d>{pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(0, 0, kInf)})},
      {"collinear cloud",
       plane3d(std::vector<pos3d>{pos3d(1, 1, 1), pos3d(2, 2, 2), pos3d(4, 4, 4), pos3d(7, 7, 7)})},
      {"octahedron corners",
       plane3d(std::vector<pos3d>{pos3d(1, 0, 0), pos3d(-1, 0, 0), pos3d(0, 1, 0), pos3d(0, -1, 0),
                                  pos3d(0, 0, 1), pos3d(0, 0, -1)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectUndefined(c.pl);
  }
}

TEST(Plane3d, PointAndNormalAndRawCoefficients) {
  // The normal (0,0,-4) is normalised to (0,0,-1), and D = n·p = -3.
  ExpectPlane(plane3d(pos3d(1, 2, 3), vec3d(0, 0, -4)), 0, 0, -1, -3);
  // A normal of twice the accuracy is long enough, and scaled to unit length.
  ExpectPlane(plane3d(pos3d(0, 7, 0), vec3d(0, 2e-6, 0)), 0, 1, 0, 7);
  const double raw[4] = {0, 0, 2, 10};
  const plane3d pl(raw);
  ExpectPlane(pl, 0, 0, 2, 10);
  double out[4] = {};
  pl.equation(out);
  EXPECT_EQ(out[2], 2.0);
  EXPECT_EQ(out[3], 10.0);
  EXPECT_TRUE(pl.normal() == vec3d(0, 0, 2));
  EXPECT_EQ(pl.D(), 10.0);
  // Raw coefficients measure in the units of their normal.
  EXPECT_EQ(pl.dist(pos3d(0, 0, 0)), 10.0);
  const double tiny[4] = {0, 1e-300, 0, 0};
  // defined() only asks for some nonzero coefficient, so 1e-300 counts even though it is far below
  // the accuracy.
  EXPECT_TRUE(plane3d(tiny).defined());
}

TEST(Plane3d, DistanceSideProjectionAndMirror) {
  const plane3d pl(pos3d(0, 0, 2), vec3d(0, 0, 1));
  // The point lies at z = -1, which is |-1 - 2| = 3 below the plane z = 2.
  EXPECT_EQ(pl.dist(pos3d(5, 5, -1)), 3.0);
  EXPECT_EQ(pl.side(pos3d(5, 5, 3)), 1);
  EXPECT_EQ(pl.side(pos3d(5, 5, 1)), -1);
  EXPECT_EQ(pl.side(pos3d(5, 5, 2)), 0);
  // No tolerance on the side: a hair above is above.
  EXPECT_EQ(pl.side(pos3d(0, 0, std::nextafter(2.0, 3.0))), 1);
  // Negating flips the sign of A*x + B*y + C*z - D, so +1 becomes -1.
  EXPECT_EQ((-pl).side(pos3d(5, 5, 3)), -1);
  const pos3d foot = pl.project(pos3d(1, 2, 7));
  EXPECT_TRUE(foot.isEqual(pos3d(1, 2, 2)));
  // The point is 5 above z = 2, so its mirror image is 5 below, at z = -3.
  EXPECT_TRUE(pl.mirror(pos3d(1, 2, 7)).isEqual(pos3d(1, 2, -3)));
  EXPECT_TRUE(plane3d().mirror(pos3d(1, 2, 7)).isEqual(pos3d(1, 2, 7)));
}

TEST(Plane3d, PointLists) {
  // For the plane x = 0, the distances are 1, 3 and 0. Their mean is 4/3 and their largest is 3.
  const plane3d pl(pos3d(0, 0, 0), vec3d(1, 0, 0));
  std::vector<pos3d> points = {pos3d(1, 0, 0), pos3d(-3, 1, 1), pos3d(0, 5, 5)};
  EXPECT_DOUBLE_EQ(pl.distance(points), 4.0 / 3.0);
  EXPECT_DOUBLE_EQ(pl.maxDistance(points), 3.0);
  EXPECT_TRUE(pl.project(points));
  EXPECT_TRUE(points[1].isEqual(pos3d(0, 1, 1)));
  // After the first pass every point is already on the plane, so nothing moves and the result is
  // false.
  EXPECT_FALSE(pl.project(points));
  std::vector<pos3d> none;
  EXPECT_FALSE(pl.project(none));
  // An empty list gives 0 instead of dividing by a zero count.
  EXPECT_EQ(pl.distance(none), 0.0);
  EXPECT_EQ(pl.maxDistance(none), 0.0);
}

TEST(Plane3d, CrossingOfALine) {
  const plane3d pl(pos3d(0, 0, 1), vec3d(0, 0, 1));
  // The preset -7 shows that t is overwritten on success.
  double t = -7;
  ASSERT_TRUE(pl.intersect(line3d(pos3d(0, 0, 0), pos3d(0, 0, 4)), t));
  // The line rises from z = 0 to z = 4 and meets z = 1 a quarter of the way along, so t is a
  // fraction of end1 → end2.
  EXPECT_DOUBLE_EQ(t, 0.25);
  ASSERT_TRUE(pl.intersect(line3d(pos3d(3, 0, 3), pos3d(3, 0, 2)), t));
  // The line drops 1 per unit t from z = 3, so it reaches z = 1 at t = 2, past end2. The line is
  // unbounded.
  EXPECT_DOUBLE_EQ(t, 2.0);  // beyond the segment

  struct Case {
    const char* name;
    plane3d pl;
    line3d l;
  };
  // In the near-parallel case, the line rises only 9e-7 over a run of 5, which is within the
  // accuracy.
  const Case failures[] = {
      {"parallel", pl, line3d(pos3d(0, 0, 0), pos3d(5, 5, 0))},
      {"parallel within the accuracy", pl, line3d(pos3d(0, 0, 0), pos3d(5, 0, 9e-7))},
      {"undefined plane", plane3d(), line3d(pos3d(0, 0, 0), pos3d(0, 0, 1))},
      {"NaN line", pl, line3d(pos3d(0, 0, 0), pos3d(0, kNaN, 1))},
      {"infinite line", pl, line3d(pos3d(0, 0, -kInf), pos3d(0, 0, 1))},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.name);
    // 42 is a marker: on every failure t must keep its old value.
    double untouched = 42;
    EXPECT_FALSE(c.pl.intersect(c.l, untouched));
    EXPECT_EQ(untouched, 42);
  }
}

TEST(Plane3d, LineOfTwoPlanes) {
  const plane3d floor(pos3d(0, 0, 0), vec3d(0, 0, 1));
  const plane3d wall(pos3d(0, 0, 0), vec3d(1, 0, 0));
  line3d l;
  // N × M = (0,0,1) × (1,0,0) = (0,1,0), which is the expected direction from end1 to end2.
  ASSERT_TRUE(floor.intersect(wall, l));
  EXPECT_TRUE(l.end1().isEqual(pos3d(0, 0, 0)));
  EXPECT_TRUE(vec3d(l.end1(), l.end2()) == vec3d(0, 1, 0));

  // Two general planes: the line lies in both, with a unit direction.
  const plane3d a(pos3d(1, 2, 3), vec3d(1, 2, 2));
  const plane3d b(pos3d(-1, 0, 4), vec3d(0, 3, -4));
  ASSERT_TRUE(a.intersect(b, l));
  // A length of 1 means end2 is end1 plus the unit direction.
  EXPECT_NEAR(l.length(), 1.0, 1e-12);
  for (const plane3d& pl : {a, b}) {
    ExpectOnPlane(pl, l.end1());
    ExpectOnPlane(pl, l.end2());
  }
  line3d l2;
  ASSERT_TRUE(a.intersect2(b, l2));
  ExpectOnPlane(a, l2.end1());
  ExpectOnPlane(b, l2.end2());
  // Here * between two vec3d values is the cross product. intersect2 keeps N × M unnormalised, so
  // its length is the sine of the angle between the planes.
  EXPECT_TRUE(vec3d(l2.end1(), l2.end2()) == a.normal() * b.normal());
}

TEST(Plane3d, SecondMethodTakesTheDominantComponentLaterOnTies) {
  // N x M = (1, 1, 0)/sqrt(2): x and y tie, so x = 0 is chosen.
  const double s = 1 / std::sqrt(2.0);
  const double e1[4] = {0, 0, 1, 1};
  const double e2[4] = {s, -s, 0, 1};
  line3d l;
  ASSERT_TRUE(plane3d(e1).intersect2(plane3d(e2), l));
  EXPECT_EQ(l.end1().x(), 0.0);
  // With x fixed at 0, the first plane gives z = 1, and -s·y = 1 gives y = -√2.
  EXPECT_NEAR(l.end1().y(), -std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(l.end1().z(), 1.0, 1e-12);
}

TEST(Plane3d, LineOfTwoPlanesFailures) {
  const plane3d floor(pos3d(0, 0, 0), vec3d(0, 0, 1));
  // Planes at 5e-4 rad: the first method still finds the line, the second
  // sees every squared component of N x M below the accuracy.
  const double a = 5e-4;
  // N × M = (0, sin a, 0). Its squared y of about 2.5e-7 is below the accuracy 1e-6.
  const plane3d tilted(pos3d(0, 0, 0), vec3d(std::sin(a), 0, std::cos(a)));
  line3d l;
  EXPECT_TRUE(floor.intersect(tilted, l));
  const line3d sentinel(pos3d(1, 2, 3), pos3d(4, 5, 6));
  struct Case {
    const char* name;
    plane3d a, b;
    bool first, second;
  };
  const Case cases[] = {
      {"small angle", floor, tilted, true, false},
      {"parallel", floor, plane3d(pos3d(0, 0, 3), vec3d(0, 0, -1)), false, false},
      {"undefined", floor, plane3d(), false, false},
      {"perpendicular", floor, plane3d(pos3d(0, 0, 0), vec3d(1, 0, 0)), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies of the sentinel reveal any write made on a failed call.
    line3d out(sentinel);
    line3d out2(sentinel);
    EXPECT_EQ(c.a.intersect(c.b, out), c.first);
    EXPECT_EQ(c.a.intersect2(c.b, out2), c.second);
    if (!c.first) {
      EXPECT_TRUE(out == sentinel);
    }
    if (!c.second) {
      EXPECT_TRUE(out2 == sentinel);
    }
  }
  // The raw constructor keeps the NaN, and both intersection methods must refuse it without
  // writing.
  const double nan[4] = {kNaN, 0, 1, 0};
  line3d out(sentinel);
  EXPECT_FALSE(plane3d(nan).intersect(floor, out));
  EXPECT_FALSE(plane3d(nan).intersect2(floor, out));
  EXPECT_TRUE(out == sentinel);
}

TEST(Plane3d, PointsOnThePlane) {
  struct Case {
    const char* name;
    double e[4];
    pos3d one;
  };
  const Case cases[] = {
      {"C dominant", {0.36, 0.48, 0.8, 4}, pos3d(0, 0, 5)},
      {"B dominant", {0.6, -0.8, 0, 4}, pos3d(0, -5, 0)},
      {"A dominant", {-1, 0, 0, 2}, pos3d(-2, 0, 0)},
      {"A and B tie: A", {0.6, 0.6, 0.2, 3}, pos3d(5, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plane3d pl(c.e);
    pos3d p1, p2, p3, one;
    pl.ComputeThreePoints(p1, p2, p3);
    pl.ComputeOnePoint(one);
    EXPECT_TRUE(one.isEqual(c.one));
    // The first of the three points equals the one from ComputeOnePoint.
    EXPECT_TRUE(p1.isEqual(c.one));
    for (const pos3d& p : {p1, p2, p3}) ExpectOnPlane(pl, p);
    // The three-point constructor accepts them, so the points are not collinear.
    EXPECT_TRUE(plane3d(p1, p2, p3).defined());
  }
  // No coefficient squared above the accuracy: the outputs stay.
  const double small[4] = {1e-4, 0, 0, 1};
  pos3d p1(7, 7, 7), p2(8, 8, 8), p3(9, 9, 9);
  plane3d(small).ComputeThreePoints(p1, p2, p3);
  plane3d().ComputeOnePoint(p1);
  EXPECT_TRUE(p1.isEqual(pos3d(7, 7, 7)) && p2.isEqual(pos3d(8, 8, 8)) &&
              p3.isEqual(pos3d(9, 9, 9)));
}

TEST(Plane3d, ComparisonsAndOrientation) {
  const plane3d pl(pos3d(0, 0, 2), vec3d(0, 0, 1));
  // The values of D differ by 5e-7, which is under 1e-6. == therefore holds, and neither plane is
  // < the other.
  const plane3d same(pos3d(0, 0, 2 + 5e-7), vec3d(0, 0, 1));
  EXPECT_TRUE(pl == same);
  EXPECT_FALSE(pl != same);
  EXPECT_FALSE(pl == -pl);
  ExpectPlane(-pl, 0, 0, -1, -2);
  EXPECT_FALSE(pl < same);
  EXPECT_FALSE(same < pl);
  // A and B tie at 0, so C decides: -1 < 1.
  EXPECT_TRUE(-pl < pl);  // C decides: -1 < 1
  const double e1[4] = {0, 0, 1, 1};
  const double e2[4] = {0, 0, 1, 2};
  EXPECT_TRUE(plane3d(e1) < plane3d(e2));  // D decides
  EXPECT_FALSE(plane3d(e2) < plane3d(e1));
}

TEST(Plane3d, LeastSquaresReproducesAPlane) {
  // Points of the plane z = 2x - y + 1 on an irregular grid.
  std::vector<pos3d> points;
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 5; ++j) {
      const double x = i * 0.7 - 2;
      const double y = j * 1.3 + 0.1 * i;
      points.emplace_back(x, y, 2 * x - y + 1);
    }
  }
  const plane3d fit(points);
  ASSERT_TRUE(fit.defined());
  EXPECT_NEAR(fit.normal().length(), 1.0, 1e-12);
  // z = 2x - y + 1 can be written 2x - y - z = -1, with the normal (2,-1,-1) through (0,0,1). The
  // fit may come out in either orientation.
  const plane3d expected(pos3d(0, 0, 1), vec3d(2, -1, -1));
  EXPECT_TRUE(fit == expected || fit == -expected);
  EXPECT_LT(fit.maxDistance(points), 1e-9);
}

TEST(Plane3d, LeastSquaresThroughThreePointsPassesThroughThem) {
  // Three points fit with zero residual, so each must lie on the fitted plane.
  const std::vector<pos3d> points = {pos3d(1, 0, 0), pos3d(0, 2, 0), pos3d(0, 0, 3)};
  const plane3d fit(points);
  ASSERT_TRUE(fit.defined());
  for (const pos3d& p : points) ExpectOnPlane(fit, p);
}

TEST(Plane3d, LeastSquaresThroughThreeIntegerPointsPassesThroughThem) {
  // Rounding leaves det S of three points slightly negative, and the
  // bisection has no sign change to follow.
  std::vector<std::vector<pos3d>> triples = {
      {pos3d(-7, -8, 2), pos3d(1, 9, -5), pos3d(-10, -5, 6)}};
  unsigned state = 12345;
  const auto next = [&state] {
    state = state * 1103515245u + 12345u;
    // Gives integer coordinates from -10 to 10 from a fixed linear congruential sequence.
    return static_cast<double>(static_cast<int>((state >> 16) % 21) - 10);
  };
  while (triples.size() < 2000) {
    std::vector<pos3d> t;
    for (int i = 0; i < 3; ++i) t.emplace_back(next(), next(), next());
    // Triples that the three-point constructor rejects as degenerate are skipped.
    if (!plane3d(t[0], t[1], t[2]).defined()) continue;  // collinear
    triples.push_back(t);
  }
  for (const auto& t : triples) {
    SCOPED_TRACE(::testing::Message() << t[0].x() << " " << t[0].y() << " " << t[0].z() << ", "
                                      << t[1].x() << " " << t[1].y() << " " << t[1].z() << ", "
                                      << t[2].x() << " " << t[2].y() << " " << t[2].z());
    const plane3d fit(t);
    ASSERT_TRUE(fit.defined());
    // The tolerance is 3e-11.
    for (const pos3d& p : t) ExpectOnPlane(fit, p, 1e-12 * 30);
  }
}

TEST(Plane3d, LeastSquaresFindsTheSamePlaneAtAnyScale) {
  // A square grid with a centre point on the tilted plane z = 0.3x - 0.2y,
  // shrunk or grown and moved away from the origin.
  const vec3d n = vec3d(-0.3, 0.2, 1.0) * (1 / std::sqrt(1.13));
  struct Case {
    double size;
    double offset;
  };
  const Case cases[] = {{1e-6, 0}, {1e-4, 0}, {1e-3, 5},   {0.03, 0}, {1e-2, 100},
                        {1, 0},    {1, 1e6},  {1e3, -2e4}, {1e6, 0},  {1e9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << " offset " << c.offset);
    std::vector<pos3d> points;
    for (int i = -1; i <= 1; ++i) {
      for (int j = -1; j <= 1; ++j) {
        const double x = i * c.size, y = j * c.size * 0.7;
        points.emplace_back(x + c.offset, y - c.offset, 0.3 * x - 0.2 * y + c.offset);
      }
    }
    const plane3d fit(points);
    ASSERT_TRUE(fit.defined());
    // This checks that the fitted normal is parallel to n in either sense.
    EXPECT_NEAR(std::fabs(fit.normal() % n), 1.0, 1e-9);
    for (const pos3d& p : points) {
      // The bound scales with the cloud's size or offset. The 1e-300 floor keeps it positive.
      EXPECT_LT(fit.dist(p), 1e-9 * std::max({c.size, std::fabs(c.offset), 1e-300}));
    }
  }
}

TEST(Plane3d, LeastSquaresOfALongThinStrip) {
  // The scaled scatter's minors are tiny; the normal is still exact.
  const std::vector<pos3d> points = {pos3d(0, 0, 3), pos3d(1000, 0, 3), pos3d(1000, 0.1, 3),
                                     pos3d(0, 0.1, 3), pos3d(500, 0.05, 3)};
  const plane3d fit(points);
  ASSERT_TRUE(fit.defined());
  EXPECT_NEAR(std::fabs(fit.normal().z()), 1.0, 1e-12);
  EXPECT_LT(fit.maxDistance(points), 1e-9);
}

TEST(Plane3d, LeastSquaresOfANoisyFarAwayCloud) {
  // Far from the origin and wide: the polynomial's values are huge, and the
  // bisection still ends with the right normal.
  std::vector<pos3d> points;
  for (int i = 0; i < 200; ++i) {
    const double x = 1e5 + (i % 20) * 50.0;
    const double y = -3e5 + (i / 20) * 70.0;
    // The noise runs from -6e-3 to 6e-3, inside the 0.01 bound below.
    const double noise = ((i * 7919) % 13 - 6) * 1e-3;
    points.emplace_back(x, y, 4e5 + noise);
  }
  const plane3d fit(points);
  ASSERT_TRUE(fit.defined());
  EXPECT_NEAR(std::fabs(fit.normal().z()), 1.0, 1e-9);
  EXPECT_LT(fit.maxDistance(points), 0.01);
}

// The fitted doubles of thousands of clouds, bit for bit, folded into one
// digest that was taken from the first, plainly written version of the fit:
// a faster fit must find exactly the same planes. The clouds are built from
// raw generator bits so that no library's distribution code enters them:
// noisy planes of 3 to 700 points at many scales and offsets, small-integer
// clouds (ties, exact zeros), clouds too small or too large to square raw,
// collinear and evenly spread clouds, and shapeless ones.
TEST(Plane3d, LeastSquaresGivesTheSameDoublesAsTheFirstVersion) {
  std::uint64_t state = 0x5eed;
  const auto bits = [&state] {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  };
  // In [-1, 1).
  const auto unit = [&bits] { return static_cast<double>(bits() >> 11) * 0x1p-52 - 1.0; };
  // Integers from -3 to 3 give ties and exact zeros.
  const auto small = [&bits] { return static_cast<double>(static_cast<int>(bits() % 7) - 3); };
  // Three draws in this order (the order in which a call's arguments are
  // evaluated differs between compilers).
  const auto three = [](const auto& draw) {
    const double x = draw();
    const double y = draw();
    const double z = draw();
    return vec3d(x, y, z);
  };
  // Each double's bit pattern is folded byte by byte, xor then multiply. Even 0.0 and -0.0
  // therefore hash differently.
  std::uint64_t digest = 14695981039346656037u;
  const auto fold = [&digest](double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    for (int b = 0; b < 8; ++b) {
      digest ^= (u >> (8 * b)) & 0xffu;
      digest *= 1099511628211u;
    }
  };
  int defined = 0;
  const int kClouds = 3000;
  for (int c = 0; c < kClouds; ++c) {
    // Kind 0 is a noisy plane, 1 a large cloud of 300 to 699 points, 2 small integers, 3 the
    // 2^±500 scales, 4 collinear points or cube corners, and 5 shapeless points.
    const int kind = c % 6;
    const int n =
        kind == 1 ? 300 + static_cast<int>(bits() % 400) : 3 + static_cast<int>(bits() % 40);
    // Scales other than kind 3's run from 2^-20 to 2^20.
    const double scale = kind == 3 ? (c % 12 < 6 ? 0x1p-500 : 0x1p500)
                                   : std::ldexp(1.0, static_cast<int>(bits() % 41) - 20);
    const vec3d off = three(unit) * 1e3;
    const vec3d a = three(unit);
    const vec3d b = three(unit);
    // The normal is a × b, so the off-plane noise is perpendicular to the spans a and b.
    const vec3d normal = a * b;
    const double noise = kind == 0 ? 1e-3 * std::fabs(unit()) : 1e-6;
    std::vector<pos3d> points;
    for (int i = 0; i < n; ++i) {
      pos3d p;
      switch (kind) {
        case 2:
          p = pos3d() + three(small);
          break;
        case 4:  // collinear, or the corners of a cube (no preferred normal)
          p = c % 12 < 6 ? pos3d() + a * (unit() * scale)
                         : pos3d(i % 2 ? scale : -scale, i / 2 % 2 ? scale : -scale,
                                 i / 4 % 2 ? scale : -scale);
          break;
        case 5:
          p = pos3d() + three(unit) * scale;
          break;
        default: {
          const vec3d w = three(unit);
          p = pos3d() + (a * w.x() + b * w.y() + normal * (noise * w.z())) * scale;
        }
      }
      // Kind 3 is left unshifted so that the offset of up to about 1e3 does not swamp points at
      // the 2^-500 scale.
      points.push_back(kind == 3 ? p : p + off);
    }
    const plane3d fit(points);
    defined += fit.defined() ? 1 : 0;
    for (int k = 0; k < 4; ++k) fold(fit.equation()[k]);
  }
  // Both the defined and the undefined paths must occur for the digest to cover them.
  EXPECT_GT(defined, kClouds / 2);
  EXPECT_LT(defined, kClouds);
  EXPECT_EQ(digest, 15182910615108989660u);
}

TEST(Plane3d, AveragingAnEmptyRangeIsALogicError) {
  // The midpoint of (1,2,3) and (3,2,1) is (2,2,2). An empty list must throw std::logic_error with
  // this message.
  EXPECT_TRUE(
      ziVuruv_detail::averagePoint({pos3d(1, 2, 3), pos3d(3, 2, 1)}).isEqual(pos3d(2, 2, 2)));
  try {
    ziVuruv_detail::averagePoint({});
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "average on empty range is illegal");
  }
}

TEST(Plane3d, TurningByNothingKeepsThePlane) {
  // Every dominant coefficient, in both senses, and a raw non-unit normal.
  const double cases[][4] = {{0, 0, 1, 5},         {0, 0, -1, 5}, {0, 1, 0, -2},
                             {0, -1, 0, 3},        {1, 0, 0, 2},  {-1, 0, 0, 2},
                             {0.36, 0.48, 0.8, 1}, {0, 0, 2, 10}, {-0.6, 0, 0.8, 4}};
  for (const auto& e : cases) {
    SCOPED_TRACE(testing::Message() << e[0] << " " << e[1] << " " << e[2] << " " << e[3]);
    const double len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    // A turn by 0 still normalises, so {0,0,2,10} becomes (0,0,1,5).
    plane3d a(e);
    a.RotateWRTAxis(vec3d(1, 2, 3), 0.0);
    ExpectPlane(a, e[0] / len, e[1] / len, e[2] / len, e[3] / len, 1e-12);
    plane3d b(e);
    b.RotateWRTPointAxis(pos3d(4, -1, 2), vec3d(0, 0, 1), 0.0);
    ExpectPlane(b, e[0] / len, e[1] / len, e[2] / len, e[3] / len, 1e-12);
  }
}

TEST(Plane3d, TurningCarriesTheNormalAlong) {
  const double kHalfPi = 2 * std::atan(1.0);
  plane3d pl(pos3d(0, 0, 5), vec3d(0, 0, 1));
  // A quarter turn about the origin keeps D: the plane stays 5 from the origin.
  pl.RotateWRTAxis(vec3d(1, 0, 0), kHalfPi);  // (0, 0, 1) turns to (0, -1, 0)
  ExpectPlane(pl, 0, -1, 0, 5);
  pl.RotateWRTAxis(vec3d(0, 0, 1), kHalfPi);  // and on to (1, 0, 0)
  ExpectPlane(pl, 1, 0, 0, 5);

  plane3d about(pos3d(0, 0, 5), vec3d(0, 0, 1));
  about.RotateWRTPointAxis(pos3d(0, 0, 5), vec3d(1, 0, 0), kHalfPi);
  // The turn point (0,0,5) is on both the plane and the axis, so it stays put. With the new normal
  // (0,-1,0), D = n·p = 0.
  ExpectPlane(about, 0, -1, 0, 0);

  // A slanted plane turned a quarter about z: the normal turns with it.
  plane3d slanted(pos3d(1, 2, 3), vec3d(-2, 1, 2));
  // The normal (-2,1,2)/3 turned a quarter about z becomes (-1,-2,2)/3. The fixed point (1,2,3)
  // then gives D = (-1 - 4 + 6)/3 = 1/3.
  slanted.RotateWRTPointAxis(pos3d(1, 2, 3), vec3d(0, 0, 2), kHalfPi);
  ExpectPlane(slanted, -1.0 / 3, -2.0 / 3, 2.0 / 3, 1.0 / 3);

  plane3d undefined;
  undefined.RotateWRTAxis(vec3d(1, 0, 0), 1.0);
  // An undefined plane keeps all four values at zero when turned.
  ExpectUndefined(undefined);
}

}  // namespace
