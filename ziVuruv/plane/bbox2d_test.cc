/*
 * Tests build boxes from points, lines and margins, then check the corners through `expectBox`.
 * They grow boxes with `enclose` and probe `overlap`, `intersect` and `overlapCompletly`. They
 * check `within` with and without its band. Finally they check that equality and ordering set
 * empty boxes apart: equal to each other, sorted after every initialised box.
 */
#include "ziVuruv/plane/bbox2d.h"

#include "gtest/gtest.h"
#include "ziVuruv/plane/line2d.h"

namespace {

// The band cases assume the library accuracy lies above 0.5 kAcc and at most 2 kAcc.
const double kAcc = 1e-6;

// Checks the flag as well, since the corners of an empty box mean nothing.
void expectBox(const bbox2d& b, double x1, double y1, double x2, double y2) {
  EXPECT_TRUE(b.initialised());
  EXPECT_DOUBLE_EQ(b.p1().x(), x1);
  EXPECT_DOUBLE_EQ(b.p1().y(), y1);
  EXPECT_DOUBLE_EQ(b.p2().x(), x2);
  EXPECT_DOUBLE_EQ(b.p2().y(), y2);
}

TEST(Bbox2d, Construction) {
  const bbox2d empty;
  EXPECT_FALSE(empty.initialised());
  EXPECT_TRUE(bbox2d(true).initialised());
  expectBox(bbox2d(pos2d(3, 1), pos2d(0, 4)), 0, 1, 3, 4);
  expectBox(bbox2d(line2d(pos2d(2, 1), pos2d(0, 0))), 0, 0, 2, 1);
  expectBox(bbox2d(line2d(pos2d(0, 0), pos2d(2, 1)), 0.5), -0.5, -0.5, 2.5, 1.5);
}

TEST(Bbox2d, EncloseGrowsFromTheFirstPoint) {
  bbox2d b(true);  // initialised at the origin: the origin stays in
  // The origin is already inside, so only the upper corner moves, to (1, 2).
  b.enclose(pos2d(1, 2), 0.0);
  expectBox(b, 0, 0, 1, 2);

  bbox2d e;
  e.enclose(pos2d(1, 2), 0.0);
  expectBox(e, 1, 2, 1, 2);
  e.enclose(pos2d(-1, 5), 0.0);
  expectBox(e, -1, 2, 1, 5);

  bbox2d m;
  m.enclose(pos2d(1, 1), 0.5);
  expectBox(m, 0.5, 0.5, 1.5, 1.5);
  m.enclose(pos2d(1.2, 1.2), 0.1);  // inside: unchanged
  expectBox(m, 0.5, 0.5, 1.5, 1.5);
}

TEST(Bbox2d, OverlapAndIntersect) {
  const bbox2d unit(pos2d(0, 0), pos2d(1, 1));
  const bbox2d right(pos2d(1, 0), pos2d(2, 1));
  const bbox2d far(pos2d(2, 2), pos2d(3, 3));
  EXPECT_TRUE(unit.overlap(right));
  // The boxes touch along x = 1, giving a zero-width box rather than the empty one.
  expectBox(unit.intersect(right), 1, 0, 1, 1);
  EXPECT_FALSE(unit.overlap(far));
  EXPECT_FALSE(unit.intersect(far).initialised());
  expectBox(unit.intersect(bbox2d(pos2d(0.5, -1), pos2d(3, 0.5))), 0.5, 0, 1, 0.5);
}

TEST(Bbox2d, OverlapCompletly) {
  const bbox2d outer(pos2d(0, 0), pos2d(4, 4));
  EXPECT_TRUE(outer.overlapCompletly(bbox2d(pos2d(1, 1), pos2d(2, 2)), 0.0));
  EXPECT_TRUE(outer.overlapCompletly(outer, 0.0));
  const bbox2d sticking(pos2d(1, 1), pos2d(4.5, 2));
  EXPECT_FALSE(outer.overlapCompletly(sticking, 0.0));
  EXPECT_TRUE(outer.overlapCompletly(sticking, 0.5));
  // The bottom at -0.1 lies further out than the 0.05 band allows.
  EXPECT_FALSE(outer.overlapCompletly(bbox2d(pos2d(1, -0.1), pos2d(2, 2)), 0.05));
}

TEST(Bbox2d, WithinAndItsToleranceBand) {
  const bbox2d unit(pos2d(0, 0), pos2d(1, 1));
  struct Case {
    pos2d p;
    bool strict, tolerant;
  };
  const Case cases[] = {
      {{0.5, 0.5}, true, true},
      {{1, 1}, true, true},
      {{1 + 0.5 * kAcc, 0.5}, false, true},
      {{0.5, -0.5 * kAcc}, false, true},
      {{1 + 2 * kAcc, 0.5}, false, false},
      {{0.5, 1.5}, false, false},
  };
  // `SCOPED_TRACE` prints the point, so a failure names the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.x() << ", " << c.p.y() << ")");
    EXPECT_EQ(unit.within(c.p, false), c.strict);
    EXPECT_EQ(unit.within(c.p, true), c.tolerant);
  }
}

TEST(Bbox2d, ComparisonsTreatEmptyBoxesApart) {
  bbox2d e1;
  bbox2d e2;
  e2.enclose(pos2d(5, 5), 0.0);
  bbox2d e3 = e2.intersect(bbox2d(pos2d(9, 9), pos2d(10, 10)));  // empty, corners at 0
  EXPECT_TRUE(e1 == e3);
  const bbox2d a(pos2d(0, 0), pos2d(1, 1));
  const bbox2d a2(pos2d(0.5 * kAcc, 0), pos2d(1, 1));
  const bbox2d b(pos2d(0, 0), pos2d(1, 2));
  const bbox2d c(pos2d(-1, 0), pos2d(1, 1));
  // The lower corners differ by half the accuracy, and point comparison counts that as equal.
  EXPECT_TRUE(a == a2);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != bbox2d(true));  // initialised at the origin vs the unit box
  EXPECT_FALSE(e1 == bbox2d(true));
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(c < a);
  // With corners equal within the accuracy, neither box sorts before the other.
  EXPECT_FALSE(a < a2);
  EXPECT_TRUE(a < e1);  // empty boxes sort last
  EXPECT_FALSE(e1 < a);
  // Two empty boxes are equal, so neither is less.
  EXPECT_FALSE(e1 < e3);
}

}  // namespace
