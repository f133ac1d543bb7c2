/*
 * Checks kvNewtonPolynomial with GoogleTest against values worked out by hand. Most tests build
 * one of two curves: a quadratic parabola whose divided differences, lengths and extreme points
 * are known in closed form, or a space quartic at uneven parameters checked against its own
 * monomial and Bezier forms. The helpers expectNear, distance and expectChain compare points,
 * measure errors and check that segment lists join up. The later tests drive the approximations
 * with zero, negative, NaN and infinite tolerances and with parameters near 1e15, and bound the
 * result sizes by the documented caps. Every test builds its own curves, and only constants are
 * shared.
 */
#include "ziVuruv/numeric/kvNewtonPolynomial.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Compares each component with an absolute tolerance. A tolerance of 0 demands exact equality and
// is used where a stored value must come back bit for bit.
void expectNear(const pos3d& a, const pos3d& b, double tol) {
  EXPECT_NEAR(a.x(), b.x(), tol);
  EXPECT_NEAR(a.y(), b.y(), tol);
  EXPECT_NEAR(a.z(), b.z(), tol);
}

double distance(const pos3d& a, const pos3d& b) { return a.dist(b); }

// The parabola (2t, 4t(1 - t), 0) through (0,0,0), (1,1,0), (2,0,0) at 0, 0.5, 1.
kvNewtonPolynomial parabola() {
  // Divided differences: a1 = (P1 - P0) / 0.5 = (2, 2, 0) and a2 = ((P2 - P1) / 0.5 - a1) / 1 =
  // (0, -4, 0).
  return kvNewtonPolynomial(pos3d(0, 0, 0), pos3d(1, 1, 0), pos3d(2, 0, 0));
}
// Its arc length over [0, 1]: the integral of sqrt(1 + u^2) over [0, 2].
const double kParabolaLength = std::sqrt(5.0) + 0.5 * std::asinh(2.0);

// A space curve of degree 4 through five points at uneven parameters.
kvNewtonPolynomial quartic() {
  // The parameters are uneven but ascending, so the interval is [-1, 2].
  return kvNewtonPolynomial(
      std::vector<double>{-1, -0.2, 0.5, 1.3, 2},
      std::vector<pos3d>{{0, 0, 0}, {1, 2, 0.5}, {2, -1, 1}, {3, 0.5, -1}, {4, 2, 0}});
}

TEST(KvNewtonPolynomial, EveryConstructorGivesTheSameParabola) {
  const pos3d P0(0, 0, 0), P1(1, 1, 0), P2(2, 0, 0);
  const std::vector<kvNewtonPolynomial> curves = {
      parabola(),
      kvNewtonPolynomial(std::vector<pos3d>{P0, P1, P2}),
      kvNewtonPolynomial(0.0, P0, 0.5, P1, 1.0, P2),
      kvNewtonPolynomial(std::vector<double>{0, 0.5, 1}, std::vector<pos3d>{P0, P1, P2}),
  };
  for (std::size_t i = 0; i < curves.size(); ++i) {
    SCOPED_TRACE(i);
    const kvNewtonPolynomial& c = curves[i];
    EXPECT_EQ(c.GetDegree(), 2);
    expectNear(c.GetDividedDifference(0), P0, 0);
    expectNear(c.GetDividedDifference(1), pos3d(2, 2, 0), 0);
    expectNear(c.GetDividedDifference(2), pos3d(0, -4, 0), 0);
    // a0 + a1 * 0.25 + a2 * 0.25 * (0.25 - 0.5) = (0.5, 0.5, 0) + (0, 0.25, 0) = (0.5, 0.75, 0).
    expectNear(c(0.25), pos3d(0.5, 0.75, 0), 1e-15);
    expectNear(c.Evaluate(0.25), pos3d(0.5, 0.75, 0), 1e-15);
    expectNear(c.GetInterpolationPoint(1), P1, 1e-15);
    EXPECT_EQ(c.GetRange(), std::make_pair(0.0, 1.0));
  }
  // a1 = ((3,1,1) - (1,1,1)) / (4 - 2) = (1, 0, 0).
  const kvNewtonPolynomial line(2.0, pos3d(1, 1, 1), 4.0, pos3d(3, 1, 1));
  expectNear(line.GetDividedDifference(1), pos3d(1, 0, 0), 0);
  // The line from P0 to P2 passes (1, 0, 0) at t = 0.5, which is one unit below P1.
  expectNear(kvNewtonPolynomial(P0, P2)(0.5), P1 - pos3d(0, 1, 0), 0);
}

