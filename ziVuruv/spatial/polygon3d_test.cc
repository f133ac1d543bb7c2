/*
 * Checks polygon3d against hand-worked figures: the unit square at z = 5, an L of area 3 with one
 * reflex corner, and the same shapes moved by the motion from Tilt, so that no result can depend
 * on axis-aligned coordinates. Moved copies a polygon corner by corner in the same order, so
 * expected values are written in local coordinates and mapped by the same motion before they are
 * compared. Many output lists start with one dummy element and are checked for size plus one,
 * which shows that results are only appended and that failures add nothing. CoarsePoints replaces
 * the installed tolerance set only while the object lives, so it has to stay inside a block around
 * the calls that need it. The last cases pass empty, collinear, non-planar and non-finite corners
 * through every operation and check the documented failures.
 */
#include "ziVuruv/spatial/polygon3d.h"

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/List.h"
#include "kivra/Vector.h"
#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

// NaN and infinity give corners that no plane can hold; BadInput uses them to check that every
// operation returns instead of crashing or looping.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Each coordinate is compared on its own within tol, so the allowed gap is a box around (x, y, z),
// not a sphere; 1e-9 leaves room for rounding in the rotations.
void ExpectPoint(const pos3d& p, double x, double y, double z, double tol = 1e-9) {
  EXPECT_NEAR(p.x(), x, tol);
  EXPECT_NEAR(p.y(), y, tol);
  EXPECT_NEAR(p.z(), z, tol);
}

// Takes a braced list of corners as a std::vector, so the call always uses the std::vector
// constructor of polygon3d.
polygon3d Polygon(const std::vector<pos3d>& corners) { return polygon3d(corners); }

// The polygon with every corner mapped by t.
polygon3d Moved(const polygon3d& p, const trans3d& t) {
  // Starts from no corners and appends t * c for each corner in turn, so corner i of the result is
  // the image of corner i of p and index-based checks still line up.
  polygon3d out;
  for (const pos3d& c : p.corners()) out.push_back(t * c);
  return out;
}

// When the triangles tile the polygon without overlap, this sum equals polygon3d::area, so
// comparing the two detects both gaps and double coverage.
double TotalArea(const List<triangle3d>& list) {
  double sum = 0;
  for (const triangle3d& t : list) sum += t.area();
  return sum;
}

// A rigid motion that tilts the XY plane out of every coordinate plane.
trans3d Tilt() { return translate(vec3d(3, -2, 7)) * rotate(vec3d(1, 2, 0.5), 0.8); }

// The unit square in the plane z = 5, counter-clockwise seen from +z.
const std::vector<pos3d> kSquare = {pos3d(0, 0, 5), pos3d(1, 0, 5), pos3d(1, 1, 5), pos3d(0, 1, 5)};
// An L of area 3 in the XY plane, counter-clockwise.
const std::vector<pos3d> kEll = {pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(2, 1, 0),
                                 pos3d(1, 1, 0), pos3d(1, 2, 0), pos3d(0, 2, 0)};

// A tolerance set with a coarse point tolerance, installed for one test.
class CoarsePoints : public kvModelTolerances {
 public:
  // installDefault(this) makes this set the active tolerances until the destructor clears it with
  // nullptr; a second CoarsePoints alive at the same time would be cleared by whichever destructor
  // runs first.
  CoarsePoints() { installDefault(this); }
  ~CoarsePoints() { installDefault(nullptr); }
  bool isActive() const override { return true; }
  double angularTolerance() const override { return 0.0; }
  // 0.01 is ten times the 0.001 lift used in PlaneOfThePolygon, so that lifted corner counts as
  // lying on the plane while this object is alive.
  double pointTolerance() const override { return 0.01; }
};

TEST(Polygon3d, ConstructionAndAccess) {
  polygon3d empty;
  EXPECT_EQ(empty.size(), 0u);
  // No corner was enclosed, so the box was never initialised; bounding() does not give a
  // zero-sized box at the origin.
  EXPECT_FALSE(empty.bounding().initialised());

  const polygon3d fromVector(kSquare);
  Vector<pos3d> v(kSquare.begin(), kSquare.end());
  List<pos3d> l(kSquare.begin(), kSquare.end());
  EXPECT_TRUE(polygon3d(v) == fromVector);
  EXPECT_TRUE(polygon3d(l) == fromVector);
  polygon3d assigned;
  assigned = fromVector;
  EXPECT_TRUE(assigned == fromVector);

  polygon3d pushed;
  const double xyz[3] = {0, 0, 5};
  pushed.push_back(xyz);
  pushed.push_back(pos3d(1, 0, 5));
  pushed.push_back(pos3d(1, 1, 5));
  EXPECT_TRUE(pushed != fromVector);
  // The last corner is 0.5e-6 above the square's, and isEqual still treats the polygons as equal;
  // operator== is tolerant and does not compare coordinates exactly.
  pushed.push_back(pos3d(0, 1, 5 + 0.5e-6));
  EXPECT_TRUE(pushed == fromVector);
  // No cyclic shift is tried.
  EXPECT_TRUE(Polygon({kSquare[1], kSquare[2], kSquare[3], kSquare[0]}) != fromVector);

  // The output already holds one point, and corners(out) appends after it, so the square's four
  // corners are at indices 1 to 4, with (0, 1, 5) last.
  Vector<pos3d> out(1, pos3d(9, 9, 9));
  fromVector.corners(out);
  ASSERT_EQ(out.size(), 5u);
  ExpectPoint(out[4], 0, 1, 5);

  const polygon3d tri(triangle3d(pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(0, 0, 1)));
  ASSERT_EQ(tri.size(), 3u);
  ExpectPoint(tri.corners()[2], 0, 0, 1);

  const bbox3d box = polygon3d(kEll).bounding();
  ExpectPoint(box.p1(), 0, 0, 0);
  ExpectPoint(box.p2(), 2, 2, 0);

  pushed.clear();
  EXPECT_EQ(pushed.size(), 0u);
}

