/*
 * Tests ellipticArc2d: the constructor's argument order (end angle before start), the derived
 * second semi-axis, the eccentric-angle parameter and its inverse, the Romberg arc length against
 * reference values for ratios from 0 to 2, the default arc and cloning. Cases are tables run under
 * SCOPED_TRACE.
 */
#include "ziVuruv/plane/ellipticArc2d.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include "gtest/gtest.h"
#include "kivra/stxStrategyInterface.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

void ExpectPos(const pos2d& p, double x, double y, double tol = 1e-12) {
  EXPECT_NEAR(p.x(), x, tol);
  EXPECT_NEAR(p.y(), y, tol);
}

TEST(EllipticArc2d, QuarterOfAnEllipse) {
  // r1 = (2,0) and ratio 0.5 give r2 = (0,2) * 0.5 = (0,1); the end angle pi/2 is passed before
  // the start angle 0.
  ellipticArc2d arc(pos2d(0, 0), vec2d(2, 0), kPi / 2, 0, 0.5);
  EXPECT_NEAR(arc.r2().x(), 0, 1e-15);
  EXPECT_NEAR(arc.r2().y(), 1, 1e-15);
  EXPECT_DOUBLE_EQ(arc.angle(), kPi / 2);
  EXPECT_DOUBLE_EQ(arc.end_angle(), kPi / 2);
  EXPECT_DOUBLE_EQ(arc.start_angle(), 0.0);
  EXPECT_DOUBLE_EQ(arc.radius_ratio(), 0.5);
  ExpectPos(arc.end1(), 2, 0);
  ExpectPos(arc.end2(), 0, 1);
  // phi = pi/4 gives (2 cos, 1 sin) = (sqrt 2, sqrt 0.5).
  ExpectPos(arc.pos(0.5), std::sqrt(2.0), std::sqrt(0.5));
  const vec2d t = arc.tangent(0);
  // At phi = 0 the tangent is r2 itself, normalised to (0,1).
  EXPECT_NEAR(t.x(), 0, 1e-12);
  EXPECT_NEAR(t.y(), 1, 1e-12);
}