TEST(KvNewtonPolynomial, TrailingZeroDifferencesAreDropped) {
  // The points are evenly spaced along a line, so a2 is zero and gets dropped. All three
  // parameters 0, 0.5 and 1 stay reported.
  const kvNewtonPolynomial c(pos3d(0, 0, 0), pos3d(1, 1, 1), pos3d(2, 2, 2));
  EXPECT_EQ(c.GetDegree(), 1);
  EXPECT_EQ(c.GetInterpolationPointCount(), 3u);
  EXPECT_EQ(c.GetParameter(2), 1.0);
  expectNear(c.GetInterpolationPoint(2), pos3d(2, 2, 2), 1e-15);
  // All points equal: one difference stays.
  const kvNewtonPolynomial p(std::vector<pos3d>(4, pos3d(1, 2, 3)));
  EXPECT_EQ(p.GetDegree(), 0);
  expectNear(p(7.0), pos3d(1, 2, 3), 0);
  expectNear(p.Evaluate(7.0), pos3d(1, 2, 3), 0);
  expectNear(p.EvaluateDerivative(7.0), pos3d(0, 0, 0), 0);
}

TEST(KvNewtonPolynomial, IndexQueriesOutsideTheirRange) {
  const kvNewtonPolynomial c = parabola();
  // Both sides of the valid range 0 ... 2 are probed.
  EXPECT_TRUE(std::isnan(c.GetParameter(-1)));
  EXPECT_TRUE(std::isnan(c.GetParameter(3)));
  expectNear(c.GetDividedDifference(5), pos3d(0, 0, 0), 0);
  expectNear(c.GetDividedDifference(-1), pos3d(0, 0, 0), 0);
  expectNear(c.GetInterpolationPoint(3), pos3d(0, 0, 0), 0);
}