// At corner 0 of the counter-clockwise square, successor minus corner is (1, 0, 0) and predecessor
// minus corner is (0, 1, 0); their cross product is exactly (0, 0, 1), so exact equality is used.
TEST(Polygon3d, CornerNormals) {
  const polygon3d square(kSquare);
  double nx = 9, ny = 9, nz = 9;
  // Corner 0: (c1 - c0) x (c3 - c0).
  square.normal(0, nx, ny, nz);
  EXPECT_EQ(nx, 0.0);
  EXPECT_EQ(ny, 0.0);
  EXPECT_EQ(nz, 1.0);
  square.normal(3, nx, ny, nz);
  EXPECT_EQ(nz, 1.0);
  // Indices are clamped to the corners.
  square.normal(-4, nx, ny, nz);
  EXPECT_EQ(nz, 1.0);
  square.normal(17, nx, ny, nz);
  EXPECT_EQ(nz, 1.0);
  // The reflex corner of the L turns the other way.
  polygon3d(kEll).normal(3, nx, ny, nz);
  EXPECT_EQ(nz, -1.0);

  // With zero or one corner normal() returns early. With two corners, successor and predecessor
  // are the same corner, so the cross product of two equal vectors is zero at every clamped index.
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const polygon3d few(std::vector<pos3d>(kSquare.begin(), kSquare.begin() + n));
    for (int i = -1; i < 3; ++i) {
      nx = ny = nz = 9;
      few.normal(i, nx, ny, nz);
      EXPECT_EQ(nx, 0.0);
      EXPECT_EQ(ny, 0.0);
      EXPECT_EQ(nz, 0.0);
    }
  }
}

