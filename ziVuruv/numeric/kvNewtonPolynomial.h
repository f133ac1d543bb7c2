// Copyright 2026 The ziVuruv Authors.
//
// kvNewtonPolynomial.h
// -----------------------------------------------------------------------------
//
// `kvNewtonPolynomial`: a polynomial space curve P(t) through given points at
// given parameters, kept in Newton's divided-difference form, with evaluation,
// its derivative, power and Bezier coefficients, sub-ranges, the nearest point,
// arc lengths and two polyline approximations.
//
// Representation: the parameters t0 ... t(n-1) in the caller's order and
// units, the divided differences a0 ... am (m <= n - 1) and an interval
// [lower, upper]. The curve is
//   P(t) = a0 + a1 (t - t0) + a2 (t - t0)(t - t1) + ... + am (t - t0)...(t - t(m-1)),
// of degree m (-1 without divided differences). Trailing divided differences
// that are zero within the global accuracy are dropped after construction, so
// there may be more parameters than degree + 1; all of them are still
// reported. The interval is the range of the parameters after construction;
// the range-dependent operations (Bezier coefficients, nearest point, lengths,
// approximations) work over it, and `SetInterval` or `GetSubset` select a
// piece. Evaluation is defined for every t. Points given without parameters
// are spaced uniformly over [0, 1], not by chord length.
//
// Assumptions: the parameters are distinct; equal parameters divide by zero
// and give infinite or NaN divided differences, which are carried along.
//
// Degenerate outcomes:
//   * The default curve and a curve built from no points have no divided
//     differences (degree -1), evaluate to the origin everywhere and have the
//     interval [0, 0]. A single point given without a parameter gets t0 = 0.
//   * Parameter and point lists of different lengths: the extra entries of the
//     longer list are ignored.
//   * A curve of degree 0 (all points equal within the accuracy) is that
//     point everywhere; `Evaluate` gives a0 and `EvaluateDerivative` (0, 0, 0)
//     below two divided differences.
//   * Out-of-range indices give NaN (`GetParameter`) or (0, 0, 0)
//     (`GetInterpolationPoint`, `GetDividedDifference`).
//   * `ClosestPoint` that can measure no distance (NaN points) reports an
//     infinite distance and the origin and leaves t unchanged; the search
//     stops after at most 1000 passes whatever the values.
//   * `Length` of a curve of degree 0 or -1 is 0. The degree-2 closed form
//     degenerates for collinear points (the speed vanishes inside or at an end
//     of the interval); where it is not finite, Simpson's rule with at least
//     101 sample points is used instead. `SimpsonLength` needs n >= 2 sample
//     points and gives NaN below, and so does `Length` from degree 3 on;
//     `PolygonalLength` gives 0 for n < 2. A reversed interval (upper below
//     lower) makes the degree-2 closed form and Simpson's rule negative.
//   * The adaptive bisection never makes more than 65536 (2^16) segments in
//     one call: each of the degree's equal seed intervals is halved at most
//     16 - ceil(log2(degree)) times, and never where no parameter lies
//     strictly between the ends. A tolerance of 0 or below refines every piece
//     to that depth (a straight piece too, when it is below 0); a NaN
//     tolerance refines nothing. A curve of degree 0, and an interval without
//     width, give the one segment from P(lower) to P(upper); a curve of degree
//     -1 gives none.
//   * The uniform sampling never makes more than 65536 segments: a sample
//     count is capped there. A negative tolerance counts as 0; a NaN tolerance
//     or a vanishing derivative bound with tolerance 0 gives just the two
//     ends. A reversed range (tEnd < tStart) is sampled from tStart back to
//     tEnd.

#ifndef ZIVURUV_NUMERIC_KVNEWTONPOLYNOMIAL_H_
#define ZIVURUV_NUMERIC_KVNEWTONPOLYNOMIAL_H_

#include <cstddef>
#include <limits>
#include <list>
#include <utility>
#include <vector>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/line3d.h"

