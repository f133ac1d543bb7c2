/*
 * Runs every kvMath function on inputs whose results are known in closed form. It covers angle
 * reduction up to huge and non-finite angles, the relative comparisons near their thresholds, and
 * sn and cn at both ends of m and against their identities. It also covers cubics with distinct,
 * double, triple and single real roots, Newton's method with each way it fails, and both
 * integrators on clipped, reversed and failing input.
 */
#include "ziVuruv/numeric/kvMath.h"

#include <cmath>
#include <limits>
#include <vector>

#include "gtest/gtest.h"

namespace {

// The pi given in the header; the exact comparison of 2pi below relies on both being the same
// double.
const double kPi = 4.0 * std::atan(1.0);
const double kInf = std::numeric_limits<double>::infinity();

TEST(KvMath, NaNIsRecognised) {
  EXPECT_TRUE(kvMath::isNaN(kvMath::NaN()));
  EXPECT_FALSE(kvMath::isNaN(0.0));
  EXPECT_FALSE(kvMath::isNaN(kInf));
}

TEST(KvMath, AngleIsBroughtIntoOneTurn) {
  struct Case {
    double in;
    double out;
  };
  // -0.5pi needs one added turn to reach 1.5pi, 5pi two subtracted turns to reach pi, and -7pi
  // four added turns to reach pi. -2pi reaches 0 after one turn and stops there.
  const Case cases[] = {
      {-0.5 * kPi, 1.5 * kPi}, {5 * kPi, kPi},  {2 * kPi, 2 * kPi}, {0.0, 0.0},
      {-2 * kPi, 0.0},         {-7 * kPi, kPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_NEAR(kvMath::makeAngleOto2PI(c.in), c.out, 1e-12);
  }
  // Exactly 2pi and 0 stay as they are: both loop tests are strict.
  EXPECT_EQ(kvMath::makeAngleOto2PI(2 * kPi), 2 * kPi);
}

TEST(KvMath, HugeAndNonFiniteAnglesEnd) {
  // All four exceed a thousand turns and take the remainder first. 4096pi + 0.25 is 2048 whole
  // turns plus 0.25, which is left over up to the rounding of 4096pi.
  for (double a : {1e300, -1e300, 1e17, 4096 * kPi + 0.25}) {
    SCOPED_TRACE(a);
    const double r = kvMath::makeAngleOto2PI(a);
    EXPECT_GE(r, 0.0);
    EXPECT_LE(r, 2 * kPi);
  }
  EXPECT_NEAR(kvMath::makeAngleOto2PI(4096 * kPi + 0.25), 0.25, 1e-9);
  EXPECT_TRUE(kvMath::isNaN(kvMath::makeAngleOto2PI(kInf)));
  EXPECT_TRUE(kvMath::isNaN(kvMath::makeAngleOto2PI(-kInf)));
  EXPECT_TRUE(kvMath::isNaN(kvMath::makeAngleOto2PI(kvMath::NaN())));
}

TEST(KvMath, RelativeComparisons) {
  EXPECT_TRUE(kvMath::equalInFloat(1.0, 1.000001));
  EXPECT_FALSE(kvMath::equalInFloat(1.0, 1.0001));
  EXPECT_TRUE(kvMath::equalInFloat(1e20, 1.000001e20));
  // With 0 below 1e-35 the absolute test applies: 1e-36 is within 1e-35, while 1e-34 is not.
  EXPECT_TRUE(kvMath::equalInFloat(0.0, 1e-36));
  EXPECT_FALSE(kvMath::equalInFloat(0.0, 1e-34));
  EXPECT_FALSE(kvMath::equalInFloat(1.0, -1.0));
  EXPECT_FALSE(kvMath::equalInFloat(kvMath::NaN(), kvMath::NaN()));

  EXPECT_FALSE(kvMath::largerInFloat(1.000001, 1.0));
  EXPECT_TRUE(kvMath::largerInFloat(1.001, 1.0));
  EXPECT_TRUE(kvMath::largerOrEqualInFloat(1.0, 1.000001));
  EXPECT_FALSE(kvMath::largerOrEqualInFloat(1.0, 1.001));
}

TEST(KvMath, JacobiFunctionsAtTheEndsOfTheParameterRange) {
  for (double u : {-2.0, 0.3, 1.7}) {
    SCOPED_TRACE(u);
    EXPECT_DOUBLE_EQ(kvMath::Sn(u, 0.0), std::sin(u));
    EXPECT_DOUBLE_EQ(kvMath::Cn(u, 0.0), std::cos(u));
    EXPECT_DOUBLE_EQ(kvMath::Sn(u, 1.0), std::tanh(u));
    EXPECT_DOUBLE_EQ(kvMath::Cn(u, 1.0), 1 / std::cosh(u));
  }
  // 1.5 and -1.5 fail the |m| > 1 test. The negative values, down to -1e-5, are expected as NaN as
  // well.
  for (double m : {1.5, -1.5, -0.5, -1e-5, kvMath::NaN()}) {
    SCOPED_TRACE(m);
    EXPECT_TRUE(kvMath::isNaN(kvMath::Sn(0.5, m)));
    EXPECT_TRUE(kvMath::isNaN(kvMath::Cn(0.5, m)));
  }
}

TEST(KvMath, JacobiFunctionsInsideTheRange) {
  // sn reaches 1 at the complete elliptic integral K(m); K(0.5) and K(0.9).
  EXPECT_NEAR(kvMath::Sn(1.8540746773013719, 0.5), 1.0, 1e-12);
  // cn is checked more loosely: near an amplitude of pi/2, an error d changes cos by about d but
  // sin only by about d^2 / 2.
  EXPECT_NEAR(kvMath::Cn(1.8540746773013719, 0.5), 0.0, 1e-7);
  EXPECT_NEAR(kvMath::Sn(2.5780921133481733, 0.9), 1.0, 1e-12);
  // sn' = cn dn with dn^2 = 1 - m sn^2, and sn^2 + cn^2 = 1.
  const double m = 0.5;
  for (double u : {-1.2, 0.1, 0.8, 3.0}) {
    SCOPED_TRACE(u);
    const double s = kvMath::Sn(u, m);
    const double c = kvMath::Cn(u, m);
    EXPECT_NEAR(s * s + c * c, 1.0, 1e-12);
    // A central difference with h = 1e-5 has a truncation error near h^2 = 1e-10 and a rounding
    // error near 1e-16 / h = 1e-11, both well within 1e-8.
    const double h = 1e-5;
    const double slope = (kvMath::Sn(u + h, m) - kvMath::Sn(u - h, m)) / (2 * h);
    EXPECT_NEAR(slope, c * std::sqrt(1 - m * s * s), 1e-8);
  }
}

void ExpectRoot(double a, double b, double c, double d, double x) {
  EXPECT_NEAR(((a * x + b) * x + c) * x + d, 0.0, 1e-9 * (std::fabs(a) + std::fabs(d) + 1)) << x;
}

TEST(KvMath, CubicWithThreeDistinctRoots) {
  double x1, x2, x3;
  // For (x - 1)(x - 2)(x - 3), Q = -1/3 and R = 0, so theta = pi/2, s = 2 / sqrt(3) and shift =
  // -2. The cosines of pi/6, 5pi/6 and 3pi/2 then give 3, 1 and 2, in that order.
  kvMath::solve_qubic_equation(1, -6, 11, -6, x1, x2, x3);
  EXPECT_NEAR(x1, 3, 1e-12);
  EXPECT_NEAR(x2, 1, 1e-12);
  EXPECT_NEAR(x3, 2, 1e-12);
  // Here Q = -1/3, R = 0 and shift = 0, so the same cosines give 1, -1 and 0.
  kvMath::solve_qubic_equation(-2, 0, 2, 0, x1, x2, x3);  // -2x(x - 1)(x + 1)
  EXPECT_NEAR(x1, 1, 1e-12);
  EXPECT_NEAR(x2, -1, 1e-12);
  EXPECT_NEAR(x3, 0, 1e-12);
}

TEST(KvMath, CubicWithADoubleRootGivesRealRoots) {
  // a (x - r)^2 (x - s) over a grid of non-integer roots: the rounded
  // coefficients push the cosine argument past +-1 in many of these.
  int cases = 0;
  for (double r = -7.3; r < 8; r += 1.7) {
    for (double s = -6.1; s < 9; s += 1.3) {
      for (double a : {1.0, -0.7, 3.3}) {
        if (std::fabs(r - s) < 0.5) continue;
        SCOPED_TRACE(testing::Message() << "r " << r << " s " << s << " a " << a);
        const double b = a * (-2 * r - s);
        const double c = a * (r * r + 2 * r * s);
        const double d = -a * r * r * s;
        double x[3];
        kvMath::solve_qubic_equation(a, b, c, d, x[0], x[1], x[2]);
        int nearR = 0;
        int nearS = 0;
        for (double xi : x) {
          ASSERT_FALSE(kvMath::isNaN(xi));
          // The double root gets the looser tolerance: rounding of size e in the coefficients
          // moves it by about sqrt(e), but moves the simple root only by about e.
          if (std::fabs(xi - r) < 1e-6) ++nearR;
          if (std::fabs(xi - s) < 1e-9) ++nearS;
        }
        EXPECT_EQ(nearR, 2);
        EXPECT_EQ(nearS, 1);
        ++cases;
      }
    }
  }
  EXPECT_GT(cases, 100);
}

TEST(KvMath, CubicWithOneRealRootGivesItAndNaN) {
  struct Case {
    double a, b, c, d, root;
  };
  // x^3 - 3x + 2 is (x - 1)^2 (x + 2). Raising d by 1e-4 splits the double root into a complex
  // pair, and the last case tests division by a small negative a.
  const Case cases[] = {
      {1, -2, 1, -2, 2},                // (x - 2)(x^2 + 1)
      {2, 0, 2, 2, -0.68232780382801},  // 2 (x^3 + x + 1)
      {1, 0, 0, -8, 2},                 // x^3 = 8
      {1, 0, -3, 2.0001, -2.0000111},   // the complex pair has a small imaginary part
      {-1e-3, 0, -1e-3, 0, 0},          // -1e-3 x (x^2 + 1)
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.a << " " << t.b << " " << t.c << " " << t.d);
    double x1, x2, x3;
    kvMath::solve_qubic_equation(t.a, t.b, t.c, t.d, x1, x2, x3);
    EXPECT_NEAR(x1, t.root, 1e-6);
    ExpectRoot(t.a, t.b, t.c, t.d, x1);
    EXPECT_TRUE(kvMath::isNaN(x2));
    EXPECT_TRUE(kvMath::isNaN(x3));
  }
}

TEST(KvMath, CubicTripleRootAndNonCubics) {
  double x1, x2, x3;
  // For 2 (x - 2)^3, B = -6, C = 12 and D = -8 give Q = 0 and R = 0. The discriminant 0 is not
  // above its error bound, Q is not negative, and all three roots are -B/3 = 2.
  kvMath::solve_qubic_equation(2, -12, 24, -16, x1, x2, x3);  // 2 (x - 2)^3
  EXPECT_NEAR(x1, 2, 1e-9);
  EXPECT_NEAR(x2, 2, 1e-9);
  EXPECT_NEAR(x3, 2, 1e-9);
  for (double a : {0.0, kInf, kvMath::NaN()}) {
    SCOPED_TRACE(a);
    kvMath::solve_qubic_equation(a, 1, 2, 3, x1, x2, x3);
    EXPECT_TRUE(kvMath::isNaN(x1) && kvMath::isNaN(x2) && kvMath::isNaN(x3));
  }
}

double SquareMinusTwo(const double& x) { return x * x - 2; }
double TwiceX(const double& x) { return 2 * x; }
double Flat(const double&) { return 1.0; }
double Zero(const double&) { return 0.0; }
// From 0 with derivative 1, the first step lands on -1, where the value is NaN.
double NaNAwayFromZero(const double& x) { return x == 0.0 ? 1.0 : kvMath::NaN(); }
double One(const double&) { return 1.0; }
double Linear(const double& x) { return x - 3; }

TEST(KvMath, NewtonFindsARoot) {
  EXPECT_NEAR(kvMath::getNewtonSolution(SquareMinusTwo, TwiceX, 1.0, 1e-12, 50), std::sqrt(2.0),
              1e-12);
  EXPECT_NEAR(kvMath::getNewtonSolution(SquareMinusTwo, TwiceX, -1.0, 1e-12, 50), -std::sqrt(2.0),
              1e-12);
  // |f| = tol counts as converged: the start 2 has f = 2.
  EXPECT_EQ(kvMath::getNewtonSolution(SquareMinusTwo, TwiceX, 2.0, 2.0, 5), 2.0);
}

TEST(KvMath, NewtonFailuresAreNaN) {
  struct Case {
    const char* name;
    double (*f)(const double&);
    double (*df)(const double&);
    double x0;
    int maxIter;
  };
  // In the last-step case, one step from 0 reaches 3 with f = 0, but steps = 1 is not below
  // maxIter = 1. The same start with a limit of 2 returns 3.
  const Case cases[] = {
      {"no steps allowed, even at a root", SquareMinusTwo, TwiceX, std::sqrt(2.0), 0},
      {"negative step limit", SquareMinusTwo, TwiceX, 1.0, -3},
      {"too few steps", SquareMinusTwo, TwiceX, 100.0, 3},
      // The root of x - 3 is reached in one step: on the last allowed step.
      {"root on the last allowed step", Linear, One, 0.0, 1},
      {"zero derivative", Flat, Zero, 1.0, 50},
      {"function value NaN", NaNAwayFromZero, One, 0.0, 50},
      {"null function", nullptr, TwiceX, 1.0, 50},
      {"null derivative", SquareMinusTwo, nullptr, 1.0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(kvMath::isNaN(kvMath::getNewtonSolution(c.f, c.df, c.x0, 1e-12, c.maxIter)));
  }
  EXPECT_EQ(kvMath::getNewtonSolution(Linear, One, 0.0, 1e-12, 2), 3.0);
}

TEST(KvMath, TrapezoidalIntegralOverTabulatedData) {
  const double x[] = {0, 1, 2};
  const double y[] = {0, 1, 0};
  struct Case {
    double a, b, value;
  };
  // The tent peaks at (1, 1). 0.5..1.5 is two trapezoids of 0.375 each, and 1.5..5 is clipped to
  // [1.5, 2] for 0.5 * 0.5 / 2 = 0.125. 3..4 lies beyond the last point and gives 0.
  const Case cases[] = {
      {0.5, 1.5, 0.75}, {1.5, 0.5, -0.75}, {-1, 3, 1}, {0, 2, 1},   {0.25, 0.75, 0.25},
      {1, 1, 0},        {3, 4, 0},         {4, 3, 0},  {-2, -1, 0}, {1.5, 5, 0.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " .. " << c.b);
    EXPECT_NEAR(kvMath::trapezoidalIntegral(x, y, 3, c.a, c.b), c.value, 1e-15);
  }
  // A jump (two samples at one position) is skipped, not divided by.
  const double xj[] = {0, 1, 1, 2};
  const double yj[] = {0, 0, 2, 2};
  // From 0.5 to 1 the integrand is 0, the zero-width interval at 1 is skipped, and from 1 to 1.5
  // it is 2, for a total of 1.
  EXPECT_NEAR(kvMath::trapezoidalIntegral(xj, yj, 4, 0.5, 1.5), 1.0, 1e-15);
  EXPECT_EQ(kvMath::trapezoidalIntegral(x, y, 1, 0, 2), 0.0);
  EXPECT_TRUE(kvMath::isNaN(kvMath::trapezoidalIntegral(x, y, 3, kvMath::NaN(), 2)));
}

double Square(const double& x) { return x * x; }
double Sine(const double& x) { return std::sin(x); }
double Exp(const double& x) { return std::exp(x); }
double AlwaysNaN(const double&) { return kvMath::NaN(); }

TEST(KvMath, RombergIntegral) {
  EXPECT_NEAR(kvMath::rombergIntegral(Square, 0, 3, 1e-9), 9.0, 1e-9);
  EXPECT_NEAR(kvMath::rombergIntegral(Square, 3, 0, 1e-9), -9.0, 1e-9);
  EXPECT_NEAR(kvMath::rombergIntegral(Sine, 0, kPi, 1e-10), 2.0, 1e-10);
  EXPECT_NEAR(kvMath::rombergIntegral(Exp, -1, 2, 1e-12), std::exp(2.0) - std::exp(-1.0), 1e-11);
  EXPECT_EQ(kvMath::rombergIntegral(Square, 2, 2, 1e-9), 0.0);
}

TEST(KvMath, RombergFailuresAreNaNAndEnd) {
  // A negative tolerance is never met, so all 20 halvings run and NaN is returned. A NaN function
  // makes every error NaN, which never compares as <= tol. An infinite limit is refused before any
  // function value is taken.
  EXPECT_TRUE(kvMath::isNaN(kvMath::rombergIntegral(Square, 0, 3, -1.0)));
  EXPECT_TRUE(kvMath::isNaN(kvMath::rombergIntegral(AlwaysNaN, 0, 3, 1e-9)));
  EXPECT_TRUE(kvMath::isNaN(kvMath::rombergIntegral(nullptr, 0, 3, 1e-9)));
  EXPECT_TRUE(kvMath::isNaN(kvMath::rombergIntegral(Square, 0, kInf, 1e-9)));
}

}  // namespace