// The L's centre of area is the full 2 x 2 square minus its unit notch: (4 * 1 - 1 * 1.5) / 3 =
// 5/6 in x and in y. For the triangle, (3,0,0) x (0,3,3) = (0,-9,9), which has length 9 * sqrt(2),
// so the area is 4.5 * sqrt(2). The clockwise square has area 1 because only lengths of cross
// products are used.
TEST(Polygon3d, AreaAndCentreOfArea) {
  struct Case {
    const char* name;
    polygon3d polygon;
    double area;
    pos3d cog;
  };
  const trans3d tilt = Tilt();
  const Case cases[] = {
      {"square", polygon3d(kSquare), 1, pos3d(0.5, 0.5, 5)},
      {"square clockwise", Polygon({kSquare[3], kSquare[2], kSquare[1], kSquare[0]}), 1,
       pos3d(0.5, 0.5, 5)},
      {"L", polygon3d(kEll), 3, pos3d(5.0 / 6, 5.0 / 6, 0)},
      {"tilted L", Moved(polygon3d(kEll), tilt), 3, tilt * pos3d(5.0 / 6, 5.0 / 6, 0)},
      {"triangle", polygon3d(triangle3d(pos3d(0, 0, 0), pos3d(3, 0, 0), pos3d(0, 3, 3))),
       std::sqrt(2.0) * 4.5, pos3d(1, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.polygon.area(), c.area, 1e-12);
    double a = 0;
    pos3d g;
    c.polygon.area_cog(a, g);
    EXPECT_NEAR(a, c.area, 1e-12);
    ExpectPoint(g, c.cog.x(), c.cog.y(), c.cog.z());
  }
}

// With normal (0, 0, 1) and the square at z = 5, D is 5. Reversing the corners flips both the
// normal and the sign of D, so D follows the chosen normal's direction.
TEST(Polygon3d, PlaneOfThePolygon) {
  plane3d plane;
  ASSERT_TRUE(polygon3d(kSquare).isPlanar(plane));
  EXPECT_TRUE(plane.normal() == vec3d(0, 0, 1));
  EXPECT_NEAR(plane.D(), 5.0, 1e-12);

  ASSERT_TRUE(Polygon({kSquare[3], kSquare[2], kSquare[1], kSquare[0]}).isPlanar(plane));
  EXPECT_TRUE(plane.normal() == vec3d(0, 0, -1));
  EXPECT_NEAR(plane.D(), -5.0, 1e-12);

  const trans3d tilt = Tilt();
  ASSERT_TRUE(Moved(polygon3d(kEll), tilt).isPlanar(plane));
  // Only the direction is checked: which of the two normals isPlanar picks depends on which corner
  // has the longest cross product.
  EXPECT_TRUE(plane.normal().isParallel(transform(tilt, vec3d(0, 0, 1))));

  // A corner lifted by more than the point tolerance; the plane is written.
  std::vector<pos3d> lifted = kSquare;
  // isPlanar constructs the plane from the longest corner cross product before it tests the
  // corners, so the plane is defined even though the lifted corner makes the answer false.
  lifted[2] = pos3d(1, 1, 5.001);
  plane = plane3d();
  EXPECT_FALSE(polygon3d(lifted).isPlanar(plane));
  EXPECT_TRUE(plane.defined());
  {
    // Within a coarser point tolerance it counts as planar.
    CoarsePoints coarse;
    EXPECT_TRUE(polygon3d(lifted).isPlanar(plane));
  }
}

// For the counter-clockwise square the normal is already +z, so u x z is zero and no rotation is
// added: toXY keeps its axes and only shifts by -5 so corner 0 lands at z = 0.
TEST(Polygon3d, RotationIntoTheXYPlane) {
  // Counter-clockwise: the normal is +z already, so only a translation.
  polygon2d flat;
  trans3d toXY;
  ASSERT_TRUE(polygon3d(kSquare).rotateToXYPlane(flat, toXY));
  EXPECT_TRUE(toXY.x_vec() == vec3d(1, 0, 0));
  EXPECT_TRUE(toXY.z_vec() == vec3d(0, 0, 1));
  EXPECT_TRUE(toXY.origo_vec() == vec3d(0, 0, -5));
  ASSERT_EQ(flat.size(), 4u);
  EXPECT_EQ(flat[2].x(), 1.0);
  EXPECT_EQ(flat[2].y(), 1.0);

  // Clockwise: the normal is -z; nothing turns, the square still moves down.
  polygon2d flatCw;
  trans3d toXYCw;
  // For the clockwise square the normal is -z, and (0,0,-1) x (0,0,1) is also zero, so again
  // nothing turns; flat corners keep their x and y, and flatCw[0] is kSquare[3], which is (0, 1).
  ASSERT_TRUE(
      Polygon({kSquare[3], kSquare[2], kSquare[1], kSquare[0]}).rotateToXYPlane(flatCw, toXYCw));
  EXPECT_TRUE(toXYCw.x_vec() == vec3d(1, 0, 0));
  EXPECT_TRUE(toXYCw.origo_vec() == vec3d(0, 0, -5));
  EXPECT_EQ(flatCw[0].x(), 0.0);
  EXPECT_EQ(flatCw[0].y(), 1.0);

  // A tilted polygon lands flat with its shape: corner 0 at z = 0, edge
  // lengths kept.
  const polygon3d tilted = Moved(polygon3d(kEll), Tilt());
  polygon2d flatTilted;
  trans3d toXYTilted;
  ASSERT_TRUE(tilted.rotateToXYPlane(flatTilted, toXYTilted));
  ASSERT_EQ(flatTilted.size(), 6u);
  // Every moved corner must have z = 0, and each plane edge must keep its spatial length; a
  // mirrored or scaled motion would break the lengths or the area of 3 checked below.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR((toXYTilted * tilted.corners()[i]).z(), 0.0, 1e-12);
    const pos2d a = flatTilted[i];
    const pos2d b = flatTilted[i + 1];
    EXPECT_NEAR(std::hypot(b.x() - a.x(), b.y() - a.y()),
                tilted.corners()[i].dist(tilted.corners()[(i + 1) % 6]), 1e-12);
  }
  EXPECT_NEAR(flatTilted.area(), 3.0, 1e-12);
}

// Each point is given in the L's own coordinates and mapped by the same tilt, so within must undo
// the tilt to answer correctly. The point 1e-3 above the plane fails the isZero test on its turned
// z, while 1e-7 above passes it.
TEST(Polygon3d, PointContainment) {
  const trans3d tilt = Tilt();
  const polygon3d ell = Moved(polygon3d(kEll), tilt);
  struct Case {
    const char* name;
    pos3d local;
    bool boundary;
    bool inside;
  };
  const Case cases[] = {
      {"inside", pos3d(0.5, 1.5, 0), false, true},
      {"in the notch of the L", pos3d(1.5, 1.5, 0), true, false},
      {"on an edge, boundary counted", pos3d(1, 1.5, 0), true, true},
      {"on an edge, boundary not counted", pos3d(1, 1.5, 0), false, false},
      {"above the plane", pos3d(0.5, 0.5, 1e-3), true, false},
      {"off the plane by less than the accuracy", pos3d(0.5, 0.5, 1e-7), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ell.within(tilt * c.local, c.boundary), c.inside);
  }
}

