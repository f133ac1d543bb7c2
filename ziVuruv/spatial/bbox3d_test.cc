/*
 * Checks bbox3d against a fixture box [0, 2] x [0, 3] x [0, 4] that is built from unsorted
 * corners, so every test also relies on the corner sorting. The tests follow the type's features
 * in turn: construction, growing, containment and overlap, the plane test, line chords, plane
 * sections, and equality and order. Most tests walk a table of named cases under SCOPED_TRACE.
 * Outputs are prefilled with marker points, so a call that fails can be checked for leaving them
 * untouched.
 */
#include "ziVuruv/spatial/bbox3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/spatial/polygon3d.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A fixed absolute tolerance far below the accuracy, so these checks test the computed values
// rather than the type's tolerant equality.
void ExpectPoint(const pos3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x(), x, 1e-12);
  EXPECT_NEAR(p.y(), y, 1e-12);
  EXPECT_NEAR(p.z(), z, 1e-12);
}

// The box [0, 2] x [0, 3] x [0, 4].
class Bbox3dTest : public testing::Test {
 protected:
  const bbox3d box{pos3d(2, 0, 4), pos3d(0, 3, 0)};
};

TEST_F(Bbox3dTest, ConstructionSortsCornersAndSetsTheFlag) {
  EXPECT_TRUE(box.initialised());
  ExpectPoint(box.p1(), 0, 0, 0);
  ExpectPoint(box.p2(), 2, 3, 4);
  EXPECT_EQ(box.dim_x(), 2.0);
  EXPECT_EQ(box.dim_y(), 3.0);
  EXPECT_EQ(box.dim_z(), 4.0);
  ExpectPoint(box.center(), 1, 1.5, 2);

  const bbox3d empty;
  EXPECT_FALSE(empty.initialised());
  ExpectPoint(empty.p1(), 0, 0, 0);
  ExpectPoint(empty.p2(), 0, 0, 0);
  EXPECT_TRUE(bbox3d(true).initialised());

  // The cube around (1, 2, 3) with half-width 0.5 spans 0.5 to 1.5 in x, 1.5 to 2.5 in y and 2.5
  // to 3.5 in z.
  const bbox3d cube(pos3d(1, 2, 3), 0.5);
  EXPECT_TRUE(cube.initialised());
  ExpectPoint(cube.p1(), 0.5, 1.5, 2.5);
  ExpectPoint(cube.p2(), 1.5, 2.5, 3.5);

  // A zero margin still sets the flag, giving a degenerate box with both corners on the point.
  const bbox3d point(pos3d(1, 2, 3), 0.0);
  EXPECT_TRUE(point.initialised());
  ExpectPoint(point.p1(), 1, 2, 3);
  ExpectPoint(point.p2(), 1, 2, 3);
  EXPECT_EQ(point.dim_x(), 0.0);

  const line3d l(pos3d(3, -1, 2), pos3d(1, 1, 5));
  const bbox3d fromLine(l);
  ExpectPoint(fromLine.p1(), 1, -1, 2);
  ExpectPoint(fromLine.p2(), 3, 1, 5);
  const bbox3d grown(l, 0.25);
  EXPECT_TRUE(grown.initialised());
  ExpectPoint(grown.p1(), 0.75, -1.25, 1.75);
  ExpectPoint(grown.p2(), 3.25, 1.25, 5.25);

  // Each axis spans the points' extremes grown by 1: x from -1 - 1 to 1 + 1, y from 0 - 1 to 5 +
  // 1, z from -2 - 1 to 3 + 1.
  const bbox3d cloud(std::vector<pos3d>{pos3d(1, 5, 0), pos3d(-1, 2, 3), pos3d(0, 0, -2)}, 1.0);
  ExpectPoint(cloud.p1(), -2, -1, -3);
  ExpectPoint(cloud.p2(), 2, 6, 4);
  EXPECT_FALSE(bbox3d(std::vector<pos3d>{}, 1.0).initialised());
}

