#include "ziVuruv/spatial/oriented_bbox3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/transform/mirror3d.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Axes turned by 45 degrees about the global z axis.
const locsys3d kTurned(vec3d(1, 1, 0), vec3d(0, 0, 1));
const pos3d kBase(1, 2, 3);

// The point of local coordinates (u, v, w) from kBase in the turned axes.
pos3d At(double u, double v, double w) {
  return kBase + kTurned.x() * u + kTurned.y() * v + kTurned.z() * w;
}

void ExpectPoint(const pos3d& got, const pos3d& want, double tol = 1e-12) {
  EXPECT_NEAR(got.x(), want.x(), tol);
  EXPECT_NEAR(got.y(), want.y(), tol);
  EXPECT_NEAR(got.z(), want.z(), tol);
}

void ExpectDims(const oriented_bbox3d& b, double x, double y, double z, double tol = 1e-12) {
  EXPECT_NEAR(b.dim_x(), x, tol);
  EXPECT_NEAR(b.dim_y(), y, tol);
  EXPECT_NEAR(b.dim_z(), z, tol);
}

double TotalArea(const List<triangle3d>& ts) {
  double a = 0.0;
  for (const triangle3d& t : ts) a += t.area();
  return a;
}

// The box [0, 2] x [0, 1] x [0, 3] in the turned axes from kBase, built from
// its corners given the wrong way round on the y axis.
class OrientedBbox3dTest : public testing::Test {
 protected:
  const oriented_bbox3d box{At(0, 1, 0), At(2, 0, 3), kTurned};
};

TEST_F(OrientedBbox3dTest, ConstructionPutsTheCornersLowFirst) {
  EXPECT_TRUE(box.initialised());
  ExpectPoint(box.p1(), At(0, 0, 0));
  ExpectPoint(box.p2(), At(2, 1, 3));
  ExpectDims(box, 2, 1, 3);
  EXPECT_TRUE(box.locsys() == kTurned);

  const bbox3d aligned(pos3d(3, 0, 1), pos3d(-1, 2, 5));
  const oriented_bbox3d fromAligned(aligned);
  EXPECT_TRUE(fromAligned.initialised());
  EXPECT_TRUE(fromAligned.locsys().isIdentity());
  ExpectDims(fromAligned, aligned.dim_x(), aligned.dim_y(), aligned.dim_z(), 0.0);
  EXPECT_FALSE(oriented_bbox3d(bbox3d()).initialised());

  const line3d l(At(1, 2, 0), At(0, 0, 1));
  const oriented_bbox3d segment(l, kTurned);
  ExpectPoint(segment.p1(), At(0, 0, 0));
  ExpectDims(segment, 1, 2, 1);
  const oriented_bbox3d grown(l, kTurned, 0.25);
  ExpectPoint(grown.p1(), At(-0.25, -0.25, -0.25));
  ExpectDims(grown, 1.5, 2.5, 1.5);

  const oriented_bbox3d centred(At(1, 1, 1), vec3d(2, 4, 6), kTurned);
  ExpectPoint(centred.p1(), At(0, -1, -2));
  ExpectDims(centred, 2, 4, 6);
  // A diagonal against an axis still gives the box around the centre.
  const oriented_bbox3d against(At(1, 1, 1), vec3d(2, -4, 6), kTurned);
  ExpectPoint(against.p1(), At(0, -1, -2));
  ExpectDims(against, 2, 4, 6);
  EXPECT_TRUE(against.within(At(1, 1, 1)));

  const oriented_bbox3d empty;
  EXPECT_FALSE(empty.initialised());
  ExpectDims(empty, 0, 0, 0, 0.0);
  EXPECT_TRUE(oriented_bbox3d(true).initialised());
  const oriented_bbox3d emptyTurned(kTurned, false);
  EXPECT_TRUE(emptyTurned.locsys() == kTurned);
  EXPECT_FALSE(emptyTurned.initialised());
}

