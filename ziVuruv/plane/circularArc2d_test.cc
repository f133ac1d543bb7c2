/*
 * Tests circularArc2d through the segment2d interface and its own accessors: both constructors,
 * how pos, tangent and param agree, degenerate arcs, circle-line crossings and cloning under
 * allocation strategies. Most tests are tables of cases run under SCOPED_TRACE, so a failure names
 * its row. Closed-form positions are checked to 1e-12; values that pass through pos(1) or
 * param(pos(t)) are checked to 1e-9.
 */
#include "ziVuruv/plane/circularArc2d.h"

#include <cmath>
#include <memory>
#include <new>
#include <typeinfo>

#include "gtest/gtest.h"
#include "kivra/stxStrategyInterface.h"

namespace {

// Pi as four times atan(1), so no platform constant is needed.
const double kPi = 4.0 * std::atan(1.0);

// Checks each coordinate against an absolute tolerance; the default suits values of unit size.
void ExpectPos(const pos2d& p, double x, double y, double tol = 1e-12) {
  EXPECT_NEAR(p.x(), x, tol);
  EXPECT_NEAR(p.y(), y, tol);
}

TEST(CircularArc2d, QuarterArcThroughThreePoints) {
  // Centre at the origin, start (1,0), end (0,1): a counter-clockwise quarter turn of radius 1, so
  // the angle and the length are both pi/2.
  circularArc2d arc(pos2d(0, 0), pos2d(1, 0), pos2d(0, 1));
  // Calls through the base reference, so the virtual overrides are what get tested.
  segment2d& s = arc;
  EXPECT_DOUBLE_EQ(arc.angle(), kPi / 2);
  EXPECT_DOUBLE_EQ(arc.radius(), 1.0);
  EXPECT_DOUBLE_EQ(s.length(), kPi / 2);
  // At t = 0.5 the polar angle is pi/4, which gives about (0.7071, 0.7071).
  ExpectPos(s.pos(0.5), std::cos(kPi / 4), std::sin(kPi / 4));
  ExpectPos(s.pos(0), 1, 0);
  // Travelling counter-clockwise from (1,0), the direction is +y.
  const vec2d t = s.tangent(0);
  EXPECT_NEAR(t.x(), 0, 1e-12);
  EXPECT_NEAR(t.y(), 1, 1e-12);
  const vec2d n = s.normal(0);  // on the right of travel: outwards
  EXPECT_NEAR(n.x(), 1, 1e-12);
  EXPECT_NEAR(n.y(), 0, 1e-12);
  EXPECT_NEAR(s.param(pos2d(0, 1)), 1.0, 1e-12);
}

TEST(CircularArc2d, ThreePointConstructorRunsCounterClockwise) {
  struct Case {
    const char* name;
    pos2d c, s, e;
    pos2d end2;
    double angle;
  };
  // "end projected": (0,5) moves radially to radius 1, giving (0,1). "end inside": the radius is 2
  // about (1,1); (0.5,1) lies towards -x, so it moves to (-1,1), a half turn. "offset centre": the
  // start is straight above the centre and the end straight to its right, so counter-clockwise
  // travel sweeps three quarters, 1.5pi.
  const Case cases[] = {
      {"three quarters", pos2d(0, 0), pos2d(1, 0), pos2d(0, -1), pos2d(0, -1), 1.5 * kPi},
      {"end projected", pos2d(0, 0), pos2d(1, 0), pos2d(0, 5), pos2d(0, 1), kPi / 2},
      {"end inside", pos2d(1, 1), pos2d(3, 1), pos2d(0.5, 1), pos2d(-1, 1), kPi},
      {"end on the start ray", pos2d(0, 0), pos2d(1, 0), pos2d(3, 0), pos2d(1, 0), 2 * kPi},
      // A small circle: the crossing test's absolute threshold would take the
      // line through the centre as touching and put end2 at the centre.
      {"small radius", pos2d(0, 0), pos2d(1e-3, 0), pos2d(0, 5e-3), pos2d(0, 1e-3), kPi / 2},
      {"offset centre", pos2d(-2, 3), pos2d(-2, 5), pos2d(0, 3), pos2d(0, 3), 1.5 * kPi},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    circularArc2d arc(t.c, t.s, t.e);
    ExpectPos(arc.end2(), t.end2.x(), t.end2.y());
    EXPECT_NEAR(arc.angle(), t.angle, 1e-12);
    const pos2d last = arc.pos(1);
    // pos(1) goes through the cylindrical frame and trigonometry, hence the looser tolerance.
    ExpectPos(last, t.end2.x(), t.end2.y(), 1e-9);
  }
}

TEST(CircularArc2d, SweepAngleConstructor) {
  // Radius 2 and a clockwise quarter turn: end2 is (0,-2) and length = 2 * (-pi/2) = -pi.
  circularArc2d arc(pos2d(0, 0), pos2d(2, 0), -kPi / 2);
  ExpectPos(arc.end2(), 0, -2);
  EXPECT_DOUBLE_EQ(arc.length(), -kPi);
  // Clockwise travel from (2,0) heads to -y; at (0,-2) it heads to -x.
  const vec2d t = arc.tangent(0);
  EXPECT_NEAR(t.x(), 0, 1e-12);
  EXPECT_NEAR(t.y(), -1, 1e-12);
  const vec2d t1 = arc.tangent(1);
  EXPECT_NEAR(t1.x(), -1, 1e-12);
  EXPECT_NEAR(t1.y(), 0, 1e-12);
}

// param must undo pos on the whole arc, ends included, whatever the sweep.
TEST(CircularArc2d, ParamInvertsPos) {
  struct Case {
    const char* name;
    circularArc2d arc;
    bool closed;
  };
  // The cases cover sweeps below, near and beyond half a turn in both senses, with offset centres.
  // The last arc's end point lies on the start ray, so it is a full circle.
  const Case cases[] = {
      {"quarter", circularArc2d(pos2d(0, 0), pos2d(1, 0), pos2d(0, 1)), false},
      {"three quarters", circularArc2d(pos2d(0, 0), pos2d(1, 0), pos2d(0, -1)), false},
      {"nearly full", circularArc2d(pos2d(1, -1), pos2d(1, 2), 1.95 * kPi), false},
      {"clockwise quarter", circularArc2d(pos2d(0, 0), pos2d(2, 0), -kPi / 2), false},
      {"clockwise three quarters", circularArc2d(pos2d(3, 4), pos2d(2, 5), -1.5 * kPi), false},
      {"clockwise nearly full", circularArc2d(pos2d(0, 0), pos2d(0, -4), -1.99 * kPi), false},
      {"full circle", circularArc2d(pos2d(0, 0), pos2d(1, 0), pos2d(2, 0)), true},
  };
  for (const Case& c : cases) {
    circularArc2d arc = c.arc;
    // 21 samples, t = 0, 0.05, ..., 1, ends included.
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0;
      SCOPED_TRACE(testing::Message() << c.name << ", t = " << t);
      // On a full circle end2 coincides with end1, and that point gets 0.
      if (c.closed && i == 20) {
        EXPECT_NEAR(arc.param(arc.pos(t)), 0.0, 1e-9);  // end2 is end1
        continue;
      }
      EXPECT_NEAR(arc.param(arc.pos(t)), t, 1e-9);
    }
    // Just outside each end the parameter stays on that end's side.
    if (!c.closed) {
      // A step of 1e-4 past either end must land on that end's side; a full circle has no gap, so
      // it is skipped.
      EXPECT_LT(arc.param(arc.pos(-1e-4)), 0.0) << c.name;
      EXPECT_GT(arc.param(arc.pos(1 + 1e-4)), 1.0) << c.name;
    }
  }
}