TEST(KvNewtonPolynomial, IntervalIsTheParameterRange) {
  // The parameters are unsorted, yet the interval is their minimum and maximum, [1, 3].
  const kvNewtonPolynomial c(std::vector<double>{3, 1, 2},
                             std::vector<pos3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  double lo = 0, hi = 0;
  c.GetInterval(lo, hi);
  EXPECT_EQ(lo, 1.0);
  EXPECT_EQ(hi, 3.0);
  kvNewtonPolynomial d(c);
  d.SetInterval(5, 4);  // unchecked
  EXPECT_EQ(d.GetRange(), std::make_pair(5.0, 4.0));
}

TEST(KvNewtonPolynomial, DegenerateCurvesHaveDefinedResults) {
  struct Case {
    std::string name;
    kvNewtonPolynomial curve;
    int degree;
    std::size_t count;
    double lo, hi;
  };
  // "no parameters" ignores its point because the shorter list wins. "more points than parameters"
  // drops (9, 9, 9), which leaves the line from (0,0,0) at 0 to (2,0,0) at 2.
  const std::vector<Case> cases = {
      {"default", kvNewtonPolynomial(), -1, 0, 0, 0},
      {"no points", kvNewtonPolynomial(std::vector<pos3d>{}), -1, 0, 0, 0},
      {"no parameters", kvNewtonPolynomial(std::vector<double>{}, std::vector<pos3d>{{1, 1, 1}}),
       -1, 0, 0, 0},
      {"single point", kvNewtonPolynomial(std::vector<pos3d>{{1, 2, 3}}), 0, 1, 0, 0},
      {"more points than parameters",
       kvNewtonPolynomial(std::vector<double>{0, 2},
                          std::vector<pos3d>{{0, 0, 0}, {2, 0, 0}, {9, 9, 9}}),
       1, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const kvNewtonPolynomial& k = c.curve;
    EXPECT_EQ(k.GetDegree(), c.degree);
    EXPECT_EQ(k.GetInterpolationPointCount(), c.count);
    EXPECT_EQ(k.GetRange(), std::make_pair(c.lo, c.hi));
    // With no divided differences the curve is the origin; otherwise it is the constant a0.
    const pos3d at = c.degree < 0 ? pos3d() : k.GetDividedDifference(0);
    if (c.degree <= 0) {
      expectNear(k(0.3), at, 0);
      expectNear(k.Evaluate(0.3), at, 0);
      expectNear(k.EvaluateDerivative(0.3), pos3d(), 0);
      EXPECT_EQ(k.Length(5), 0.0);
      // Degree + 1 control points: none for degree -1 and one for degree 0.
      EXPECT_EQ(k.GetBernsteinBasisCoefficients().size(), static_cast<std::size_t>(c.degree + 1));
      std::list<line3d> segments;
      k.PolygonalApproximation(segments, 1e-3);
      EXPECT_EQ(segments.size(), c.degree < 0 ? 0u : 1u);
      std::vector<pos3d> points;
      k.PolygonalApproximation(points, 1e-3);
      // The sampling still emits both ends. For degree -1 both ends are the origin.
      EXPECT_EQ(points.size(), 2u);
    }
  }
  // The single point received t0 = 0.
  expectNear(cases[3].curve(0.0), pos3d(1, 2, 3), 0);
  // Halfway along the line from (0,0,0) at 0 to (2,0,0) at 2.
  expectNear(cases[4].curve(1.0), pos3d(1, 0, 0), 0);
}

TEST(KvNewtonPolynomial, EvaluationFormsAndCoefficientsAgree) {
  const kvNewtonPolynomial c = quartic();
  const std::vector<pos3d> m = c.GetMonomialBasisCoefficients();
  ASSERT_EQ(m.size(), 5u);
  // -1 and 2 are the ends of the interval, and 3.5 lies outside it; evaluation is defined there
  // too.
  for (double t : {-1.0, -0.5, 0.0, 0.7, 2.0, 3.5}) {
    SCOPED_TRACE(t);
    pos3d power;
    pos3d slope;
    // Horner's rule from the highest power down gives c0 + c1 t + ... + c4 t^4.
    for (int k = 4; k >= 0; --k) power = power * t + m[static_cast<std::size_t>(k)];
    // Horner's rule on k * ck gives the derivative 4c4 t^3 + 3c3 t^2 + 2c2 t + c1.
    for (int k = 4; k >= 1; --k) slope = slope * t + m[static_cast<std::size_t>(k)] * k;
    expectNear(c.Evaluate(t), c(t), 1e-12);
    expectNear(power, c(t), 1e-11);
    expectNear(c.EvaluateDerivative(t), slope, 1e-11);
    // And the derivative is the slope of the curve.
    const double h = 1e-6;
    // With h = 1e-6 the truncation error of the central difference is of order h^2 and the
    // rounding error of order 1e-10, well inside 1e-6.
    expectNear(c.EvaluateDerivative(t), (c(t + h) - c(t - h)) / (2 * h), 1e-6);
  }
  // Through the interpolation points.
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const pos3d want[] = {{0, 0, 0}, {1, 2, 0.5}, {2, -1, 1}, {3, 0.5, -1}, {4, 2, 0}};
    expectNear(c.GetInterpolationPoint(i), want[i], 1e-12);
  }
}

TEST(KvNewtonPolynomial, BernsteinCoefficientsFollowTheInterval) {
  // Here P(t) = (2t, 8t - 8t^2, 0). The middle control point is 2 P(0.5) - (b0 + b2) / 2 = (2,4,0)
  // - (1,0,0) = (1,4,0).
  const kvNewtonPolynomial c(pos3d(0, 0, 0), pos3d(1, 2, 0), pos3d(2, 0, 0));
  const std::vector<pos3d> b = c.GetBernsteinBasisCoefficients();
  ASSERT_EQ(b.size(), 3u);
  expectNear(b[0], pos3d(0, 0, 0), 1e-15);
  expectNear(b[1], pos3d(1, 4, 0), 1e-15);
  expectNear(b[2], pos3d(2, 0, 0), 1e-15);
  const kvNewtonPolynomial sub = c.GetSubset(0.25, 0.75);
  // GetSubset changes only the interval, so the value at 0.1, outside [0.25, 0.75], is identical.
  expectNear(sub(0.1), c(0.1), 0);
  const std::vector<pos3d> s = sub.GetBernsteinBasisCoefficients();
  expectNear(s[0], c(0.25), 1e-15);
  expectNear(s[2], c(0.75), 1e-15);
  // A quartic over a sub-range: the Bezier curve of the control points is the
  // curve itself.
  const kvNewtonPolynomial q = quartic().GetSubset(-0.5, 1.5);
  const std::vector<pos3d> cp = q.GetBernsteinBasisCoefficients();
  ASSERT_EQ(cp.size(), 5u);
  for (double u : {0.0, 0.3, 1.0}) {
    SCOPED_TRACE(u);
    std::vector<pos3d> w(cp);
    // De Casteljau's scheme: each pass blends neighbours by (1 - u, u) until w[0] is the Bezier
    // point at u. The point u maps to t = -0.5 + 2u over [-0.5, 1.5].
    for (std::size_t r = 1; r < w.size(); ++r) {
      for (std::size_t i = 0; i + r < w.size(); ++i) w[i] = w[i] * (1 - u) + w[i + 1] * u;
    }
    expectNear(w[0], q(-0.5 + 2.0 * u), 1e-12);
  }
}

TEST(KvNewtonPolynomial, ClosestPoint) {
  const kvNewtonPolynomial c = parabola();
  // t and d start at -1 so the test can see that both are overwritten.
  double t = -1;
  pos3d p;
  double d = -1;
  // The query is the curve's start, which the search reaches exactly: t = 0 and distance 0.
  c.ClosestPoint(pos3d(0, 0, 0), t, p, d);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(d, 0.0);
  expectNear(p, pos3d(0, 0, 0), 0);
  // Above the vertex (1, 1): the nearest point is the vertex, at t = 0.5.
  c.ClosestPoint(pos3d(1, 3, 0), t, p, d);
  EXPECT_NEAR(t, 0.5, 1e-6);
  EXPECT_NEAR(d, 2.0, 1e-9);
  // Beyond the end: the search stays inside the interval.
  c.ClosestPoint(pos3d(5, -1, 0), t, p, d);
  EXPECT_EQ(t, 1.0);
  expectNear(c.ClosestPoint(pos3d(5, -1, 0)), pos3d(2, 0, 0), 1e-15);
  // Nothing to measure: an infinite distance, t left alone.
  t = 42;
  // Every distance to a NaN point is NaN and never compares smaller, so no candidate is accepted.
  c.ClosestPoint(pos3d(kNaN, 0, 0), t, p, d);
  EXPECT_EQ(t, 42.0);
  EXPECT_EQ(d, kInf);
}

TEST(KvNewtonPolynomial, Lengths) {
  // Degree 1 uses the closed form and ignores n, so even n = -3 gives 5.
  const kvNewtonPolynomial line(pos3d(0, 0, 0), pos3d(3, 4, 0));
  for (int n : {-3, 0, 1, 2, 101}) {
    SCOPED_TRACE(n);
    EXPECT_DOUBLE_EQ(line.Length(n), 5.0);
  }
  const kvNewtonPolynomial c = parabola();
  // Degree 2 uses the closed form, so n = 0 does not matter.
  EXPECT_NEAR(c.Length(0), kParabolaLength, 1e-14);
  EXPECT_NEAR(c.SimpsonLength(101), kParabolaLength, 1e-8);
  // The 100 chords are inscribed in the curve, so the polyline is shorter than the arc.
  EXPECT_LT(c.PolygonalLength(101), kParabolaLength);
  EXPECT_GT(c.PolygonalLength(101), kParabolaLength - 1e-3);
  // Two sample points: the end speeds times a third of the width.
  EXPECT_DOUBLE_EQ(c.SimpsonLength(2), 4 * std::sqrt(5.0) / 3);
  // A piece of the curve.
  EXPECT_NEAR(c.GetSubset(0.0, 0.5).Length(0), kParabolaLength / 2, 1e-14);
  // Degree 4 goes to Simpson's rule.
  const kvNewtonPolynomial q = quartic();
  // From degree 3 on, Length is SimpsonLength with the same n, so equality is exact.
  EXPECT_EQ(q.Length(201), q.SimpsonLength(201));
  EXPECT_NEAR(q.SimpsonLength(2001), q.PolygonalLength(20001), 1e-5);
}

TEST(KvNewtonPolynomial, LengthRulesWithTooFewSamples) {
  const kvNewtonPolynomial c = quartic();
  // Sample counts below 2 give 0 for the polyline and NaN for both Simpson-based rules.
  for (int n : {-1, 0, 1}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(c.PolygonalLength(n), 0.0);
    EXPECT_TRUE(std::isnan(c.SimpsonLength(n)));
    EXPECT_TRUE(std::isnan(c.Length(n)));
  }
}

TEST(KvNewtonPolynomial, CollinearQuadraticLengthFallsBackToSimpson) {
  struct Case {
    std::string name;
    pos3d mid;
    double length;
  };
  // x(t) through 0, mid, 1 at t = 0, 0.5, 1 along the x axis.
  const std::vector<Case> cases = {
      // Speed 2 - 2t vanishes at the upper end.
      {"stops at the end", pos3d(0.75, 0, 0), 1.0},
      // x = 11t - 10t^2 turns back at t = 0.55: up to 3.025, back to 1.
      {"turns back inside", pos3d(3, 0, 0), 5.05},
      // Speed 1.5 - t never vanishes on [0, 1].
      {"never stops", pos3d(0.625, 0, 0), 1.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // For mid = 0.75: a1 = 1.5 and a2 = (0.5 - 1.5) / 1 = -1, so x = 2t - t^2. With n = 0 or 3 the
    // fallback still samples at least 101 points.
    const kvNewtonPolynomial c(pos3d(0, 0, 0), k.mid, pos3d(1, 0, 0));
    ASSERT_EQ(c.GetDegree(), 2);
    for (int n : {0, 3, 101}) {
      SCOPED_TRACE(n);
      const double l = c.Length(n);
      EXPECT_TRUE(std::isfinite(l));
      EXPECT_NEAR(l, k.length, 1e-3);
    }
  }
}

// Checks that the segments form one chain from P(lo) to P(hi).
void expectChain(const std::list<line3d>& s, const pos3d& from, const pos3d& to) {
  // Consecutive chords must share the joining point exactly in x and y, and the chain must start
  // at P(lower) and end at P(upper).
  ASSERT_FALSE(s.empty());
  expectNear(s.front().end1(), from, 0);
  expectNear(s.back().end2(), to, 0);
  for (auto it = s.begin(); std::next(it) != s.end(); ++it) {
    ASSERT_EQ(it->end2().x(), std::next(it)->end1().x());
    ASSERT_EQ(it->end2().y(), std::next(it)->end1().y());
  }
}

TEST(KvNewtonPolynomial, BisectionApproximation) {
  std::list<line3d> s;
  const kvNewtonPolynomial line(pos3d(0, 0, 0), pos3d(3, 4, 0));
  line.PolygonalApproximation(s, 1e-3);
  // A straight curve matches its chord at the middle, so one segment is left.
  ASSERT_EQ(s.size(), 1u);
  expectChain(s, pos3d(0, 0, 0), pos3d(3, 4, 0));

  const kvNewtonPolynomial c = parabola();
  const double tol = 1e-3;
  s.clear();
  c.PolygonalApproximation(s, tol);
  expectChain(s, c(0), c(1));
  EXPECT_GT(s.size(), 4u);
  // x = 2t, so each chord's middle parameter is known: the curve stays within
  // tol of it.
  for (const line3d& l : s) {
    const pos3d mid = (l.end1() + l.end2()) * 0.5;
    EXPECT_LE(distance(c(mid.x() / 2), mid), tol);
  }
  // Appends.
  const std::size_t once = s.size();
  c.PolygonalApproximation(s, tol);
  // The list is extended rather than cleared, so a second call doubles the count.
  EXPECT_EQ(s.size(), 2 * once);
}

TEST(KvNewtonPolynomial, BisectionEndsForEveryTolerance) {
  const kvNewtonPolynomial unit = parabola();
  const double big = 1e15;
  // Parameters 0.125 apart near 1e15: only 33 of them in the interval.
  const kvNewtonPolynomial far(big, pos3d(0, 0, 0), big + 2, pos3d(1, 1, 0), big + 4,
                               pos3d(2, 0, 0));
  const kvNewtonPolynomial straight(pos3d(0, 0, 0), pos3d(1, 2, 3));
  struct Case {
    std::string name;
    const kvNewtonPolynomial* curve;
    double tol;
    std::size_t most;
  };
  // Degree 2 has two seed halves, each halved at most 16 - 1 = 15 times: 2 * 2^15 = 65536. Near
  // 1e15 the doubles are 0.125 apart, so the 33 values in [1e15, 1e15 + 4] allow at most 32
  // chords. A NaN tolerance halves nothing and keeps the two seeds. For the straight degree-1
  // curve, one seed is halved 16 times.
  const std::vector<Case> cases = {
      {"zero", &unit, 0.0, 65536},
      {"negative", &unit, -1.0, 65536},
      {"NaN", &unit, kNaN, 2},
      {"far zero", &far, 0.0, 32},
      {"far negative", &far, -1.0, 32},
      {"far NaN", &far, kNaN, 2},
      {"straight negative", &straight, -1.0, 65536},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::list<line3d> s;
    k.curve->PolygonalApproximation(s, k.tol);
    const std::pair<double, double> r = k.curve->GetRange();
    expectChain(s, (*k.curve)(r.first), (*k.curve)(r.second));
    EXPECT_LE(s.size(), k.most);
    EXPECT_GE(s.size(), 2u);
  }
}

TEST(KvNewtonPolynomial, SamplingApproximation) {
  const kvNewtonPolynomial line(pos3d(0, 0, 0), pos3d(3, 4, 0));
  std::vector<pos3d> p;
  line.PolygonalApproximation(p, 1e-3);
  ASSERT_EQ(p.size(), 2u);
  expectNear(p[1], pos3d(3, 4, 0), 0);

  const kvNewtonPolynomial c = parabola();
  const double tol = 1e-3;
  p.clear();
  c.PolygonalApproximation(p, tol);
  // |P''| = 8: steps of at most sqrt(tol), 32 of them over [0, 1].
  ASSERT_EQ(p.size(), 33u);
  expectNear(p.front(), c(0), 0);
  // The first point must be exact; the last is allowed rounding.
  expectNear(p.back(), c(1), 1e-15);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const pos3d mid = (p[i] + p[i + 1]) * 0.5;
    EXPECT_LE(distance(c(mid.x() / 2), mid), tol);
  }
  p.clear();
  c.PolygonalApproximation(p, tol, 0.25, 0.75);
  expectNear(p.front(), c(0.25), 0);
  expectNear(p.back(), c(0.75), 1e-15);
  EXPECT_GT(p.size(), 2u);
  const std::size_t once = p.size();
  c.PolygonalApproximation(p, tol, 0.25, 0.75);
  EXPECT_EQ(p.size(), 2 * once);
  // Backwards.
  p.clear();
  // tStart above tEnd samples from 0.75 down to 0.25 with the same number of points as forward.
  c.PolygonalApproximation(p, tol, 0.75, 0.25);
  expectNear(p.front(), c(0.75), 0);
  expectNear(p.back(), c(0.25), 1e-15);
  EXPECT_EQ(p.size(), once);
}

TEST(KvNewtonPolynomial, SamplingOfHigherDegreesStaysWithinTolerance) {
  for (int odd : {0, 1}) {
    SCOPED_TRACE(odd);
    // Degree 4, or degree 5 with one more point.
    std::vector<double> t{0, 0.2, 0.5, 0.7, 1};
    std::vector<pos3d> P{{0, 0, 0}, {1, 1, 0}, {2, -1, 1}, {3, 0, 0}, {4, 1, 1}};
    if (odd) {
      // The sixth point raises the degree to 5, so both odd and even degrees are covered.
      t.push_back(1.2);
      P.push_back(pos3d(5, 3, 0));
    }
    const kvNewtonPolynomial c(t, P);
    ASSERT_EQ(c.GetDegree(), 4 + odd);
    std::vector<pos3d> p;
    const double tol = 1e-4;
    c.PolygonalApproximation(p, tol);
    ASSERT_GT(p.size(), 2u);
    const double lo = c.GetRange().first, hi = c.GetRange().second;
    // Treats the samples as uniform over the interval, so chord i has its middle parameter at lo +
    // (i + 0.5) * step.
    const double step = (hi - lo) / static_cast<double>(p.size() - 1);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      const pos3d mid = (p[i] + p[i + 1]) * 0.5;
      EXPECT_LE(distance(c(lo + (static_cast<double>(i) + 0.5) * step), mid), tol) << i;
    }
  }
}