TEST_F(OrientedBbox3dTest, EncloseGrowsAlongTheOwnAxes) {
  oriented_bbox3d b(kTurned, false);
  b.enclose(At(1, 1, 1), 0.5);  // the first point gets its margin too
  EXPECT_TRUE(b.initialised());
  ExpectPoint(b.p1(), At(0.5, 0.5, 0.5));
  ExpectDims(b, 1, 1, 1);
  b.enclose(At(3, 0, 1), 0.0);
  ExpectPoint(b.p1(), At(0.5, 0, 0.5));
  ExpectDims(b, 2.5, 1.5, 1);

  // The corners of a box in other axes.
  oriented_bbox3d c(At(0, 0, 0), At(0.5, 0.5, 0.5), kTurned);
  const oriented_bbox3d aligned(bbox3d(pos3d(0, 0, 0), pos3d(1, 1, 1)));
  c.enclose(aligned);
  EXPECT_TRUE(c.locsys() == kTurned);
  for (const pos3d& p : {pos3d(0, 0, 0), pos3d(1, 0, 0), pos3d(0, 1, 1), pos3d(1, 1, 1)}) {
    EXPECT_TRUE(c.within(p));
  }
  EXPECT_TRUE(c.within(At(0.5, 0.5, 0.5)));
  // An empty box takes the other box as it is, axes included.
  oriented_bbox3d d(kTurned, false);
  d.enclose(aligned);
  EXPECT_TRUE(d == aligned);

  // An empty box holds nothing, not the origin where its corners are.
  oriented_bbox3d same(box);
  same.enclose(oriented_bbox3d(kTurned, false));
  EXPECT_TRUE(same == box);
  oriented_bbox3d stillEmpty;
  stillEmpty.enclose(oriented_bbox3d());
  EXPECT_FALSE(stillEmpty.initialised());
}

TEST_F(OrientedBbox3dTest, AxisAlignedBoxEnclosesTheCorners) {
  bbox3d b;
  b.enclose(box);
  const double r = std::sqrt(0.5);
  // Along x: from the corner at v = 1 back to the corner at u = 2.
  ExpectPoint(b.p1(), pos3d(1 - r, 2, 3));
  ExpectPoint(b.p2(), pos3d(1 + 2 * r, 2 + 3 * r, 6));

  // An empty oriented box changes nothing.
  bbox3d c(pos3d(5, 5, 5), pos3d(6, 6, 6));
  const bbox3d before(c);
  c.enclose(oriented_bbox3d(kTurned, false));
  EXPECT_TRUE(c == before);
  bbox3d empty;
  empty.enclose(oriented_bbox3d());
  EXPECT_FALSE(empty.initialised());
}

