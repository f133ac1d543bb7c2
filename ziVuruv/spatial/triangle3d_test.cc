/*
 * Exercises `triangle3d` against one fixed right triangle shared by every test through the
 * fixture, plus a few degenerate triangles built locally. The tests cover several areas: corner
 * and edge indexing, measures, point classification with the tolerance bands, projection and
 * nearest point, plane and segment tests, and splitting by a line or plane. Failing calls are
 * checked against marker values, so they must leave every output untouched and append nothing to
 * result lists. Split results are compared piece by piece and corner by corner, so the order of
 * pieces and of their corners is part of what is tested.
 */
#include "ziVuruv/spatial/triangle3d.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "gtest/gtest.h"

namespace {

// Non-finite coordinates are fed in as corners, points and segment ends; every case using them
// expects the query to fail rather than give a result.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The right triangle (0,0,0), (4,0,0), (0,4,0) in the plane z = 0.
class Triangle3dTest : public testing::Test {
 protected:
  // The corners run counter-clockwise seen from +z, which is why the normal asserted below is (0,
  // 0, 1).
  const pos3d c0{0, 0, 0};
  const pos3d c1{4, 0, 0};
  const pos3d c2{0, 4, 0};
  const triangle3d tri{c0, c1, c2};
};

// Compares corner by corner in order, so a piece with the right corners in another rotation still
// fails; each message prints the corner actually found.
void ExpectTriangle(const triangle3d& t, const pos3d& a, const pos3d& b, const pos3d& c) {
  EXPECT_TRUE(t[0].isEqual(a)) << t[0].x() << " " << t[0].y() << " " << t[0].z();
  EXPECT_TRUE(t[1].isEqual(b)) << t[1].x() << " " << t[1].y() << " " << t[1].z();
  EXPECT_TRUE(t[2].isEqual(c)) << t[2].x() << " " << t[2].y() << " " << t[2].z();
}

// Lets split tests check that the pieces cover exactly the area of the triangle they came from.
double TotalArea(const List<triangle3d>& list) {
  double sum = 0;
  for (const triangle3d& t : list) sum += t.area();
  return sum;
}

TEST_F(Triangle3dTest, CornersEdgesAndMeasures) {
  // Corner indices wrap modulo 3: index 3 gives corner 0 and index 5 gives corner 2.
  EXPECT_TRUE(tri[3].isEqual(c0));
  EXPECT_TRUE(tri[5].isEqual(c2));
  // Edge i is opposite corner i, in ring order.
  EXPECT_TRUE(tri.line(0) == line3d(c1, c2));
  EXPECT_TRUE(tri.line(1) == line3d(c2, c0));
  EXPECT_TRUE(tri.line(2) == line3d(c0, c1));
  // Edge indices wrap the same way, so edge 4 is edge 1.
  EXPECT_TRUE(tri.line(4) == line3d(c2, c0));
  // Half of base 4 times height 4.
  EXPECT_EQ(tri.area(), 8.0);
  EXPECT_TRUE(tri.normal() == vec3d(0, 0, 1));
  // Swapping two corners reverses the ring and flips the unit normal.
  EXPECT_TRUE(triangle3d(c0, c2, c1).normal() == vec3d(0, 0, -1));
  const pos3d g = tri.centroid();
  // Each coordinate is the mean of the corners: (0 + 4 + 0) / 3 = 4/3.
  EXPECT_NEAR(g.x(), 4.0 / 3.0, 1e-12);
  EXPECT_NEAR(g.y(), 4.0 / 3.0, 1e-12);
  EXPECT_EQ(g.z(), 0.0);
  triangle3d copy;
  // Assignment gives an independent copy: moving its corner 1 to x = 8 doubles the base and the
  // area, while `tri` keeps 8.
  copy = tri;
  copy[1] = pos3d(8, 0, 0);
  EXPECT_EQ(copy.area(), 16.0);
  EXPECT_EQ(tri.area(), 8.0);
}

TEST_F(Triangle3dTest, DegenerateTrianglesHaveNoPlane) {
  struct Case {
    const char* name;
    triangle3d t;
  };
  // Each case lacks a usable plane: zero area, or a corner that is not finite.
  const Case cases[] = {
      {"default", triangle3d()},
      {"coincident corners", triangle3d(c1, c1, c2)},
      {"collinear corners", triangle3d(pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(2, 0, 0))},
      {"NaN corner", triangle3d(c0, c1, pos3d(kNaN, 1, 0))},
      {"infinite corner", triangle3d(c0, c1, pos3d(0, kInf, 0))},
  };
  // The plane x = 0.5 and this line would both cut a proper triangle through c0, c1, c2, so any
  // failure below comes from the triangle itself.
  const plane3d crossing(pos3d(0.5, 0, 0), vec3d(1, 0, 0));
  const line3d across(pos3d(0.5, -5, 0), pos3d(0.5, 5, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const triangle3d& t = c.t;
    // -1000 marks a triangle without a plane, a different code from the -100 given for a point off
    // a valid plane.
    EXPECT_EQ(t.pointInTriangle(pos3d(0.5, 0, 0)), -1000);
    EXPECT_TRUE(t.normal() == vec3d(0, 0, 0));
    EXPECT_FALSE(t.within(pos3d(0.5, 0, 0), true));
    // Marker values; the checks after the calls show that no failing call wrote to them.
    pos3d foot(7, 7, 7);
    double d = 42;
    EXPECT_FALSE(t.project(pos3d(1, 1, 1), foot, d));
    EXPECT_FALSE(t.nearestPoint(pos3d(1, 1, 1), foot, d));
    EXPECT_FALSE(t.intersect(line3d(pos3d(0.5, 0, -1), pos3d(0.5, 0, 1)), foot));
    EXPECT_TRUE(foot.isEqual(pos3d(7, 7, 7)));
    EXPECT_EQ(d, 42);
    // Even the plane z = 0, which holds every finite corner here, is not accepted.
    EXPECT_FALSE(t.inPlane(plane3d(c0, vec3d(0, 0, 1))));
    List<triangle3d> pieces;
    List<line3d> cuts;
    EXPECT_FALSE(t.intersect(across, pieces));
    EXPECT_FALSE(t.intersect(crossing, pieces));
    EXPECT_FALSE(t.intersect(crossing, cuts));
    EXPECT_TRUE(pieces.empty());
    EXPECT_TRUE(cuts.empty());
  }
  // Medians that do not cross give the mean of the corners.
  const pos3d g = triangle3d(pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(5, 0, 0)).centroid();
  EXPECT_TRUE(g.isEqual(pos3d(2, 0, 0)));
}

// Codes seen here: 1 inside, 0 on the boundary, -1 outside in the plane, and -100 off the plane or
// not finite. `within(p, false)` holds only clear of the edges by the accuracy; `within(p, true)`
// also takes the boundary and the band just outside. The cases 5e-7 off an edge show that the code
// is decided by exact side while `within` applies the band.
TEST_F(Triangle3dTest, ClassifiesPoints) {
  struct Case {
    const char* name;
    pos3d p;
    int code;
    bool withinOpen, withinClosed;
  };
  // The 5e-7 offsets fall inside the tolerance and the 1e-6 height outside it, as the expected
  // codes show.
  const Case cases[] = {
      {"inside", pos3d(1, 1, 0), 1, true, true},
      {"inside, within the accuracy of the plane", pos3d(1, 1, 5e-7), 1, true, true},
      {"inside, within the accuracy of an edge", pos3d(1, 5e-7, 0), 1, false, true},
      {"on an edge", pos3d(2, 0, 0), 0, false, true},
      {"on the hypotenuse", pos3d(2, 2, 0), 0, false, true},
      {"on a corner", c0, 0, false, true},
      {"outside, within the accuracy of an edge", pos3d(2, -5e-7, 0), -1, false, true},
      {"outside, within the accuracy of a corner", pos3d(4 + 5e-7, 0, 0), -1, false, true},
      {"on an edge line beyond its end", pos3d(6, -2, 0), -1, false, false},
      {"on an edge line before its start", pos3d(-2, 0, 0), -1, false, false},
      {"outside", pos3d(3, 3, 0), -1, false, false},
      {"off the plane", pos3d(1, 1, 1e-6), -100, false, false},
      {"NaN", pos3d(kNaN, 1, 0), -100, false, false},
      {"infinite", pos3d(kInf, 1, 0), -100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tri.pointInTriangle(c.p), c.code);
    EXPECT_EQ(tri.within(c.p, false), c.withinOpen);
    EXPECT_EQ(tri.within(c.p, true), c.withinClosed);
  }
}

// Each distance is the smallest over the three infinite edge lines. For (1, 1.5) the candidates
// are 1, 1.5 and |1 + 1.5 - 4| / sqrt(2) ≈ 1.06. For (6, -1) the hypotenuse line gives |6 - 1 - 4|
// / sqrt(2) = sqrt(0.5), below 1 to y = 0.
TEST_F(Triangle3dTest, DistanceToTheBoundaryUsesTheUnboundedEdgeLines) {
  EXPECT_DOUBLE_EQ(tri.distanceToTheBoundary(pos3d(1, 1.5, 0)), 1.0);
  EXPECT_DOUBLE_EQ(tri.distanceToTheBoundary(pos3d(1, 1, 0)), 1.0);
  // Beyond the end of the hypotenuse: measured to its line, not to a corner.
  EXPECT_NEAR(tri.distanceToTheBoundary(pos3d(6, -1, 0)), std::sqrt(0.5), 1e-12);
}

TEST_F(Triangle3dTest, SideOfAnEdge) {
  struct Case {
    pos3d p;
    int edge;
    bool inside;
  };
  // Edge -1 behaves as edge 2 and edge 4 as edge 1. (6, -2) lies on the line of edge 0 and counts
  // as inside. A point 5 above the plane is judged only by its side of the edge.
  const Case cases[] = {
      {pos3d(1, 1, 0), 0, true},  {pos3d(3, 3, 0), 0, false},  {pos3d(6, -2, 0), 0, true},
      {pos3d(1, 1, 0), 2, true},  {pos3d(1, -1, 0), 2, false}, {pos3d(1, -1, 0), -1, false},
      {pos3d(1, 1, 0), -1, true}, {pos3d(-1, 1, 0), 4, false}, {pos3d(1, 1, 5), 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "edge " << c.edge << " at " << c.p.x() << "," << c.p.y());
    EXPECT_EQ(tri.inside(c.p, c.edge), c.inside);
  }
}

TEST_F(Triangle3dTest, ProjectionAndNearestPoint) {
  pos3d foot;
  double d = 0;
  // Projection is onto the unbounded plane, so a foot outside the triangle still succeeds. The
  // point lies 3 below the plane and d comes back as 3.
  ASSERT_TRUE(tri.project(pos3d(9, 9, -3), foot, d));
  EXPECT_TRUE(foot.isEqual(pos3d(9, 9, 0)));
  EXPECT_EQ(d, 3.0);

  struct Case {
    const char* name;
    pos3d p, q;
    double distance;
  };
  // Nearest points are clamped to the closed triangle. Beyond c0 the distance is sqrt(1 + 1 + 4) =
  // sqrt(6); beyond edge 2 it is sqrt(9 + 1) = sqrt(10).
  const Case cases[] = {
      {"above the interior", pos3d(1, 1, 2), pos3d(1, 1, 0), 2},
      {"beyond a corner", pos3d(-1, -1, 2), c0, std::sqrt(6.0)},
      {"beyond an edge", pos3d(2, -3, 1), pos3d(2, 0, 0), std::sqrt(10.0)},
      {"beyond the hypotenuse", pos3d(3, 3, 0), pos3d(2, 2, 0), std::sqrt(2.0)},
      {"above an edge", pos3d(2, 0, 5), pos3d(2, 0, 0), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pos3d q;
    double dist = -1;
    ASSERT_TRUE(tri.nearestPoint(c.p, q, dist));
    EXPECT_TRUE(q.isEqual(c.q)) << q.x() << " " << q.y() << " " << q.z();
    EXPECT_NEAR(dist, c.distance, 1e-12);
  }
  pos3d q(7, 7, 7);
  double dist = 42;
  // A NaN point fails and leaves both outputs as they were.
  EXPECT_FALSE(tri.nearestPoint(pos3d(kNaN, 0, 0), q, dist));
  EXPECT_TRUE(q.isEqual(pos3d(7, 7, 7)));
  EXPECT_EQ(dist, 42);
}

TEST_F(Triangle3dTest, PlaneTests) {
  // The plane normal may have any length and either sign. A plane 5e-7 away still counts as
  // holding the triangle; one 1 away, or a tilted one, does not.
  EXPECT_TRUE(tri.inPlane(plane3d(pos3d(5, 5, 0), vec3d(0, 0, -2))));
  EXPECT_TRUE(tri.inPlane(plane3d(pos3d(5, 5, 5e-7), vec3d(0, 0, 1))));
  EXPECT_FALSE(tri.inPlane(plane3d(pos3d(5, 5, 1), vec3d(0, 0, 1))));
  EXPECT_FALSE(tri.inPlane(plane3d(c0, vec3d(0, 1, 1))));

  struct Case {
    const char* name;
    plane3d pl;
    bool touches;
  };
  // Any contact counts, down to a single corner or the whole triangle lying in the plane; a
  // default plane never touches.
  const Case cases[] = {
      {"crossing", plane3d(pos3d(1, 0, 0), vec3d(1, 0, 0)), true},
      {"all above", plane3d(pos3d(0, 0, -1), vec3d(0, 0, 1)), false},
      {"all below", plane3d(pos3d(0, 0, 1), vec3d(0, 0, 1)), false},
      {"through a corner only", plane3d(c1, vec3d(1, 0, 0)), true},
      {"holding the triangle", plane3d(c0, vec3d(0, 0, 1)), true},
      {"undefined", plane3d(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tri.intersect(c.pl), c.touches);
  }
}

TEST_F(Triangle3dTest, SegmentCrossing) {
  // The point written, or the marker for none.
  const pos3d untouched(7, 7, 7);
  struct Case {
    const char* name;
    line3d l;
    bool ok;
    pos3d p;
  };
  // The point is written whenever the segment reaches the plane, even when the crossing misses the
  // triangle and the call returns false. It is left alone when the segment stops short.
  const Case cases[] = {
      {"piercing the interior", line3d(pos3d(1, 1, -1), pos3d(1, 1, 3)), true, pos3d(1, 1, 0)},
      // Callers use the crossing even when it misses the triangle.
      {"piercing the plane outside", line3d(pos3d(5, 5, -1), pos3d(5, 5, 1)), false,
       pos3d(5, 5, 0)},
      {"stopping short of the plane", line3d(pos3d(1, 1, 1), pos3d(1, 1, 2)), false, untouched},
      {"ending on the plane", line3d(pos3d(1, 1, 1), pos3d(1, 1, 1e-7)), true, pos3d(1, 1, 0)},
      {"in the plane, first crossing along it", line3d(pos3d(-1, 1, 0), pos3d(5, 1, 0)), true,
       pos3d(0, 1, 0)},
      {"in the plane, the other way", line3d(pos3d(5, 1, 0), pos3d(-1, 1, 0)), true,
       pos3d(3, 1, 0)},
      {"in the plane, missing", line3d(pos3d(-1, 6, 0), pos3d(6, 6, 0)), false, untouched},
      {"in the plane, too short to reach", line3d(pos3d(-3, 1, 0), pos3d(-2, 1, 0)), false,
       untouched},
      {"without length", line3d(pos3d(1, 1, 0), pos3d(1, 1, 0)), false, untouched},
      {"NaN", line3d(pos3d(1, kNaN, -1), pos3d(1, 1, 1)), false, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset to the marker for each case, since a failing call may still have written a crossing.
    pos3d p = untouched;
    EXPECT_EQ(tri.intersect(c.l, p), c.ok);
    EXPECT_TRUE(p.isEqual(c.p)) << p.x() << " " << p.y() << " " << p.z();
  }
}

TEST_F(Triangle3dTest, SplitThroughACornerGivesTwoTriangles) {
  // Pre-filled so the test can show that results are appended after existing entries and the
  // earlier entries are kept.
  const triangle3d marker(pos3d(9, 9, 9), pos3d(9, 9, 9), pos3d(9, 9, 9));
  // By a line through c0 and the middle of edge 0, then by a plane through both.
  const line3d median(pos3d(-1, -1, 0), pos3d(3, 3, 0));
  // The plane x = y through c0, which contains the median line and meets edge 0 at its middle (2,
  // 2, 0).
  const plane3d plane(c0, vec3d(1, -1, 0));
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form == 0 ? "line" : "plane");
    List<triangle3d> out;
    out.push_back(marker);
    ASSERT_TRUE(form == 0 ? tri.intersect(median, out) : tri.intersect(plane, out));
    ASSERT_EQ(out.size(), 3u);
    // Skips the marker to reach the two appended halves, c0-c1-m and m-c2-c0.
    auto it = std::next(out.begin());
    ExpectTriangle(*it++, c0, c1, pos3d(2, 2, 0));
    ExpectTriangle(*it++, pos3d(2, 2, 0), c2, c0);
  }
  List<line3d> cut;
  ASSERT_TRUE(tri.intersect(plane, cut));
  ASSERT_EQ(cut.size(), 1u);
  // The cut runs from the point on edge 0 to the corner c0.
  EXPECT_TRUE(cut.front() == line3d(pos3d(2, 2, 0), c0));
}

TEST_F(Triangle3dTest, SplitAcrossTwoEdgesGivesFourTriangles) {
  // The line y = 1 and the plane x = 1 each cross two edges inside.
  struct Case {
    const char* name;
    bool byLine;
    line3d l;
    plane3d pl;
    pos3d p0, p1, p2;  // points on edges 0, 1, 2 (the missed one at its middle)
  };
  // For y = 1, edge 0 (x + y = 4) is met at (3, 1) and edge 1 at (0, 1); edge 2 is missed, so the
  // middle of that edge, (2, 0), is used.
  const Case cases[] = {
      {"line y = 1", true, line3d(pos3d(-5, 1, 0), pos3d(5, 1, 0)), plane3d(), pos3d(3, 1, 0),
       pos3d(0, 1, 0), pos3d(2, 0, 0)},
      {"plane x = 1", false, line3d(), plane3d(pos3d(1, 0, 0), vec3d(1, 0, 0)), pos3d(1, 3, 0),
       pos3d(0, 2, 0), pos3d(1, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List<triangle3d> out;
    ASSERT_TRUE(c.byLine ? tri.intersect(c.l, out) : tri.intersect(c.pl, out));
    ASSERT_EQ(out.size(), 4u);
    auto it = out.begin();
    // Three corner triangles in corner order, then the middle one; their areas must add up to the
    // area of the whole triangle.
    ExpectTriangle(*it++, c0, c.p2, c.p1);
    ExpectTriangle(*it++, c1, c.p0, c.p2);
    ExpectTriangle(*it++, c2, c.p1, c.p0);
    ExpectTriangle(*it++, c.p0, c.p1, c.p2);
    EXPECT_NEAR(TotalArea(out), tri.area(), 1e-12);
  }
  List<line3d> cut;
  ASSERT_TRUE(tri.intersect(cases[1].pl, cut));
  ASSERT_EQ(cut.size(), 1u);
  // The cut runs from the point on edge 0 to the point on edge 2.
  EXPECT_TRUE(cut.front() == line3d(pos3d(1, 3, 0), pos3d(1, 0, 0)));
}

TEST_F(Triangle3dTest, SplitFailuresAppendNothing) {
  struct Case {
    const char* name;
    bool byLine;
    line3d l;
    plane3d pl;
  };
  // Touching only a corner, lying along an edge and holding the whole triangle all fail for
  // splits. A plane holding an edge fails here, yet it succeeds in the cut test below.
  const Case cases[] = {
      {"line missing", true, line3d(pos3d(-5, 6, 0), pos3d(5, 6, 0)), plane3d()},
      {"line touching a corner", true, line3d(pos3d(-1, 1, 0), pos3d(1, -1, 0)), plane3d()},
      {"line along an edge", true, line3d(pos3d(-1, 0, 0), pos3d(1, 0, 0)), plane3d()},
      {"line without length", true, line3d(pos3d(1, 1, 0), pos3d(1, 1, 0)), plane3d()},
      {"line with NaN", true, line3d(pos3d(1, 1, 0), pos3d(kNaN, 1, 0)), plane3d()},
      {"plane missing", false, line3d(), plane3d(pos3d(0, 0, 1), vec3d(0, 0, 1))},
      {"plane touching a corner", false, line3d(), plane3d(c1, vec3d(1, 0, 0))},
      {"plane holding the triangle", false, line3d(), plane3d(c0, vec3d(0, 0, 1))},
      {"plane holding an edge", false, line3d(), plane3d(c1, vec3d(1, 1, 0))},
      {"undefined plane", false, line3d(), plane3d()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List<triangle3d> out;
    EXPECT_FALSE(c.byLine ? tri.intersect(c.l, out) : tri.intersect(c.pl, out));
    EXPECT_TRUE(out.empty());
  }
}

TEST_F(Triangle3dTest, CutByAPlane) {
  struct Case {
    const char* name;
    plane3d pl;
    bool ok;
    line3d cut;
  };
  // A plane holding an edge returns that edge as the cut, oriented as `line(i)` gives it, for
  // example c2 to c0 for edge 1.
  const Case cases[] = {
      // A plane holding one edge cuts along that edge.
      {"holding edge 0", plane3d(c1, vec3d(1, 1, 0)), true, line3d(c1, c2)},
      {"holding edge 2", plane3d(c0, vec3d(0, -1, 0)), true, line3d(c0, c1)},
      {"holding edge 1, tilted", plane3d(c0, vec3d(1, 0, 1)), true, line3d(c2, c0)},
      {"touching a corner", plane3d(c1, vec3d(1, 0, 0)), false, line3d()},
      {"missing", plane3d(pos3d(0, 0, 1), vec3d(0, 0, 1)), false, line3d()},
      {"holding the triangle", plane3d(c0, vec3d(0, 0, 1)), false, line3d()},
      {"undefined", plane3d(), false, line3d()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List<line3d> out;
    out.push_back(line3d(pos3d(9, 9, 9), pos3d(9, 9, 9)));
    EXPECT_EQ(tri.intersect(c.pl, out), c.ok);
    // Success appends exactly one line after the marker; failure appends nothing.
    ASSERT_EQ(out.size(), c.ok ? 2u : 1u);
    if (c.ok) {
      EXPECT_TRUE(out.back() == c.cut);
    }
  }
}

}  // namespace