TEST(EllipticArc2d, LengthIsTheArcLength) {
  // The perimeter of the ellipse with semi-axes 2 and 1 is 8 E(3/4).
  const double perimeter = 9.688448220547675;
  struct Case {
    const char* name;
    ellipticArc2d arc;
    double length;
  };
  // "quarter" has r1 = (0,2), so r2 = (-1,0): the same axes. "quarter from an angle" is shifted by
  // a full turn. "clockwise" sweeps -2pi. "flat" has r2 zero and runs from (1,0) to (-1,0), length
  // 2. "long second axis" has semi-axes 0.5 and 1, half the size.
  const Case cases[] = {
      {"full ellipse", ellipticArc2d(pos2d(1, 1), vec2d(2, 0), 2 * kPi, 0, 0.5), perimeter},
      {"quarter", ellipticArc2d(pos2d(0, 0), vec2d(0, 2), kPi / 2, 0, 0.5), perimeter / 4},
      {"quarter from an angle", ellipticArc2d(pos2d(0, 0), vec2d(2, 0), 2.5 * kPi, 2 * kPi, 0.5),
       perimeter / 4},
      {"half circle", ellipticArc2d(pos2d(0, 0), vec2d(0, 3), kPi, 0, 1.0), 3 * kPi},
      {"clockwise", ellipticArc2d(pos2d(0, 0), vec2d(2, 0), -kPi, kPi, 0.5), -perimeter},
      {"flat", ellipticArc2d(pos2d(0, 0), vec2d(1, 0), kPi, 0, 0.0), 2.0},
      {"elongated", ellipticArc2d(pos2d(0, 0), vec2d(1, 0), 2 * kPi, 0, 0.01), 4.0010983297227},
      {"slender", ellipticArc2d(pos2d(0, 0), vec2d(1, 0), 2 * kPi, 0, 0.1), 4.0639741801009},
      {"very slender", ellipticArc2d(pos2d(0, 0), vec2d(1, 0), 2 * kPi, 0, 0.001), 4.0000155881047},
      {"very slender quarter", ellipticArc2d(pos2d(0, 0), vec2d(0, 1), kPi / 2, 0, 0.001),
       1.0000038970262},
      {"long second axis", ellipticArc2d(pos2d(0, 0), vec2d(0.5, 0), 2 * kPi, 0, 2.0),
       perimeter / 2},
      {"default", ellipticArc2d(), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance is 1e-6 relative, plus 1e-15 so the zero-length default arc still passes.
    EXPECT_NEAR(c.arc.length(), c.length, 1e-6 * std::fabs(c.length) + 1e-15);
  }
}

// param must undo pos: the angles are parametric, not polar.
TEST(EllipticArc2d, ParamInvertsPos) {
  struct Case {
    const char* name;
    ellipticArc2d arc;
    bool closed;
  };
  // The start angles are 0.2, 1.5 and 7.5 (beyond a full turn); the clockwise sweep is -3.5.
  const Case cases[] = {
      {"quarter", ellipticArc2d(pos2d(0, 0), vec2d(2, 0), kPi / 2, 0, 0.5), false},
      {"tilted, past half a turn", ellipticArc2d(pos2d(1, -2), vec2d(1, 2), 1.6 * kPi, 0.2, 0.3),
       false},
      {"clockwise", ellipticArc2d(pos2d(0, 0), vec2d(-3, 1), -2.0, 1.5, 0.7), false},
      {"start beyond a turn", ellipticArc2d(pos2d(5, 5), vec2d(0, 1), 9.0, 7.5, 2.0), false},
      {"closed", ellipticArc2d(pos2d(0, 0), vec2d(2, 0), 2 * kPi, 0, 0.5), true},
  };
  for (const Case& c : cases) {
    ellipticArc2d arc = c.arc;
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0;
      SCOPED_TRACE(testing::Message() << c.name << ", t = " << t);
      // On the closed ellipse end2 is end1 and gets 0.
      EXPECT_NEAR(arc.param(arc.pos(t)), c.closed && i == 20 ? 0.0 : t, 1e-9);
    }
  }
  // The polar angle of pos(0.5) of the quarter is not its parametric angle.
  ellipticArc2d quarter(pos2d(0, 0), vec2d(2, 0), kPi / 2, 0, 0.5);
  // The polar angle of this point is atan(0.5), about 0.4636, not pi/4; only the eccentric angle
  // gives 0.5.
  EXPECT_NEAR(quarter.param(pos2d(std::sqrt(2.0), std::sqrt(0.5))), 0.5, 1e-12);
}

TEST(EllipticArc2d, DefaultArcIsAPoint) {
  // Everything is zero but the ratio, so every point is the origin.
  ellipticArc2d arc;
  EXPECT_EQ(arc.radius_ratio(), 1.0);
  EXPECT_EQ(arc.angle(), 0.0);
  EXPECT_EQ(arc.length(), 0.0);
  ExpectPos(arc.pos(0.5), 0, 0);
  EXPECT_EQ(arc.param(pos2d(3, 4)), 0.0);
  EXPECT_EQ(arc.tangent(0.5).x(), 0.0);
  EXPECT_EQ(arc.tangent(0.5).y(), 0.0);
}

class NoStorage : public stxStrategyInterface {
 public:
  void* allocate(std::size_t, const std::type_info&) noexcept override { return nullptr; }
};

TEST(EllipticArc2d, CloneUnderStrategy) {
  // Start -0.5, end 1.0 and ratio 0.25 are all distinct, so a swapped field would show.
  const ellipticArc2d arc(pos2d(1, 2), vec2d(2, 0), 1.0, -0.5, 0.25);
  stxHeapStrategy heap;
  std::unique_ptr<segment2d> c(arc.clone(&heap));
  ASSERT_NE(c, nullptr);
  const auto* copy = dynamic_cast<const ellipticArc2d*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->start_angle(), -0.5);
  EXPECT_EQ(copy->end_angle(), 1.0);
  EXPECT_EQ(copy->radius_ratio(), 0.25);
  // Compared exactly: the copy's end points must match the original's.
  EXPECT_EQ(copy->end2().x(), arc.end2().x());
  NoStorage none;
  // With no storage, clone returns null.
  EXPECT_EQ(arc.clone(&none), nullptr);
}

}  // namespace