TEST_F(OrientedBbox3dTest, Within) {
  const double acc = 1e-6;
  struct Case {
    const char* name;
    pos3d p;
    bool within;
  };
  const Case cases[] = {
      {"inside", At(1, 0.5, 1.5), true},
      {"a corner", At(2, 1, 3), true},
      {"below by less than the accuracy", At(1, -0.5 * acc, 1), true},
      {"beyond by less than the accuracy", At(2 + 0.5 * acc, 0.5, 1), true},
      {"below by twice the accuracy", At(1, 0.5, -2 * acc), false},
      {"beyond by twice the accuracy", At(1, 1 + 2 * acc, 1), false},
      {"inside the aligned box but not this one", kBase + vec3d(1, 0, 1), false},
      {"NaN", pos3d(kNaN, 2, 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box.within(c.p), c.within);
  }
}

TEST_F(OrientedBbox3dTest, OverlapWithTheSameAxesComparesIntervals) {
  struct Case {
    const char* name;
    oriented_bbox3d other;
    bool overlap;
    bool inside;
  };
  const Case cases[] = {
      {"inside", oriented_bbox3d(At(0.5, 0.2, 1), At(1.5, 0.8, 2), kTurned), true, true},
      {"sticking out", oriented_bbox3d(At(1, 0.5, 1), At(3, 0.8, 2), kTurned), true, false},
      {"apart", oriented_bbox3d(At(2.5, 0, 0), At(3, 1, 1), kTurned), false, false},
      {"larger on every side", oriented_bbox3d(At(-1, -1, -1), At(3, 2, 4), kTurned), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box.overlap(c.other), c.overlap);
    EXPECT_EQ(box.overlapCompletly(c.other, 0.0), c.inside);
  }
  // Touching counts as overlapping (exact comparisons, exact corners here).
  const oriented_bbox3d unit(bbox3d(pos3d(0, 0, 0), pos3d(1, 1, 1)));
  EXPECT_TRUE(unit.overlap(oriented_bbox3d(bbox3d(pos3d(1, 0, 0), pos3d(2, 1, 1)))));
  EXPECT_FALSE(unit.overlap(oriented_bbox3d(bbox3d(pos3d(1.5, 0, 0), pos3d(2, 1, 1)))));

  // The margin lets a box sticking out by less than it count as inside.
  const oriented_bbox3d out(At(1, 0.5, 1), At(2.1, 0.8, 2), kTurned);
  EXPECT_FALSE(box.overlapCompletly(out, 0.05));
  EXPECT_TRUE(box.overlapCompletly(out, 0.2));
}

TEST_F(OrientedBbox3dTest, OverlapWithOtherAxesTestsCornersOnly) {
  // A flat cross of two bars at 45 degrees to each other, both centred on
  // the z axis.
  const oriented_bbox3d bar(pos3d(-5, -1, 0), pos3d(5, 1, 1), locsys3d());
  const oriented_bbox3d turned(pos3d(0, 0, 0.5), vec3d(10, 2, 1), kTurned);
  // Crossing like a plus sign: no corner of either lies in the other.
  EXPECT_FALSE(bar.overlap(turned));
  EXPECT_FALSE(turned.overlap(bar));

  // A corner of the other inside.
  const oriented_bbox3d corner(pos3d(4.5, 0, 0.5), vec3d(1, 1, 1), kTurned);
  EXPECT_TRUE(bar.overlap(corner));
  // A corner of this box inside the other.
  const oriented_bbox3d around(pos3d(5, 1, 0.5), vec3d(1, 1, 2), kTurned);
  EXPECT_TRUE(bar.overlap(around));

  // Wholly inside needs every corner within; the margin is not used.
  const oriented_bbox3d small(pos3d(0, 0, 0.5), vec3d(1, 1, 0.5), kTurned);
  EXPECT_TRUE(bar.overlapCompletly(small, 0.0));
  EXPECT_FALSE(bar.overlapCompletly(corner, 100.0));
}

TEST_F(OrientedBbox3dTest, TransformCarriesTheBox) {
  const trans3d t = translate(vec3d(-1, 4, 2)) * rotate(vec3d(1, 2, 3), 0.8);
  oriented_bbox3d moved(box);
  EXPECT_EQ(&moved.transform(t), &moved);
  ExpectDims(moved, 2, 1, 3);
  EXPECT_TRUE(moved.within(t * At(1.9, 0.1, 2.9)));
  EXPECT_FALSE(moved.within(t * At(2.1, 0.1, 2.9)));

  // A mirroring keeps right-handed axes; the corners are sorted along them.
  oriented_bbox3d mirrored(box);
  const trans3d m = mirror(pos3d(0, 0, 0), vec3d(1, 0, 0));
  mirrored.transform(m);
  ExpectDims(mirrored, 2, 1, 3);
  EXPECT_TRUE(mirrored.within(m * At(1.9, 0.1, 2.9)));
  EXPECT_TRUE(mirrored.within(m * box.p1()));
  EXPECT_TRUE(mirrored.within(m * box.p2()));
  EXPECT_FALSE(mirrored.within(At(1.9, 0.1, 2.9)));
}

TEST_F(OrientedBbox3dTest, PlaneSections) {
  struct Case {
    const char* name;
    plane3d plane;
    size_t corners;
    double area;
  };
  const double r3 = std::sqrt(3.0);
  const Case cases[] = {
      {"parallel to the bottom through the middle", plane3d(At(0, 0, 1.5), kTurned.z()), 4, 2},
      {"parallel to a side", plane3d(At(0.5, 0, 0), kTurned.x()), 4, 3},
      {"the bottom face", plane3d(At(0, 0, 0), kTurned.z()), 4, 2},
      {"the far side face, other way round", plane3d(At(2, 0, 0), -kTurned.x()), 4, 3},
      {"cutting off a corner", plane3d(At(0.5, 0, 0), kTurned.x() + kTurned.y() + kTurned.z()), 3,
       r3 / 8},
      {"oblique, four crossings",
       plane3d(At(0.5, 0.5, 0.5), kTurned.x() + kTurned.y() + kTurned.z()), 4, r3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    polygon3d section;
    section.push_back(pos3d(7, 7, 7));  // the section is appended after it
    ASSERT_TRUE(box.intersect(c.plane, section));
    ASSERT_EQ(section.size(), c.corners + 1);
    polygon3d cut;
    for (size_t i = 1; i < section.size(); ++i) {
      const pos3d& p = section.corners()[i];
      EXPECT_TRUE(box.within(p));
      EXPECT_NEAR(c.plane.dist(p), 0.0, 1e-12);
      cut.push_back(p);
    }
    if (c.area > 0) {
      EXPECT_NEAR(cut.area(), c.area, 1e-9);
    }
    EXPECT_FALSE(cut.self_intersects());
  }

  struct Failure {
    const char* name;
    oriented_bbox3d box;
    plane3d plane;
  };
  const Failure failures[] = {
      {"plane missing the box", box, plane3d(At(0, 0, 4), kTurned.z())},
      {"plane touching a corner", box,
       plane3d(At(2, 1, 3), kTurned.x() + kTurned.y() + kTurned.z())},
      {"undefined plane", box, plane3d()},
      {"empty box", oriented_bbox3d(kTurned, false), plane3d(pos3d(0, 0, 0), vec3d(0, 0, 1))},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    polygon3d section;
    section.push_back(pos3d(7, 7, 7));
    EXPECT_FALSE(f.box.intersect(f.plane, section));
    EXPECT_EQ(section.size(), 1u);
  }
}

TEST_F(OrientedBbox3dTest, SegmentChord) {
  struct Case {
    const char* name;
    line3d l;
    bool found;
    pos3d a, b;
  };
  const Case cases[] = {
      {"through two faces", line3d(At(-1, 0.5, 1), At(3, 0.5, 1)), true, At(0, 0.5, 1),
       At(2, 0.5, 1)},
      {"ending inside", line3d(At(1, 0.5, -1), At(1, 0.5, 2)), true, At(1, 0.5, 0), At(1, 0.5, 2)},
      {"reversed", line3d(At(3, 0.5, 1), At(-1, 0.5, 1)), true, At(2, 0.5, 1), At(0, 0.5, 1)},
      {"short of the box", line3d(At(-3, 0.5, 1), At(-1, 0.5, 1)), false, pos3d(), pos3d()},
      {"beside the box", line3d(At(-1, 2, 1), At(3, 2, 1)), false, pos3d(), pos3d()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line3d chord(pos3d(9, 9, 9), pos3d(9, 9, 9));
    EXPECT_EQ(box.intersect(c.l, chord), c.found);
    if (c.found) {
      ExpectPoint(chord.end1(), c.a);
      ExpectPoint(chord.end2(), c.b);
    } else {
      ExpectPoint(chord.end1(), pos3d(9, 9, 9), 0.0);
    }
  }
  // Touching at one corner gives no chord (exact corners here; in turned
  // axes the two face crossings may differ by rounding).
  line3d chord;
  const oriented_bbox3d unit(bbox3d(pos3d(0, 0, 0), pos3d(1, 1, 1)));
  EXPECT_FALSE(unit.intersect(line3d(pos3d(-1, 1, 0), pos3d(1, -1, 0)), chord));
  EXPECT_FALSE(oriented_bbox3d(kTurned, false).intersect(line3d(At(-1, 0, 0), At(1, 0, 0)), chord));
}

TEST_F(OrientedBbox3dTest, TriangleCut) {
  // Inside: the triangle itself is the only result.
  const triangle3d inside(At(0.5, 0.2, 1), At(1.5, 0.2, 1), At(1, 0.8, 2));
  List<triangle3d> out;
  ASSERT_TRUE(box.intersect(inside, out));
  ASSERT_EQ(out.size(), 1u);
  for (unsigned int i = 0; i < 3; ++i) ExpectPoint(out.front()[i], inside[i], 0.0);

  // Outside the box's extents along its axes: nothing.
  List<triangle3d> none;
  EXPECT_FALSE(box.intersect(triangle3d(At(3, 0, 0), At(4, 0, 0), At(3, 1, 1)), none));
  EXPECT_TRUE(none.empty());

  // Sticking out: the part inside, as triangles. The right-angled triangle
  // at height 1.5 covers [1, 2] x [0.5, 1] of the box's cross-section.
  const triangle3d crossing(At(1, 0.5, 1.5), At(4, 0.5, 1.5), At(1, 3, 1.5));
  List<triangle3d> parts;
  parts.push_back(inside);  // results are appended
  ASSERT_TRUE(box.intersect(crossing, parts));
  ASSERT_GE(parts.size(), 3u);
  parts.pop_front();
  EXPECT_NEAR(TotalArea(parts), 0.5, 1e-9);
  for (const triangle3d& t : parts) {
    for (unsigned int i = 0; i < 3; ++i) EXPECT_TRUE(box.within(t[i]));
  }

  // Degenerate triangle and empty box.
  List<triangle3d> untouched;
  EXPECT_FALSE(box.intersect(triangle3d(At(-1, 0.5, 1), At(1, 0.5, 1), At(3, 0.5, 1)), untouched));
  EXPECT_FALSE(oriented_bbox3d(kTurned, false).intersect(inside, untouched));
  EXPECT_TRUE(untouched.empty());
}

TEST_F(OrientedBbox3dTest, EqualityAndOrder) {
  const oriented_bbox3d same(At(0, 0, 0.5e-7), At(2, 1, 3), kTurned);
  EXPECT_TRUE(box == same);
  EXPECT_FALSE(box != same);
  // Same corners, other axes: different boxes.
  oriented_bbox3d retagged(box);
  retagged.transform(rotate(box.p1(), vec3d(0, 0, 1), 0.0));
  EXPECT_TRUE(retagged == box);
  EXPECT_FALSE(oriented_bbox3d(box.p1(), box.p2(), locsys3d()) == box);
  EXPECT_TRUE(oriented_bbox3d() == oriented_bbox3d(kTurned, false));
  EXPECT_FALSE(oriented_bbox3d() == oriented_bbox3d(true));

  const oriented_bbox3d higher(At(0, 0, 0), At(2, 1, 4), kTurned);
  const oriented_bbox3d shifted(pos3d(2, 0, 0), pos3d(3, 1, 1), locsys3d());
  const oriented_bbox3d below(pos3d(-9, 0, 0), pos3d(-8, 1, 1), locsys3d());
  EXPECT_TRUE(box < higher);
  EXPECT_FALSE(higher < box);
  EXPECT_TRUE(box < shifted);
  EXPECT_FALSE(box < same);
  EXPECT_FALSE(same < box);
  // Every non-empty box sorts before the empty ones, whatever its corners.
  EXPECT_TRUE(shifted < oriented_bbox3d());
  EXPECT_TRUE(below < oriented_bbox3d());
  EXPECT_FALSE(oriented_bbox3d() < below);
  EXPECT_FALSE(oriented_bbox3d() < oriented_bbox3d());

  std::vector<oriented_bbox3d> boxes = {oriented_bbox3d(), shifted, oriented_bbox3d(), below, box};
  std::sort(boxes.begin(), boxes.end());
  EXPECT_TRUE(boxes[0] == below);
  EXPECT_TRUE(boxes[1] == box);
  EXPECT_TRUE(boxes[2] == shifted);
  EXPECT_FALSE(boxes[3].initialised());
  EXPECT_FALSE(boxes[4].initialised());
}

TEST_F(OrientedBbox3dTest, BadInputGivesDefinedResults) {
  // A zero axis makes the box flat along it instead of NaN.
  const locsys3d flat(matrix2d<3, 3, double>{});
  const oriented_bbox3d degenerate(pos3d(0, 0, 0), pos3d(1, 1, 1), flat);
  ExpectDims(degenerate, 0, 0, 0, 0.0);
  EXPECT_TRUE(degenerate.within(pos3d(5, 5, 5)));  // every point projects to 0

  const pos3d bad[] = {pos3d(kNaN, 0, 0), pos3d(1e308, -1e308, 1e308)};
  for (const pos3d& p : bad) {
    SCOPED_TRACE(p.x());
    oriented_bbox3d b(box);
    b.enclose(p, 1.0);
    b.enclose(oriented_bbox3d(p, p, kTurned));
    EXPECT_FALSE(box.within(p));
    box.overlap(oriented_bbox3d(p, vec3d(1, 1, 1), locsys3d()));
    box.overlapCompletly(oriented_bbox3d(p, vec3d(1, 1, 1), kTurned), 0.0);
    polygon3d section;
    box.intersect(plane3d(p, vec3d(0, 0, 1)), section);
    line3d chord;
    box.intersect(line3d(p, At(1, 0.5, 1)), chord);
    List<triangle3d> out;
    box.intersect(triangle3d(p, At(1, 0.5, 1), At(1, 0.2, 2)), out);
    bbox3d aligned;
    aligned.enclose(oriented_bbox3d(p, vec3d(1, 1, 1), kTurned));
  }
}

}  // namespace