// An ear clipping of n corners gives n - 2 triangles: 2 for the square, 4 for the hexagon and the
// L, 1 for the triangle.
TEST(Polygon3d, EarClipping) {
  struct Case {
    const char* name;
    polygon3d polygon;
    size_t triangles;
  };
  const trans3d tilt = Tilt();
  std::vector<pos3d> hexagon;
  for (int k = 0; k < 6; ++k)
    hexagon.push_back(pos3d(std::cos(k * 1.0471975511965976), std::sin(k * 1.0471975511965976), 0));
  const std::vector<pos3d> ellCw(kEll.rbegin(), kEll.rend());
  const Case cases[] = {
      {"square", polygon3d(kSquare), 2},
      {"convex hexagon, tilted", Moved(polygon3d(hexagon), tilt), 4},
      {"L", polygon3d(kEll), 4},
      {"tilted L", Moved(polygon3d(kEll), tilt), 4},
      {"tilted L, clockwise", Moved(polygon3d(ellCw), tilt), 4},
      {"L standing upright", Moved(polygon3d(kEll), rotate(vec3d(1, 0, 0), 1.5707963267948966)), 4},
      {"triangle", polygon3d(triangle3d(pos3d(0, 0, 0), pos3d(3, 0, 0), pos3d(0, 3, 3))), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plane3d plane;
    ASSERT_TRUE(c.polygon.isPlanar(plane));
    // The dummy triangle is removed after the call, so only the appended triangles are checked for
    // total area, lying on the plane, lying in the polygon, and winding.
    List<triangle3d> out(1, triangle3d());  // appended after what is there
    ASSERT_TRUE(c.polygon.triangulateEarClipping(out));
    ASSERT_EQ(out.size(), c.triangles + 1);
    out.pop_front();
    EXPECT_NEAR(TotalArea(out), c.polygon.area(), 1e-9);
    for (const triangle3d& t : out) {
      for (unsigned int k = 0; k < 3; ++k) {
        EXPECT_LT(plane.dist(t[k]), 1e-9);
        // Triangle corners are polygon corners and lie on its boundary, so boundary points have to
        // be counted.
        EXPECT_TRUE(c.polygon.within(t[k], true));
      }
      // Every triangle keeps the winding of the polygon.
      EXPECT_GT(t.normal() % plane.normal(), 0.0);
    }
    // triangulate writes into a fresh list and must give the same count as triangulateEarClipping.
    List<triangle3d> same;
    EXPECT_TRUE(c.polygon.triangulate(same));
    EXPECT_EQ(same.size(), c.triangles);
  }
}

// A polygon given closed, its first corner repeated at the end, is
// triangulated as if given open: the repeat makes no corner and no triangle.
TEST(Polygon3d, EarClippingOfAPolygonGivenClosed) {
  struct Case {
    const char* name;
    polygon3d closed;
    polygon3d open;
  };
  std::vector<pos3d> ell = kEll;
  for (pos3d& c : ell) c = pos3d(c.x(), c.y(), 2.0);
  std::vector<pos3d> ellClosed = ell;
  ellClosed.push_back(ell.front());
  std::vector<pos3d> star;
  for (int k = 0; k < 10; ++k) {
    // Ten corners with radii alternating between 1 and 0.45 form a star with five reflex corners,
    // so ears must be chosen with care rather than fanned from one corner.
    const double r = k % 2 == 0 ? 1.0 : 0.45;
    star.push_back(pos3d(r * std::cos(0.3 + k * 0.6283185307179586),
                         r * std::sin(0.3 + k * 0.6283185307179586), 0));
  }
  std::vector<pos3d> starClosed = star;
  starClosed.push_back(star.front());
  // Corners 1 and 3 are each given twice and corner 0 closes the ring; the expected result is
  // still the open square's two triangles.
  std::vector<pos3d> squareTwice = {kSquare[0], kSquare[1], kSquare[1], kSquare[2], kSquare[3],
                                    kSquare[3], kSquare[0]};
  const Case cases[] = {
      {"L in the plane z = 2", polygon3d(ellClosed), polygon3d(ell)},
      {"tilted star", Moved(polygon3d(starClosed), Tilt()), Moved(polygon3d(star), Tilt())},
      {"square with corners twice", polygon3d(squareTwice), polygon3d(kSquare)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List<triangle3d> want;
    ASSERT_TRUE(c.open.triangulateEarClipping(want));
    List<triangle3d> got;
    ASSERT_TRUE(c.closed.triangulateEarClipping(got));
    ASSERT_EQ(got.size(), want.size());
    EXPECT_NEAR(TotalArea(got), c.open.area(), 1e-9);
    auto w = want.begin();
    for (const triangle3d& t : got) {
      // An area above 1e-3 rules out the degenerate triangle a repeated corner would otherwise
      // produce.
      EXPECT_GT(t.area(), 1e-3);
      // Corner for corner and in the same order as the open polygon's triangles, so the repeats
      // are dropped without changing the clipping.
      for (unsigned int k = 0; k < 3; ++k) ExpectPoint(t[k], (*w)[k].x(), (*w)[k].y(), (*w)[k].z());
      ++w;
    }
  }
}

// The triangulation is the plane polygon's, turned back: step by step through
// rotateToXYPlane, polygon2d's ear clipping and the inverse motion, the same
// triangles come out, bit for bit, in the same order.
TEST(Polygon3d, EarClippingIsThePlanePolygonsTurnedBack) {
  // The fixed seed makes the 300 random polygons the same on every run, so a failure can be
  // reproduced by its round number.
  std::mt19937 rng(3u);
  std::uniform_int_distribution<int> size(3, 300);
  std::uniform_real_distribution<double> radius(0.2, 1.0);
  std::uniform_real_distribution<double> axis(-1.0, 1.0);
  int succeeded = 0;
  for (int round = 0; round < 300; ++round) {
    const int n = size(rng);
    std::vector<pos3d> corners;
    for (int k = 0; k < n; ++k) {
      const double a = 6.283185307179586 * k / n;
      // Every third round alternates radii 1 and 0.6 to make a star; the others use random radii.
      // Corner angles always increase, so the ring never crosses itself.
      const double r = round % 3 == 0 ? (k % 2 == 0 ? 1.0 : 0.6) : radius(rng);
      corners.push_back(pos3d(r * std::cos(a), r * std::sin(a), 0));
    }
    // One round in four repeats the first corner at the end, as in
    // EarClippingOfAPolygonGivenClosed.
    if (round % 4 == 1) corners.push_back(corners.front());  // given closed
    const trans3d placement =
        translate(vec3d(3, -2, 7)) * rotate(vec3d(axis(rng), axis(rng), axis(rng)), axis(rng) * 3);
    const polygon3d polygon = Moved(polygon3d(corners), placement);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " corners");
    List<triangle3d> want;
    polygon2d flat;
    trans3d toXY;
    bool ok = polygon.rotateToXYPlane(flat, toXY);
    List<triangle3d> flatTriangles;
    ok = ok && flat.triangulateEarClipping(flatTriangles);
    if (ok) {
      trans3d back(toXY);
      back.invert();
      for (const triangle3d& t : flatTriangles)
        want.push_back(triangle3d(back * t[0], back * t[1], back * t[2]));
    }
    List<triangle3d> got;
    // Both paths must either succeed or fail together; on failure, want stays empty and got must
    // stay empty too.
    ASSERT_EQ(polygon.triangulateEarClipping(got), ok);
    succeeded += ok;
    ASSERT_EQ(got.size(), want.size());
    auto w = want.begin();
    for (const triangle3d& t : got) {
      for (unsigned int k = 0; k < 3; ++k) {
        // Exact equality holds only because both paths apply the same toXY, the same clipping and
        // the same inverse to the same numbers.
        EXPECT_EQ(t[k].x(), (*w)[k].x());
        EXPECT_EQ(t[k].y(), (*w)[k].y());
        EXPECT_EQ(t[k].z(), (*w)[k].z());
      }
      ++w;
    }
  }
  // More than 200 successes ensures the bit-for-bit check actually compared triangles and was not
  // passed by failing both paths.
  EXPECT_GT(succeeded, 200);
}

// In the first bow-tie, edge (1,0)-(0,1) and edge (1,1)-(0,0) meet at (0.5, 0.5), halfway along
// both, well away from any end.
TEST(Polygon3d, SelfIntersection) {
  EXPECT_TRUE(
      Polygon({pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(1, 1, 0)}).self_intersects());
  EXPECT_TRUE(
      Moved(Polygon({pos3d(0, 0, 0), pos3d(2, 2, 0), pos3d(2, 0, 0), pos3d(0, 2, 0)}), Tilt())
          .self_intersects());
  EXPECT_FALSE(polygon3d(kSquare).self_intersects());
  EXPECT_FALSE(polygon3d(kEll).self_intersects());
  // Edges that only meet at a corner, and a skew ring whose edges pass each
  // other without meeting, do not count.
  EXPECT_FALSE(Polygon({pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(1, 1, 0), pos3d(2, 2, 0),
                        pos3d(0, 2, 0), pos3d(1, 1, 0)})
                   .self_intersects());
  // The last corner is raised to z = 1, so the edges that would cross when viewed from above pass
  // each other at different heights.
  EXPECT_FALSE(
      Polygon({pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(1, 1, 1)}).self_intersects());
}

TEST(Polygon3d, SelfIntersectionNearACornerOfLongEdges) {
  // The fourth edge crosses the first 0.0005 below its own start: a parameter
  // of 5e-7 along a 1000-unit edge, but a distance far above the accuracy.
  EXPECT_TRUE(Polygon({pos3d(0, 0, 0), pos3d(1000, 0, 0), pos3d(1000, 1000, 0),
                       pos3d(500, 0.0005, 0), pos3d(500, -1000, 0), pos3d(0, -1000, 0)})
                  .self_intersects());
  // Stopping 0.0005 short of the first edge is no crossing.
  EXPECT_FALSE(Polygon({pos3d(0, 0, 0), pos3d(1000, 0, 0), pos3d(1000, 1000, 0),
                        pos3d(500, 0.0005, 0), pos3d(500, 1000, 0), pos3d(0, 1000, 0)})
                   .self_intersects());
}

// The vertical line through (0.25, 0.5) meets the plane z = 5 at (0.25, 0.5, 5); a line parallel
// to the plane gives 0 and leaves p as it was.
TEST(Polygon3d, CrossingWithThePlane) {
  pos3d p(9, 9, 9);
  const line3d vertical(pos3d(0.25, 0.5, 0), pos3d(0.25, 0.5, 1));
  EXPECT_EQ(polygon3d(kSquare).intersect(vertical, p), 1);
  ExpectPoint(p, 0.25, 0.5, 5);
  // Outside the polygon still crosses its plane.
  EXPECT_EQ(polygon3d(kSquare).intersect(line3d(pos3d(7, 7, 0), pos3d(7, 7, 1)), p), 1);
  ExpectPoint(p, 7, 7, 5);

  p = pos3d(9, 9, 9);
  EXPECT_EQ(polygon3d(kSquare).intersect(line3d(pos3d(0, 0, 1), pos3d(1, 0, 1)), p), 0);
  ExpectPoint(p, 9, 9, 9);

  // Collinear first corners and exact duplicates do not hide the plane.
  const polygon3d collinearStart = Polygon({pos3d(0, 0, 5), pos3d(0, 0, 5), pos3d(0.5, 0, 5),
                                            pos3d(1, 0, 5), pos3d(1, 1, 5), pos3d(0, 1, 5)});
  // The exact duplicate is dropped, leaving (0,0,5), (0.5,0,5), (1,0,5), ...; the third kept
  // corner is collinear with the first two, so the loop moves on to (1,1,5), and that one spans
  // the plane.
  EXPECT_EQ(collinearStart.intersect(vertical, p), 1);
  ExpectPoint(p, 0.25, 0.5, 5);

  // No plane: too few distinct corners, or all on one line.
  EXPECT_EQ(Polygon({pos3d(0, 0, 0), pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 0, 0)})
                .intersect(vertical, p),
            0);
  EXPECT_EQ(Polygon({pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(2, 0, 0), pos3d(3, 0, 0)})
                .intersect(vertical, p),
            0);
}