TEST(CircularArc2d, DegenerateArcsStayAtTheCentre) {
  struct Case {
    const char* name;
    circularArc2d arc;
  };
  // The third case's start is only 5e-7 from the centre and still counts as the centre. The fourth
  // case sweeps about its own start, so its radius is 0.
  const Case cases[] = {
      {"default", circularArc2d()},
      {"start at the centre", circularArc2d(pos2d(1, 2), pos2d(1, 2), pos2d(4, 2))},
      {"start within the accuracy of the centre",
       circularArc2d(pos2d(1, 2), pos2d(1 + 5e-7, 2), pos2d(4, 2))},
      {"sweep about its own start", circularArc2d(pos2d(1, 2), pos2d(1, 2), 1.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    circularArc2d arc = c.arc;
    // The angle and the tangents are expected to be exactly zero, not merely near it.
    EXPECT_EQ(arc.angle(), 0.0);
    EXPECT_NEAR(arc.length(), 0.0, 1e-15);
    EXPECT_TRUE(arc.end2() == arc.centre());
    for (double t : {0.0, 0.5, 1.0}) {
      EXPECT_TRUE(arc.pos(t) == arc.centre());
      EXPECT_EQ(arc.tangent(t).x(), 0.0);
      EXPECT_EQ(arc.tangent(t).y(), 0.0);
    }
    // Any point, even one far away, gets parameter 0.
    EXPECT_EQ(arc.param(pos2d(7, 7)), 0.0);
  }
}

TEST(CircularArc2d, EndPointAtTheCentreGivesAZeroArc) {
  // The end point is the centre, so it has no direction to move along; the arc stays at its start
  // (2,1).
  circularArc2d arc(pos2d(1, 1), pos2d(2, 1), pos2d(1, 1));
  EXPECT_EQ(arc.angle(), 0.0);
  EXPECT_EQ(arc.length(), 0.0);
  ExpectPos(arc.end2(), 2, 1);
  ExpectPos(arc.pos(0.5), 2, 1);
  EXPECT_EQ(arc.param(pos2d(2, 1)), 0.0);
  // Only finiteness is required here, not a particular direction.
  EXPECT_TRUE(std::isfinite(arc.tangent(0.5).x()));
}

TEST(CircularArc2d, CircleLineCrossings) {
  // Only the full unit circle matters here; the quarter sweep plays no part.
  const circularArc2d unit(pos2d(0, 0), pos2d(1, 0), pos2d(0, 1));
  struct Case {
    line2d line;
    int count;
    double t0, t1;
  };
  // A line from (-2,0) to (2,0) has length 4 and meets x = ±1 at t = 0.25 and 0.75; reversed, the
  // results are still ascending. The line y = 1 touches at (0,1), t = 0.5. On the vertical line y
  // falls by 1 per unit of t, so it meets y = 1 at t = 2 and y = -1 at t = 4.
  const Case cases[] = {
      {line2d(pos2d(-2, 0), pos2d(2, 0)), 2, 0.25, 0.75},
      {line2d(pos2d(2, 0), pos2d(-2, 0)), 2, 0.25, 0.75},
      {line2d(pos2d(-2, 1), pos2d(2, 1)), 1, 0.5, 0.5},
      {line2d(pos2d(0, 3), pos2d(0, 2)), 2, 2, 4},  // crossings beyond the segment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.t0);
    line2d l = c.line;
    // The sentinel -9 shows whether the outputs were written.
    double t[2] = {-9, -9};
    ASSERT_EQ(unit.intersectCircleLine(l, t), c.count);
    EXPECT_NEAR(t[0], c.t0, 1e-12);
    EXPECT_NEAR(t[1], c.t1, 1e-12);
  }
  // y = 2 misses the circle. A line whose ends coincide meets nothing, even at the centre.
  for (line2d l : {line2d(pos2d(-2, 2), pos2d(2, 2)), line2d(pos2d(0, 0), pos2d(0, 0))}) {
    double t[2] = {-9, -9};
    EXPECT_EQ(unit.intersectCircleLine(l, t), 0);
    EXPECT_EQ(t[0], -9);
    EXPECT_EQ(t[1], -9);
  }
}

class CountingHeap : public stxStrategyInterface {
 public:
  // Records the type passed to the strategy so the test can check which class was allocated.
  void* allocate(std::size_t size, const std::type_info& type) noexcept override {
    lastType = &type;
    return ::operator new(size, std::nothrow);
  }
  const std::type_info* lastType = nullptr;
};

class NoStorage : public stxStrategyInterface {
 public:
  // Offers no storage, so clone has to return null.
  void* allocate(std::size_t, const std::type_info&) noexcept override { return nullptr; }
};

TEST(CircularArc2d, CloneUnderStrategy) {
  const circularArc2d arc(pos2d(0, 0), pos2d(2, 0), -kPi / 2);
  CountingHeap heap;
  std::unique_ptr<segment2d> c(arc.clone(&heap));
  ASSERT_NE(c, nullptr);
  // clone must request storage for the derived type, not for segment2d.
  EXPECT_EQ(*heap.lastType, typeid(circularArc2d));
  const auto* copy = dynamic_cast<const circularArc2d*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->angle(), -kPi / 2);
  ExpectPos(copy->end2(), 0, -2);
  NoStorage none;
  EXPECT_EQ(arc.clone(&none), nullptr);
}

}  // namespace