TEST(KvNewtonPolynomial, SamplingEndsForEveryTolerance) {
  const double big = 1e15;
  const kvNewtonPolynomial far(big, pos3d(0, 0, 0), big + 2, pos3d(1, 1, 0), big + 4,
                               pos3d(2, 0, 0));
  const kvNewtonPolynomial unit = parabola();
  struct Case {
    std::string name;
    const kvNewtonPolynomial* curve;
    double tol;
    std::size_t size;
  };
  // 65537 points are the 65536-segment cap plus one. Unlike the bisection, the sampling is not
  // limited by representable parameters near 1e15. An infinite tolerance needs no interior
  // samples.
  const std::vector<Case> cases = {
      {"zero", &unit, 0.0, 65537}, {"negative", &unit, -1.0, 65537},
      {"NaN", &unit, kNaN, 2},     {"far zero", &far, 0.0, 65537},
      {"far NaN", &far, kNaN, 2},  {"infinite", &unit, kInf, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<pos3d> p;
    k.curve->PolygonalApproximation(p, k.tol);
    ASSERT_EQ(p.size(), k.size);
    const std::pair<double, double> r = k.curve->GetRange();
    expectNear(p.front(), (*k.curve)(r.first), 0);
    // Near 1e15 the last point is only checked to 1e-12.
    expectNear(p.back(), (*k.curve)(r.second), 1e-12);
  }
}

TEST(KvNewtonPolynomial, CopyAndAssignment) {
  kvNewtonPolynomial c = quartic();
  kvNewtonPolynomial d;
  d = c;
  expectNear(d(0.3), c(0.3), 0);
  EXPECT_EQ(d.GetInterpolationPointCount(), 5u);
  kvNewtonPolynomial& self = d;
  // Assigns through a reference to itself, which exercises the declared operator= on
  // self-assignment.
  d = self;
  EXPECT_EQ(d.GetDegree(), 4);
}

}  // namespace