// Every case runs once as given and once tilted. A stretch is appended only when an inside run is
// closed by a later crossing. So "ending inside" and "wholly inside" give nothing, and "off the
// plane" is refused because the line's ends are not on the square's plane.
TEST(Polygon3d, StretchesOfALineInside) {
  struct Case {
    const char* name;
    std::vector<pos3d> corners;
    line3d line;
    std::vector<line3d> pieces;
  };
  const std::vector<pos3d> u = {pos3d(0, 0, 0), pos3d(3, 0, 0), pos3d(3, 3, 0), pos3d(2, 3, 0),
                                pos3d(2, 1, 0), pos3d(1, 1, 0), pos3d(1, 3, 0), pos3d(0, 3, 0)};
  const std::vector<pos3d> square = {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0),
                                     pos3d(0, 1, 0)};
  const Case cases[] = {
      {"across",
       square,
       line3d(pos3d(-1, 0.5, 0), pos3d(2, 0.5, 0)),
       {line3d(pos3d(0, 0.5, 0), pos3d(1, 0.5, 0))}},
      {"starting inside",
       square,
       line3d(pos3d(0.5, 0.5, 0), pos3d(0.5, 3, 0)),
       {line3d(pos3d(0.5, 0.5, 0), pos3d(0.5, 1, 0))}},
      {"ending inside", square, line3d(pos3d(-1, 0.5, 0), pos3d(0.5, 0.5, 0)), {}},
      {"wholly inside", square, line3d(pos3d(0.25, 0.5, 0), pos3d(0.75, 0.5, 0)), {}},
      {"missing", square, line3d(pos3d(-1, 2, 0), pos3d(2, 2, 0)), {}},
      {"off the plane", square, line3d(pos3d(-1, 0.5, 1), pos3d(2, 0.5, 1)), {}},
      {"through both legs of a U",
       u,
       line3d(pos3d(-1, 2, 0), pos3d(4, 2, 0)),
       {line3d(pos3d(0, 2, 0), pos3d(1, 2, 0)), line3d(pos3d(2, 2, 0), pos3d(3, 2, 0))}},
  };
  const trans3d tilt = Tilt();
  for (const Case& c : cases) {
    for (const bool tilted : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (tilted ? ", tilted" : ""));
      const trans3d t = tilted ? tilt : trans3d();
      const polygon3d polygon = Moved(polygon3d(c.corners), t);
      // The dummy line is removed after the call; the return value must be true exactly when at
      // least one stretch was appended.
      List<line3d> pieces(1, line3d());
      EXPECT_EQ(polygon.intersect(line3d(t * c.line.end1(), t * c.line.end2()), pieces),
                !c.pieces.empty());
      ASSERT_EQ(pieces.size(), c.pieces.size() + 1);
      pieces.pop_front();
      auto it = pieces.begin();
      for (const line3d& expected : c.pieces) {
        const pos3d a = t * expected.end1();
        const pos3d b = t * expected.end2();
        ExpectPoint(it->end1(), a.x(), a.y(), a.z());
        ExpectPoint(it->end2(), b.x(), b.y(), b.z());
        ++it;
      }
    }
  }
}

