/*
 * Checks `line2d` against values worked out by hand: through its `segment2d` base, cloning under
 * an allocation strategy, ordering, distance, the degenerate line, `pointOnLine`, `intersect`,
 * `overlap` and `bounding`. Each TEST builds lines from fixed points and compares results exactly
 * or within a stated bound. The two strategy classes decide where `clone` gets its memory: one
 * refuses every request, the other serves and records them.
 */
#include "ziVuruv/plane/line2d.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "gtest/gtest.h"
#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

namespace {

// The accuracy the near-end cases are scaled by: points 0.4 or 0.5 times it away count as on the
// line or at an end, 2 times it as off.
const double kAcc = 1e-6;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Every allocation fails, so a clone made under it must come back as nullptr.
class NoStorage : public stxStrategyInterface {
 public:
  void* allocate(std::size_t, const std::type_info&) noexcept override { return nullptr; }
};

// Serves memory from the nothrow global operator new and records how often and for which type it
// was asked.
class CountingHeap : public stxStrategyInterface {
 public:
  void* allocate(std::size_t size, const std::type_info& type) noexcept override {
    ++calls;
    lastType = &type;
    return ::operator new(size, std::nothrow);
  }
  int calls = 0;
  const std::type_info* lastType = nullptr;
};

// Normal of the +x direction is (0, -1), i.e. the tangent turned clockwise; param of (3, 5) is its
// x, 3, over the length 2, giving 1.5.
TEST(Line2d, SegmentInterface) {
  line2d l(pos2d(0, 0), pos2d(2, 0));
  segment2d& s = l;
  EXPECT_DOUBLE_EQ(s.length(), 2.0);
  EXPECT_DOUBLE_EQ(s.pos(0.25).x(), 0.5);
  EXPECT_DOUBLE_EQ(s.pos(-1.0).x(), -2.0);  // no clamping
  EXPECT_DOUBLE_EQ(s.tangent(7.0).x(), 1.0);
  const vec2d n = s.normal(0.0);
  EXPECT_DOUBLE_EQ(n.x(), 0.0);
  EXPECT_DOUBLE_EQ(n.y(), -1.0);
  EXPECT_DOUBLE_EQ(s.param(pos2d(3, 5)), 1.5);  // off the line: still its foot's parameter

  const line2d d;
  EXPECT_EQ(d.end1().x(), 0.0);
  EXPECT_EQ(d.end2().y(), 0.0);
}

// Exactly one allocation, asked for the dynamic type `line2d`, not the base.
TEST(Line2d, CloneUnderStrategy) {
  const line2d l(pos2d(1, 2), pos2d(3, 4));
  CountingHeap heap;
  std::unique_ptr<segment2d> c(l.clone(&heap));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(heap.calls, 1);
  EXPECT_EQ(*heap.lastType, typeid(line2d));
  ASSERT_NE(dynamic_cast<line2d*>(c.get()), nullptr);
  EXPECT_EQ(c->end1().x(), 1.0);
  EXPECT_EQ(c->end2().y(), 4.0);

  NoStorage none;
  EXPECT_EQ(l.clone(&none), nullptr);
}

// a and b both have length 1, so neither is less despite lying apart; c has length 2.
TEST(Line2d, OrderComparesLengthsOnly) {
  const line2d a(pos2d(0, 0), pos2d(1, 0));
  const line2d b(pos2d(5, 5), pos2d(5, 6));
  const line2d c(pos2d(0, 0), pos2d(0, 2));
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(a < c);
  EXPECT_FALSE(c < a);
}

// (-3, 4) is nearest end1, 3-4-5 away; (7, -4) is nearest end2 (4, 0), also 5 away.
TEST(Line2d, DistanceToClosedSegment) {
  const line2d l(pos2d(0, 0), pos2d(4, 0));
  struct Case {
    pos2d p;
    double d;
  };
  const Case cases[] = {
      {{-3, 4}, 5.0},   // before end1
      {{7, -4}, 5.0},   // beyond end2
      {{2, 3}, 3.0},    // beside
      {{0.3, 0}, 0.0},  // on it: rounding must not give NaN
      {{1.7, 0}, 0.0}, {{4, 0}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.x() << ", " << c.p.y() << ")");
    const double d = l.distance(c.p);
    EXPECT_FALSE(std::isnan(d));
    EXPECT_NEAR(d, c.d, 1e-12);
  }
  // Points on slanted segments, also long ones, lie well within the accuracy
  // of them (no loss of half the digits).
  for (double scale : {1.0, 1000.0}) {
    const line2d s(pos2d(0.1 * scale, 0.7 * scale), pos2d(3.3 * scale, -2.9 * scale));
    // A step of 1/16 is exact in binary, so t lands on 1.0 and both ends are tested.
    for (double t = 0.0; t <= 1.0; t += 0.0625) {
      const double d = s.distance(s.interpolate(t));
      EXPECT_LT(d, 1e-9) << scale << " " << t;
    }
    // Parameter 1.5 lies half a length beyond end2, so the distance to the closed segment is that
    // half length.
    EXPECT_NEAR(s.distance(s.interpolate(1.5)), 0.5 * s.length(), 1e-9 * scale);
  }
}

// With coinciding ends, distance is to the point (1, 1): (4, 5) is 3-4-5 away; t is set to 0
// whether or not the point is on the line.
TEST(Line2d, DegenerateLineHasDefinedResults) {
  line2d l(pos2d(1, 1), pos2d(1, 1));
  EXPECT_DOUBLE_EQ(l.distance(pos2d(4, 5)), 5.0);
  EXPECT_DOUBLE_EQ(l.distance(pos2d(1, 1)), 0.0);
  double t = 42.0;
  EXPECT_FALSE(l.pointOnLine(pos2d(4, 5), t));
  EXPECT_EQ(t, 0.0);
  EXPECT_TRUE(l.pointOnLine(pos2d(1, 1 + 0.5 * kAcc), t));
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(l.param(pos2d(9, 9)), 0.0);
  const vec2d tan = l.tangent(0.0);
  EXPECT_EQ(tan.x(), 0.0);
  EXPECT_EQ(tan.y(), 0.0);
  EXPECT_DOUBLE_EQ(l.length(), 0.0);
}

TEST(Line2d, PointOnLine) {
  const line2d l(pos2d(0, 0), pos2d(1, 0));
  struct Case {
    pos2d p;
    bool on;
    double t;
  };
  // A point within the accuracy of an end gets exactly 0 or 1, not its foot's parameter; off-line
  // points still report the foot's parameter.
  const Case cases[] = {
      {{0.4 * kAcc, 0}, true, 0.0},                        // at end1 within the accuracy: exactly 0
      {{1, 0.4 * kAcc}, true, 1.0},  {{2, 0}, true, 2.0},  // on the extension
      {{-3, 0}, true, -3.0},         {{0.5, 0.5 * kAcc}, true, 0.5},
      {{0.5, 2 * kAcc}, false, 0.5}, {{0.25, 1}, false, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.x() << ", " << c.p.y() << ")");
    double t = -99.0;
    EXPECT_EQ(l.pointOnLine(c.p, t), c.on);
    EXPECT_DOUBLE_EQ(t, c.t);
  }
}

// a is y = x, b is x + y = 3; they cross at (1.5, 1.5), which is parameter 1.5 on both, beyond
// each end2.
TEST(Line2d, Intersect) {
  const line2d a(pos2d(0, 0), pos2d(1, 1));
  const line2d b(pos2d(3, 0), pos2d(2, 1));
  pos2d p(-1, -1);
  double t1 = -1;
  double t2 = -1;
  ASSERT_TRUE(a.intersect(b, p, t1, t2));  // on both extensions
  EXPECT_DOUBLE_EQ(p.x(), 1.5);
  EXPECT_DOUBLE_EQ(p.y(), 1.5);
  EXPECT_DOUBLE_EQ(t1, 1.5);
  EXPECT_DOUBLE_EQ(t2, 1.5);

  // Parallel, collinear, too short to tell, NaN: false and outputs untouched.
  const line2d cases[] = {
      line2d(pos2d(0, 1), pos2d(1, 2)),
      line2d(pos2d(2, 2), pos2d(3, 3)),
  };
  // Parallel and collinear lines have no single crossing; the outputs preset to 7 must stay as
  // they were.
  for (const line2d& o : cases) {
    pos2d q(7, 7);
    double u1 = 7;
    double u2 = 7;
    EXPECT_FALSE(a.intersect(o, q, u1, u2));
    EXPECT_EQ(q.x(), 7.0);
    EXPECT_EQ(u1, 7.0);
    EXPECT_EQ(u2, 7.0);
  }
  const line2d tinyA(pos2d(0, 0), pos2d(1e-4, 0));
  const line2d tinyB(pos2d(0, 0), pos2d(0, 1e-4));
  EXPECT_FALSE(tinyA.intersect(tinyB, p));  // raw cross product 1e-8 < accuracy
  const line2d nan(pos2d(kNaN, 0), pos2d(1, 5));
  EXPECT_FALSE(a.intersect(nan, p));
  // An infinite coordinate makes the crossing not finite, so no point is written.
  const line2d inf(pos2d(kInf, 0), pos2d(1, 5));
  pos2d q(7, 7);
  EXPECT_FALSE(a.intersect(inf, q));
  EXPECT_EQ(q.x(), 7.0);
}

// Shared stretches are given as parameter pairs in ascending order: in the first case [1, 2] is
// 0.5..1 on a and 0..0.5 on b; with b reversed (third case) [0, 1] is still 0.5..1 on b.
TEST(Line2d, Overlap) {
  struct Case {
    line2d a, b;
    bool result;
    std::pair<double, double> r1, r2;
  };
  const Case cases[] = {
      {{{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, true, {0.5, 1}, {0, 0.5}},
      {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, false, {}, {}},  // touching at a point
      {{{0, 0}, {1, 0}}, {{2, 0}, {0, 0}}, true, {0, 1}, {0.5, 1}},
      {{{0, 0}, {4, 0}}, {{1, 0}, {2, 0}}, true, {0.25, 0.5}, {0, 1}},
      {{{1, 0}, {2, 0}}, {{0, 0}, {4, 0}}, true, {0, 1}, {0.25, 0.5}},
      {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, false, {}, {}},      // parallel apart
      {{{0, 0}, {1, 0}}, {{3, 0}, {5, 0}}, false, {}, {}},      // collinear apart
      {{{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}, false, {}, {}},      // crossing
      {{{0.5, 0}, {0.5, 0}}, {{0, 0}, {1, 0}}, false, {}, {}},  // a point on o: no stretch
      {{{0, 0}, {1, 0}}, {{0.5, 0}, {0.5, 0}}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << c.a.end1().x() << "," << c.a.end1().y() << ")-(" << c.a.end2().x() << ","
                 << c.a.end2().y() << ") with (" << c.b.end1().x() << "," << c.b.end1().y() << ")-("
                 << c.b.end2().x() << "," << c.b.end2().y() << ")");
    // Preset to -7 so a false result can be checked to leave them unwritten.
    std::pair<double, double> r1(-7, -7);
    std::pair<double, double> r2(-7, -7);
    ASSERT_EQ(c.a.overlap(c.b, r1, r2), c.result);
    if (c.result) {
      // A bound of 1e-300 makes these comparisons practically exact.
      EXPECT_NEAR(r1.first, c.r1.first, 1e-300);
      EXPECT_NEAR(r1.second, c.r1.second, 1e-300);
      EXPECT_NEAR(r2.first, c.r2.first, 1e-300);
      EXPECT_NEAR(r2.second, c.r2.second, 1e-300);
    } else {
      EXPECT_EQ(r1.first, -7.0);
      EXPECT_EQ(r2.second, -7.0);
    }
  }
}

// b's end1 lies 0.3 times the accuracy past a's end2, so it snaps to exactly 1 on a, and (1, 0) to
// exactly 0 on b.
TEST(Line2d, OverlapSnapsNearEndsToExactParameters) {
  const line2d a(pos2d(0, 0), pos2d(1, 0));
  const line2d b(pos2d(1 + 0.3 * kAcc, 0), pos2d(0.5, 0));
  std::pair<double, double> r1;
  std::pair<double, double> r2;
  ASSERT_TRUE(a.overlap(b, r1, r2));
  EXPECT_EQ(r1.first, 0.5);
  EXPECT_EQ(r1.second, 1.0);
  EXPECT_EQ(r2.first, 0.0);
  EXPECT_EQ(r2.second, 1.0);
}

// p1 takes the smaller and p2 the larger coordinate from either end: x from end2, y from end1.
TEST(Line2d, Bounding) {
  const bbox2d b = line2d(pos2d(3, -1), pos2d(0, 4)).bounding();
  EXPECT_TRUE(b.initialised());
  EXPECT_EQ(b.p1().x(), 0.0);
  EXPECT_EQ(b.p1().y(), -1.0);
  EXPECT_EQ(b.p2().x(), 3.0);
  EXPECT_EQ(b.p2().y(), 4.0);
}

}  // namespace