TEST_F(Bbox3dTest, EncloseGrowsAndEmptyBoxesAreNeutral) {
  bbox3d b;
  // The first point is taken as it is, not merged with the origin corners of the empty box.
  b.enclose(pos3d(1, 1, 1), 0.0);
  EXPECT_TRUE(b.initialised());
  ExpectPoint(b.p1(), 1, 1, 1);
  ExpectPoint(b.p2(), 1, 1, 1);
  // Growing the point box by the cube around (-1, 3, 1): x gets the new low -1.5, y gets the new
  // high 3.5, and z becomes [0.5, 1.5].
  b.enclose(pos3d(-1, 3, 1), 0.5);
  ExpectPoint(b.p1(), -1.5, 1, 0.5);
  ExpectPoint(b.p2(), 1, 3.5, 1.5);

  bbox3d copy(box);
  copy.enclose(bbox3d());
  EXPECT_TRUE(copy == box);
  ExpectPoint(copy.p1(), 0, 0, 0);

  bbox3d empty;
  empty.enclose(box);
  EXPECT_TRUE(empty == box);

  copy.enclose(bbox3d(pos3d(-1, 1, 1), pos3d(1, 5, 2)));
  ExpectPoint(copy.p1(), -1, 0, 0);
  ExpectPoint(copy.p2(), 2, 5, 4);

  // enlarge works on the stored corners whatever the flag.
  bbox3d unset;
  EXPECT_EQ(&unset.enlarge(1.0), &unset);
  ExpectPoint(unset.p1(), -1, -1, -1);
  ExpectPoint(unset.p2(), 1, 1, 1);
  EXPECT_FALSE(unset.initialised());
  // dim_x reads the flag, so the enlarged empty box still reports no extent.
  EXPECT_EQ(unset.dim_x(), 0.0);
}

TEST_F(Bbox3dTest, ContainmentAndOverlap) {
  EXPECT_TRUE(box.within(pos3d(1, 1, 1)));
  EXPECT_TRUE(box.within(pos3d(0, 3, 4)));
  // Points outside by 0.5e-6 pass and points outside by 2e-6 fail, so these checks rely on the
  // accuracy lying between the two.
  EXPECT_TRUE(box.within(pos3d(-0.5e-6, 3 + 0.5e-6, 2)));
  EXPECT_FALSE(box.within(pos3d(-2e-6, 1, 1)));
  EXPECT_FALSE(box.within(pos3d(1, 1, 4.1)));
  EXPECT_FALSE(box.within(pos3d(kNaN, 1, 1)));

  EXPECT_TRUE(box.overlap(bbox3d(pos3d(1, 1, 1), pos3d(5, 5, 5))));
  EXPECT_TRUE(box.overlap(bbox3d(pos3d(2, 3, 4), pos3d(5, 5, 5))));  // touching at a corner
  EXPECT_FALSE(box.overlap(bbox3d(pos3d(2.001, 0, 0), pos3d(5, 5, 5))));
  // The other box starts at z = 5, above the fixture's top at 4, so this checks the z test as the
  // second argument.
  EXPECT_FALSE(bbox3d(pos3d(0, 0, 5), pos3d(1, 1, 6)).overlap(box));

  const bbox3d inner(pos3d(0.5, 0.5, 0.5), pos3d(1.5, 2.5, 3.5));
  EXPECT_TRUE(box.overlapCompletly(inner, 0.0));
  EXPECT_TRUE(box.overlapCompletly(box, 0.0));
  const bbox3d bulging(pos3d(-0.1, 0, 0), pos3d(2, 3, 4));
  EXPECT_FALSE(box.overlapCompletly(bulging, 0.0));
  // The margin 0.1 lowers the bound on x to exactly -0.1, which the exact comparison accepts.
  EXPECT_TRUE(box.overlapCompletly(bulging, 0.1));
  // The test is not symmetric: the larger box does not fit inside the inner one.
  EXPECT_FALSE(inner.overlapCompletly(box, 0.0));
}