// The edges touch y = 0 only at their ends: (0,0), (2,0) and (4,0) are each hit twice, 6 hits in
// all, at least kMinCornerHits. All counts tie, so the first corner in the map's order is kept;
// here that is (0,0,0). In intersect, the second search returns that same corner at the same
// position along the line, so the loop stops and appends nothing.
TEST(Polygon3d, LineAlongCornersEnds) {
  // The line y = 0 touches the zigzag at three corners and crosses no edge
  // inside: the crossing search falls back to the most-hit corner, which is
  // the same corner however far the search has got.
  const polygon3d zigzag = Polygon({pos3d(0, 0, 0), pos3d(1, 1, 0), pos3d(2, 0, 0), pos3d(3, 1, 0),
                                    pos3d(4, 0, 0), pos3d(4, -1, 0), pos3d(0, -1, 0)});
  const line3d l(pos3d(-1, 0, 0), pos3d(5, 0, 0));
  pos3d p;
  ASSERT_TRUE(zigzag.intersectLine(l, p));
  ExpectPoint(p, 0, 0, 0);
  ASSERT_TRUE(zigzag.intersectLine(line3d(p, l.end2()), p));
  ExpectPoint(p, 0, 0, 0);
  List<line3d> pieces;
  EXPECT_FALSE(zigzag.intersect(l, pieces));
  EXPECT_TRUE(pieces.empty());
}