class ZIVURUV_API kvNewtonPolynomial {
 public:
  // No points: degree -1, interval [0, 0].
  kvNewtonPolynomial() = default;
  // Through P[i] at t[i].
  kvNewtonPolynomial(const std::vector<double>& t, const std::vector<pos3d>& P);
  // Through P0 at t0 and P1 at t1.
  kvNewtonPolynomial(double t0, const pos3d& P0, double t1, const pos3d& P1);
  // Through P0, P1, P2 at t0, t1, t2.
  kvNewtonPolynomial(double t0, const pos3d& P0, double t1, const pos3d& P1, double t2,
                     const pos3d& P2);
  // Through the points at i / (n - 1), i = 0 ... n - 1.
  explicit kvNewtonPolynomial(const std::vector<pos3d>& P);
  // Through P0 at 0 and P1 at 1.
  kvNewtonPolynomial(const pos3d& P0, const pos3d& P1);
  // Through P0, P1, P2 at 0, 0.5 and 1.
  kvNewtonPolynomial(const pos3d& P0, const pos3d& P1, const pos3d& P2);
  kvNewtonPolynomial(const kvNewtonPolynomial& o) = default;
  kvNewtonPolynomial& operator=(const kvNewtonPolynomial& o);
  ~kvNewtonPolynomial() = default;

  // The number of divided differences minus one.
  int GetDegree() const { return static_cast<int>(m_dividedDifferences.size()) - 1; }
  // The number of parameters.
  std::size_t GetInterpolationPointCount() const { return m_parameters.size(); }
  // Parameter ti; NaN outside 0 ... count - 1.
  double GetParameter(int i) const;
  // P(ti); the origin outside 0 ... count - 1.
  pos3d GetInterpolationPoint(std::size_t i) const;
  // Divided difference ai; the origin outside 0 ... degree.
  pos3d GetDividedDifference(int i) const;

  // Writes the interval, unchecked.
  void SetInterval(const double& lo, const double& hi) {
    m_lower = lo;
    m_upper = hi;
  }
  void GetInterval(double& lo, double& hi) const {
    lo = m_lower;
    hi = m_upper;
  }
  std::pair<double, double> GetRange() const { return {m_lower, m_upper}; }
  // A copy over [lo, hi]; the curve itself is the same.
  kvNewtonPolynomial GetSubset(const double& lo, const double& hi) const;

  // P(t) by nested multiplication.
  pos3d operator()(const double& t) const;
  // P(t) through the explicit basis products.
  pos3d Evaluate(const double& t) const;
  // dP/dt at t.
  pos3d EvaluateDerivative(const double& t) const;
  // c0 ... cm with P(t) = c0 + c1 t + ... + cm t^m.
  std::vector<pos3d> GetMonomialBasisCoefficients() const;
  // The Bezier control points of P over the interval; b0 = P(lower),
  // bm = P(upper).
  std::vector<pos3d> GetBernsteinBasisCoefficients() const;
  // The curve point p nearest to q within the interval, its parameter t and
  // its distance, by a grid search narrowed until the distance changes by at
  // most 1e-6 between passes.
  void ClosestPoint(const pos3d& q, double& t, pos3d& p, double& dist) const;
  // The nearest curve point to q within the interval.
  pos3d ClosestPoint(const pos3d& q) const;

  // The arc length over the interval: exact for degrees 1 and 2, else
  // Simpson's rule with n sample points.
  double Length(int n) const;
  // Composite Simpson's rule with n sample points (n odd for the proper rule)
  // on the speed |dP/dt|.
  double SimpsonLength(int n) const;
  // The length of the polyline through n evenly spaced curve points.
  double PolygonalLength(int n) const;
  // Appends the chords of an adaptive bisection, each chord's midpoint within
  // tol of the curve at the middle parameter, in ascending parameter order.
  void PolygonalApproximation(std::list<line3d>& segments, const double& tol) const;
  // Appends a uniform sampling of [tStart, tEnd] (infinite ends mean the
  // interval's ends) whose step keeps linear interpolation within tol, both
  // ends included.
  void PolygonalApproximation(std::vector<pos3d>& points, const double& tol,
                              double tStart = -std::numeric_limits<double>::infinity(),
                              double tEnd = std::numeric_limits<double>::infinity()) const;

 private:
  void Construct(const std::vector<double>& t, const std::vector<pos3d>& P);
  void Construct(const std::vector<pos3d>& P);
  // Drops trailing zero divided differences, keeping at least one.
  void Simplify();
  double LinearPolynomialAnalyticLength() const;
  double QuadraticPolynomialAnalyticLength() const;

  std::vector<double> m_parameters;
  std::vector<pos3d> m_dividedDifferences;
  double m_lower = 0.0;
  double m_upper = 0.0;
};

#endif  // ZIVURUV_NUMERIC_KVNEWTONPOLYNOMIAL_H_