TEST_F(Bbox3dTest, PlaneCutsOrTouches) {
  struct Case {
    const char* name;
    plane3d plane;
    bool cuts;
  };
  // Traced through intersects: a plane through p1 stops at the first corner. Through p2, or along
  // the top face, p2 lies on the plane while p1 does not, so their sides differ.
  const Case cases[] = {
      {"through the middle", plane3d(pos3d(1, 1, 1), vec3d(0, 0, 1)), true},
      {"oblique", plane3d(pos3d(1.9, 2.9, 3.9), vec3d(1, 1, 1)), true},
      {"through the first corner", plane3d(pos3d(0, 0, 0), vec3d(1, 1, 1)), true},
      {"through the last corner", plane3d(pos3d(2, 3, 4), vec3d(1, 1, 1)), true},
      {"the top face", plane3d(pos3d(0, 0, 4), vec3d(0, 0, -1)), true},
      {"above", plane3d(pos3d(0, 0, 4.5), vec3d(0, 0, 1)), false},
      {"beyond the far corner", plane3d(pos3d(2.1, 3, 4), vec3d(1, 1, 1)), false},
      {"undefined", plane3d(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box.intersects(c.plane), c.cuts);
  }
  EXPECT_FALSE(bbox3d().intersects(plane3d(pos3d(0, 0, 0), vec3d(0, 0, 1))));
}

TEST_F(Bbox3dTest, LineChord) {
  struct Case {
    const char* name;
    line3d line;
    bool segmentOnly;
    bool found;
    pos3d from;
    pos3d to;
  };
  const pos3d o;
  // The diagonal has direction (4, 6, 8), so the box corners lie a quarter and three quarters of
  // the way along it.
  const Case cases[] = {
      {"through two opposite faces", line3d(pos3d(-1, 1, 2), pos3d(5, 1, 2)), false, true,
       pos3d(0, 1, 2), pos3d(2, 1, 2)},
      {"reversed keeps the direction", line3d(pos3d(5, 1, 2), pos3d(-1, 1, 2)), false, true,
       pos3d(2, 1, 2), pos3d(0, 1, 2)},
      {"unbounded reading of a short segment", line3d(pos3d(-2, 1, 2), pos3d(-1, 1, 2)), false,
       true, pos3d(0, 1, 2), pos3d(2, 1, 2)},
      {"the same segment only", line3d(pos3d(-2, 1, 2), pos3d(-1, 1, 2)), true, false, o, o},
      {"segment ending inside", line3d(pos3d(-1, 1, 2), pos3d(1, 1, 2)), true, true, pos3d(0, 1, 2),
       pos3d(1, 1, 2)},
      {"segment inside", line3d(pos3d(0.5, 1, 2), pos3d(1.5, 1, 2)), true, true, pos3d(0.5, 1, 2),
       pos3d(1.5, 1, 2)},
      {"segment touching at its end", line3d(pos3d(-1, 1, 2), pos3d(0, 1, 2)), true, false, o, o},
      {"diagonal through corners", line3d(pos3d(-1, -1.5, -2), pos3d(3, 4.5, 6)), false, true,
       pos3d(0, 0, 0), pos3d(2, 3, 4)},
      {"missing the box", line3d(pos3d(-1, 5, 2), pos3d(5, 5, 2)), false, false, o, o},
      {"touching an edge", line3d(pos3d(-1, 3, 4), pos3d(1, 5, 4)), false, false, o, o},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marker ends show whether a failing call wrote to the chord.
    line3d chord(pos3d(9, 9, 9), pos3d(9, 9, 9));
    EXPECT_EQ(box.intersect(c.line, chord, c.segmentOnly), c.found);
    if (c.found) {
      ExpectPoint(chord.end1(), c.from.x(), c.from.y(), c.from.z());
      ExpectPoint(chord.end2(), c.to.x(), c.to.y(), c.to.z());
    } else {
      ExpectPoint(chord.end1(), 9, 9, 9);
    }
  }
  line3d chord;
  EXPECT_FALSE(bbox3d().intersect(line3d(pos3d(-1, 0, 0), pos3d(1, 0, 0)), chord, false));
}

// Every corner of the section lies on the plane and in the box, and no corner
// repeats.
void ExpectSection(const bbox3d& b, const plane3d& pl, const polygon3d& section, size_t count) {
  ASSERT_EQ(section.size(), count);
  for (size_t i = 0; i < count; ++i) {
    const pos3d& p = section.corners()[i];
    // 1e-9 allows for rounding in the crossing points; the isEqual check below is tolerant, so
    // near-duplicate corners also fail.
    EXPECT_LT(pl.dist(p), 1e-9);
    EXPECT_TRUE(b.within(p));
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(p.isEqual(section.corners()[j]));
  }
}

TEST_F(Bbox3dTest, PlaneSections) {
  struct Case {
    const char* name;
    plane3d plane;
    size_t corners;
    double area;
  };
  // The axis planes cut 2 x 3 and 3 x 4 rectangles. The corner plane x + y + z = 0.5 leaves a
  // triangle with sides 0.5 sqrt 2, area sqrt 3 / 8, and the plane through two opposite edges
  // gives a 3 by sqrt 20 rectangle. In the last case the corner sums 0, 2, 3, 4 lie below 4.5 and
  // 5, 6, 7, 9 above; six edges cross, giving a hexagon whose area is not checked.
  const Case cases[] = {
      {"parallel to the bottom through the middle", plane3d(pos3d(0, 0, 2), vec3d(0, 0, 1)), 4, 6},
      {"parallel to a side", plane3d(pos3d(0.5, 0, 0), vec3d(-1, 0, 0)), 4, 12},
      {"cutting off a corner", plane3d(pos3d(0.5, 0, 0), vec3d(1, 1, 1)), 3, std::sqrt(3.0) / 8},
      {"through two opposite edges", plane3d(pos3d(0, 0, 0), pos3d(2, 0, 4), pos3d(0, 3, 0)), 4,
       3 * std::sqrt(20.0)},
      {"oblique through the centre", plane3d(pos3d(1, 1.5, 2), vec3d(1, 1, 1)), 6, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    polygon3d section;
    EXPECT_TRUE(box.intersect(c.plane, section));
    ExpectSection(box, c.plane, section, c.corners);
    if (c.area > 0) {
      EXPECT_NEAR(section.area(), c.area, 1e-9);
    }
    EXPECT_FALSE(section.self_intersects());
  }
}

TEST_F(Bbox3dTest, SectionByAFacePlaneIsThatFace) {
  const double x0 = 0, x1 = 2, y0 = 0, y1 = 3, z0 = 0, z1 = 4;
  const plane3d faces[] = {
      plane3d(pos3d(0, 0, z0), vec3d(0, 0, 1)),  plane3d(pos3d(x1, 0, 0), vec3d(1, 0, 0)),
      plane3d(pos3d(0, 0, z1), vec3d(0, 0, -1)), plane3d(pos3d(x0, 0, 0), vec3d(-1, 0, 0)),
      plane3d(pos3d(0, y0, 0), vec3d(0, 1, 0)),  plane3d(pos3d(0, y1, 0), vec3d(0, -1, 0)),
  };
  // The z faces are 2 by 3, the x faces 3 by 4 and the y faces 2 by 4.
  const double faceArea[] = {6, 12, 6, 12, 8, 8};
  for (int f = 0; f < 6; ++f) {
    SCOPED_TRACE(f);
    polygon3d section;
    section.push_back(pos3d(7, 7, 7));  // the section is appended after it
    ASSERT_TRUE(box.intersect(faces[f], section));
    ASSERT_EQ(section.size(), 5u);
    polygon3d face;
    for (size_t i = 1; i < 5; ++i) face.push_back(section.corners()[i]);
    ExpectSection(box, faces[f], face, 4);
    // In order around the face: consecutive corners share an edge of the box.
    for (size_t i = 0; i < 4; ++i) {
      const vec3d step(face.corners()[i], face.corners()[(i + 1) % 4]);
      // Counts the changed coordinates; a step along a box edge changes exactly one.
      const int moved = (step.x() != 0) + (step.y() != 0) + (step.z() != 0);
      EXPECT_EQ(moved, 1);
    }
    EXPECT_NEAR(face.area(), faceArea[f], 1e-12);
  }
}

TEST_F(Bbox3dTest, SectionFailures) {
  struct Case {
    const char* name;
    bbox3d box;
    plane3d plane;
  };
  // A plane touching a corner or an edge meets the box in one or two points, fewer than the three
  // a section needs.
  const Case cases[] = {
      {"plane missing the box", box, plane3d(pos3d(0, 0, 5), vec3d(0, 0, 1))},
      {"plane touching a corner", box, plane3d(pos3d(2, 3, 4), vec3d(1, 1, 1))},
      {"plane touching an edge", box, plane3d(pos3d(2, 3, 0), vec3d(1, 1, 0))},
      {"undefined plane", box, plane3d()},
      {"empty box", bbox3d(), plane3d(pos3d(0, 0, 0), vec3d(0, 0, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    polygon3d section;
    section.push_back(pos3d(1, 1, 1));
    EXPECT_FALSE(c.box.intersect(c.plane, section));
    // The marker point alone shows that nothing was appended.
    EXPECT_EQ(section.size(), 1u);
  }
}

TEST_F(Bbox3dTest, EqualityAndOrder) {
  // Corners within 0.5e-7 of the fixture's corners compare equal.
  const bbox3d same(pos3d(0.5e-7, 0, 0), pos3d(2, 3, 4 - 0.5e-7));
  EXPECT_TRUE(box == same);
  EXPECT_FALSE(box != same);
  EXPECT_TRUE(bbox3d() == bbox3d());
  // Same corners, different flag: the boxes are not equal.
  EXPECT_FALSE(bbox3d() == bbox3d(true));
  EXPECT_FALSE(box == bbox3d(pos3d(0, 0, 0), pos3d(2, 3, 5)));

  const bbox3d higher(pos3d(0, 0, 0), pos3d(2, 3, 5));
  const bbox3d shifted(pos3d(1, 0, 0), pos3d(2, 3, 4));
  // The p1 corners tie, so the upper z of 4 against 5 decides.
  EXPECT_TRUE(box < higher);
  EXPECT_FALSE(higher < box);
  // The p1 x of 0 against 1 decides before p2 is read.
  EXPECT_TRUE(box < shifted);
  EXPECT_FALSE(box < same);
  EXPECT_FALSE(same < box);
  EXPECT_TRUE(box < bbox3d());
  EXPECT_FALSE(bbox3d() < box);
  EXPECT_FALSE(bbox3d() < bbox3d());

  // Sorting relies on operator< being a strict order that puts empty boxes last.
  std::vector<bbox3d> boxes = {bbox3d(), shifted, bbox3d(), box};
  std::sort(boxes.begin(), boxes.end());
  EXPECT_TRUE(boxes[0] == box);
  EXPECT_TRUE(boxes[1] == shifted);
  EXPECT_FALSE(boxes[2].initialised());
  EXPECT_FALSE(boxes[3].initialised());
}

}  // namespace