// From (-1, 0.5) the edge x = 0 is crossed a quarter of the way along and x = 1 halfway, so the
// nearer one wins. A crossing exactly at end1 is skipped, so starting on x = 0 gives x = 1, and
// starting on x = 1 finds nothing.
TEST(Polygon3d, NextBoundaryCrossing) {
  const polygon3d square(kSquare);
  pos3d p(9, 9, 9);
  // The nearest crossing after end1, not the one at end1 itself.
  ASSERT_TRUE(square.intersectLine(line3d(pos3d(-1, 0.5, 5), pos3d(3, 0.5, 5)), p));
  ExpectPoint(p, 0, 0.5, 5);
  ASSERT_TRUE(square.intersectLine(line3d(pos3d(0, 0.5, 5), pos3d(3, 0.5, 5)), p));
  ExpectPoint(p, 1, 0.5, 5);
  p = pos3d(9, 9, 9);
  EXPECT_FALSE(square.intersectLine(line3d(pos3d(1, 0.5, 5), pos3d(3, 0.5, 5)), p));
  EXPECT_FALSE(square.intersectLine(line3d(pos3d(2, 0.5, 5), pos3d(3, 0.5, 5)), p));
  ExpectPoint(p, 9, 9, 9);
}

// The squares [0,2]^2 and [1,3]^2 share the unit square [1,2]^2, of area 1; each placement moves
// both squares the same way, so the shared region moves with them.
TEST(Polygon3d, CoplanarIntersection) {
  const trans3d tilt = Tilt();
  const std::vector<pos3d> a = {pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(2, 2, 0), pos3d(0, 2, 0)};
  const std::vector<pos3d> b = {pos3d(1, 1, 0), pos3d(3, 1, 0), pos3d(3, 3, 0), pos3d(1, 3, 0)};
  const std::vector<pos3d> common = {pos3d(2, 1, 0), pos3d(2, 2, 0), pos3d(1, 2, 0),
                                     pos3d(1, 1, 0)};
  struct Case {
    const char* name;
    trans3d placement;
  };
  const Case cases[] = {
      {"in the XY plane", trans3d()},
      {"standing in the XZ plane", rotate(vec3d(1, 0, 0), 1.5707963267948966)},
      {"standing in the YZ plane", rotate(vec3d(0, 1, 0), 1.5707963267948966)},
      {"tilted", tilt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const polygon3d pa = Moved(polygon3d(a), c.placement);
    const polygon3d pb = Moved(polygon3d(b), c.placement);
    List<polygon3d> out(1, polygon3d());
    ASSERT_TRUE(pa.intersect(pb, out));
    ASSERT_EQ(out.size(), 2u);
    const polygon3d& region = out.back();
    EXPECT_NEAR(region.area(), 1.0, 1e-9);
    ASSERT_EQ(region.size(), 4u);
    // The common square, corner for corner (from some start, either way round).
    int matched = 0;
    for (const pos3d& expected : common) {
      // Each expected corner should equal exactly one region corner, so 4 matches means all four
      // corners were found in whatever start and direction the region uses.
      for (const pos3d& got : region.corners()) matched += got.isEqual(c.placement * expected);
    }
    EXPECT_EQ(matched, 4);

    plane3d plane;
    ASSERT_TRUE(pa.isPlanar(plane));
    List<polygon3d> viaPlane;
    // Passing pa's own plane must give the same region; operator== compares corners in order, so
    // both calls must produce the same start and direction too.
    ASSERT_TRUE(pa.intersect(pb, plane, viaPlane));
    ASSERT_EQ(viaPlane.size(), 1u);
    EXPECT_TRUE(viaPlane.front() == region);
  }

  List<polygon3d> out;
  // Disjoint squares.
  EXPECT_FALSE(polygon3d(a).intersect(Moved(polygon3d(a), translate(vec3d(5, 0, 0))), out));
  // The other polygon off this one's plane.
  EXPECT_FALSE(polygon3d(a).intersect(Moved(polygon3d(b), translate(vec3d(0, 0, 1))), out));
  // This polygon has no plane.
  EXPECT_FALSE(
      Polygon({pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(2, 0, 0)}).intersect(polygon3d(b), out));
  // An undefined plane.
  EXPECT_FALSE(polygon3d(a).intersect(polygon3d(b), plane3d(), out));
  // None of the four refused cases added a region, so the shared list is still empty.
  EXPECT_TRUE(out.empty());
}

// The expected first corners show which coordinate polygon2d drops. A z-dominant normal keeps (x,
// y) = (1, 2), x-dominant keeps (y, z) = (2, 3), and y-dominant keeps (x, z) = (1, 3). On the
// ties, the later of the tied axes is dropped.
TEST(Polygon3d, PlanePolygonOnACoordinatePlane) {
  const polygon3d q = Polygon({pos3d(1, 2, 3), pos3d(4, 5, 6), pos3d(7, 8, 10)});
  struct Case {
    const char* name;
    vec3d normal;
    double u0, v0;
  };
  const Case cases[] = {
      {"z dominant", vec3d(0, 0, 1), 1, 2},           {"x dominant", vec3d(-3, 1, 2), 2, 3},
      {"y dominant", vec3d(1, -3, 2), 1, 3},          {"tie between x and y", vec3d(1, 1, 0), 1, 3},
      {"tie between y and z", vec3d(0, 1, -1), 1, 2}, {"tie of all three", vec3d(1, 1, 1), 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plane3d pl(pos3d(1, 2, 3), c.normal);
    const polygon2d flat(pl, q, false);
    ASSERT_EQ(flat.size(), 3u);
    EXPECT_EQ(flat[0].x(), c.u0);
    EXPECT_EQ(flat[0].y(), c.v0);
    // Lifting back lands on the plane, above or below the vertex.
    polygon3d lifted(std::vector<pos3d>{pos3d(0, 0, 0)});
    flat.project(pl, lifted, false);
    ASSERT_EQ(lifted.size(), 4u);
    ExpectPoint(lifted.corners()[1], 1, 2, 3);
    for (size_t i = 1; i < 4; ++i) EXPECT_LT(pl.dist(lifted.corners()[i]), 1e-12);

    polygon3d untouched;
    // With the last argument true, or with an undefined plane, nothing is appended and the polygon
    // stays empty.
    flat.project(pl, untouched, true);
    EXPECT_EQ(untouched.size(), 0u);
    flat.project(plane3d(), untouched, false);
    EXPECT_EQ(untouched.size(), 0u);
  }
  // q's corners have z = 3, 6 and 10, so none lie on the plane z = 0; with the last argument true
  // the plane polygon is empty.
  EXPECT_EQ(polygon2d(plane3d(pos3d(0, 0, 0), vec3d(0, 0, 1)), q, true).size(), 0u);
}

// Degenerate and broken polygons give the defined failures and no crash.
TEST(Polygon3d, BadInput) {
  struct Case {
    const char* name;
    std::vector<pos3d> corners;
    bool planar;
  };
  const Case cases[] = {
      {"empty", {}, false},
      {"one corner", {pos3d(1, 2, 3)}, false},
      {"two corners", {pos3d(0, 0, 0), pos3d(1, 0, 0)}, false},
      {"three equal corners", {pos3d(1, 1, 1), pos3d(1, 1, 1), pos3d(1, 1, 1)}, false},
      {"collinear", {pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(2, 2, 2), pos3d(3, 3, 3)}, false},
      {"duplicate corners",
       {pos3d(0, 0, 0), pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0), pos3d(1, 1, 0),
        pos3d(0, 1, 0)},
       true},
      {"collinear run",
       {pos3d(0, 0, 0), pos3d(0.5, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0), pos3d(0, 1, 0)},
       true},
      {"bow-tie", {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 0), pos3d(1, 1, 0)}, true},
      {"non-planar", {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 1), pos3d(0, 1, 0)}, false},
      {"NaN corner", {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, kNaN, 0), pos3d(0, 1, 0)}, false},
      {"NaN last corner",
       {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0), pos3d(0, kNaN, 0)},
       false},
      {"NaN first corner",
       {pos3d(kNaN, 0, 0), pos3d(1, 0, 0), pos3d(1, 1, 0), pos3d(0, 1, 0)},
       false},
      {"infinite corner",
       {pos3d(0, 0, 0), pos3d(kInf, 0, 0), pos3d(1, 1, 0), pos3d(0, 1, 0)},
       false},
  };
  const polygon3d other(kSquare);
  const line3d across(pos3d(-1, 0.5, 0), pos3d(2, 0.5, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const polygon3d polygon(c.corners);
    plane3d plane;
    EXPECT_EQ(polygon.isPlanar(plane), c.planar);
    double nx = 0, ny = 0, nz = 0;
    // Indices run from -1 to the corner count, one past each end, to exercise the clamping on
    // every size, including zero corners.
    for (int i = -1; i <= static_cast<int>(c.corners.size()); ++i) polygon.normal(i, nx, ny, nz);
    const double area = polygon.area();
    if (c.corners.size() < 3) {
      EXPECT_EQ(area, 0.0);
    }
    double a = 7;
    pos3d g(7, 7, 7);
    polygon.area_cog(a, g);
    if (c.corners.size() < 3) {
      EXPECT_EQ(a, 0.0);
      ExpectPoint(g, 0, 0, 0);
    }
    polygon.bounding();
    polygon.self_intersects();

    List<triangle3d> triangles(1, triangle3d());
    const bool triangulated = polygon.triangulateEarClipping(triangles);
    if (!c.planar) {
      EXPECT_FALSE(triangulated);
      EXPECT_EQ(triangles.size(), 1u);
    }
    if (!c.planar) {
      EXPECT_FALSE(polygon.within(pos3d(0.5, 0.5, 0), true));
    }

    pos3d p(9, 9, 9);
    polygon.intersect(line3d(pos3d(0.5, 0.5, -1), pos3d(0.5, 0.5, 1)), p);
    polygon.intersectLine(across, p);
    List<line3d> pieces;
    polygon.intersect(across, pieces);

    List<polygon3d> regions(1, polygon3d());
    // For the bow-tie, the duplicates and the collinear run, planarity holds and the result is not
    // checked; for the others, no plane means false and the seeded list stays at one element.
    const bool common = polygon.intersect(other, regions);
    if (!c.planar) {
      EXPECT_FALSE(common);
      EXPECT_EQ(regions.size(), 1u);
    }
    // The other way round: the broken polygon is the one tested against the plane.
    other.intersect(polygon, regions);
  }
}

}  // namespace
