// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/kvNewtonPolynomial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ziVuruv/numeric/kvLinearPolynomial.h"
#include "ziVuruv/numeric/kvPolynomial.h"

namespace {

// Starting values for the min/max bounds and the nearest distance.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Returned for parameter indices out of range and for Simpson with too few points.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Most segments a polyline approximation makes in one call.
constexpr int kMaxSegments = 1 << 16;
// Most passes of the nearest-point search; far more than it needs to settle.
constexpr int kMaxClosestPointPasses = 1000;

// Euclidean length of a point treated as a vector.
double norm(const pos3d& p) { return std::sqrt(p.x() * p.x() + p.y() * p.y() + p.z() * p.z()); }

// The three coordinate polynomials of a curve given by power coefficients.
struct CoordinatePolynomials {
  kvPolynomial x, y, z;

  // Splits the coefficient points into one coefficient list per coordinate, keeping their order.
  explicit CoordinatePolynomials(const std::vector<pos3d>& c) {
    std::vector<double> cx, cy, cz;
    cx.reserve(c.size());
    cy.reserve(c.size());
    cz.reserve(c.size());
    for (const pos3d& p : c) {
      cx.push_back(p.x());
      cy.push_back(p.y());
      cz.push_back(p.z());
    }
    x = kvPolynomial(cx);
    y = kvPolynomial(cy);
    z = kvPolynomial(cz);
  }
  CoordinatePolynomials(const kvPolynomial& px, const kvPolynomial& py, const kvPolynomial& pz)
      : x(px), y(py), z(pz) {}

  pos3d at(double t) const { return pos3d(x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)); }
  CoordinatePolynomials derivative() const {
    return CoordinatePolynomials(x.Derivative(), y.Derivative(), z.Derivative());
  }
};

// Segments of a sampling of a range of width w with step at most h: the
// truncated quotient plus one, capped at kMaxSegments; 1 when the quotient is
// not a number (no usable step, or an empty range with a zero step).
int sampleCount(double w, double h) {
  // Example: w = 1, h = 0.3 gives q = 3.33 and 4 segments. h = 0 makes q infinite and gives the
  // cap, unless w = 0 makes it NaN, which gives 1.
  const double q = std::fabs(w) / h;
  if (std::isnan(q)) return 1;
  if (!(q < kMaxSegments)) return kMaxSegments;
  return static_cast<int>(q) + 1;
}

// h^k by repeated squaring, k >= 0.
double integerPower(double h, int k) {
  // Example: h = 2, k = 5 (binary 101) multiplies in 2 and 16, giving 32 in three passes.
  double r = 1.0;
  double b = h;
  while (k > 0) {
    if (k & 1) r *= b;
    b *= b;
    k >>= 1;
  }
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction.

kvNewtonPolynomial::kvNewtonPolynomial(const std::vector<double>& t, const std::vector<pos3d>& P) {
  Construct(t, P);
}

kvNewtonPolynomial::kvNewtonPolynomial(double t0, const pos3d& P0, double t1, const pos3d& P1) {
  // The two-point form is a line through P0 at t0 and P1 at t1.
  Construct({t0, t1}, {P0, P1});
}

kvNewtonPolynomial::kvNewtonPolynomial(double t0, const pos3d& P0, double t1, const pos3d& P1,
                                       double t2, const pos3d& P2) {
  Construct({t0, t1, t2}, {P0, P1, P2});
}

// The points are spaced evenly over [0, 1]; see Construct.
kvNewtonPolynomial::kvNewtonPolynomial(const std::vector<pos3d>& P) { Construct(P); }

kvNewtonPolynomial::kvNewtonPolynomial(const pos3d& P0, const pos3d& P1) {
  Construct({0.0, 1.0}, {P0, P1});
}

kvNewtonPolynomial::kvNewtonPolynomial(const pos3d& P0, const pos3d& P1, const pos3d& P2) {
  Construct({0.0, 0.5, 1.0}, {P0, P1, P2});
}

// All four fields are copied, so the copy has the same nodes, coefficients and interval.
kvNewtonPolynomial& kvNewtonPolynomial::operator=(const kvNewtonPolynomial& o) {
  if (this == &o) return *this;
  m_parameters = o.m_parameters;
  m_dividedDifferences = o.m_dividedDifferences;
  m_lower = o.m_lower;
  m_upper = o.m_upper;
  return *this;
}

void kvNewtonPolynomial::Construct(const std::vector<pos3d>& P) {
  const std::size_t n = P.size();
  std::vector<double> t(n);
  // One point has no spacing to divide: it sits at 0.
  for (std::size_t i = 0; i < n; ++i)
    t[i] = n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
  Construct(t, P);
}

void kvNewtonPolynomial::Construct(const std::vector<double>& t, const std::vector<pos3d>& P) {
  // Extra entries in the longer of the two inputs are ignored.
  const std::size_t n = std::min(t.size(), P.size());
  m_parameters.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n));
  m_dividedDifferences.assign(P.begin(), P.begin() + static_cast<std::ptrdiff_t>(n));
  std::vector<pos3d>& a = m_dividedDifferences;
  // This builds the divided-difference table in place. After pass j, a[i] (i >= j) holds the
  // difference over nodes i - j .. i. i runs downwards so that a[i - 1] still holds order j - 1.
  // Since j >= 1, the unsigned i stops at j - 1 without wrapping. Example: t = {0, 1, 2} and
  // values {0, 1, 4} give {0, 1, 1}, that is t + t(t - 1) = t^2.
  for (std::size_t j = 1; j < n; ++j) {
    for (std::size_t i = n - 1; i >= j; --i) {
      a[i] = (a[i] - a[i - 1]) / (m_parameters[i] - m_parameters[i - j]);
    }
  }
  // Trailing zero coefficients are dropped so that the coefficient count reflects the actual
  // degree. All nodes are kept in m_parameters.
  Simplify();
  if (n == 0) {
    m_lower = 0.0;
    m_upper = 0.0;
    return;
  }
  // The interval runs from the smallest to the largest node, whatever their order.
  m_lower = kInf;
  m_upper = -kInf;
  for (double ti : m_parameters) {
    if (ti < m_lower) m_lower = ti;
    if (ti > m_upper) m_upper = ti;
  }
}

void kvNewtonPolynomial::Simplify() {
  // At least one coefficient is always kept.
  while (m_dividedDifferences.size() >= 2 && isZero(m_dividedDifferences.back()))
    m_dividedDifferences.pop_back();
}

// ---------------------------------------------------------------------------
// Queries and evaluation.

double kvNewtonPolynomial::GetParameter(int i) const {
  // An index out of range gives NaN instead of failing.
  if (i < 0 || static_cast<std::size_t>(i) >= m_parameters.size()) return kNaN;
  return m_parameters[static_cast<std::size_t>(i)];
}

pos3d kvNewtonPolynomial::GetInterpolationPoint(std::size_t i) const {
  if (i >= m_parameters.size()) return pos3d();
  // Evaluates the curve at node i, which reproduces the interpolated point up to rounding.
  return (*this)(m_parameters[i]);
}

pos3d kvNewtonPolynomial::GetDividedDifference(int i) const {
  if (i < 0 || i > GetDegree()) return pos3d();
  return m_dividedDifferences[static_cast<std::size_t>(i)];
}

kvNewtonPolynomial kvNewtonPolynomial::GetSubset(const double& lo, const double& hi) const {
  kvNewtonPolynomial r(*this);
  r.SetInterval(lo, hi);
  return r;
}

pos3d kvNewtonPolynomial::operator()(const double& t) const {
  const std::vector<pos3d>& a = m_dividedDifferences;
  if (a.empty()) return pos3d();
  // Horner's scheme on the Newton form: v = a[k] + (t - t_k) v. Example: with {0, 1, 1} and nodes
  // 0, 1, v goes 1, then t, then t^2.
  std::size_t k = a.size() - 1;
  pos3d v = a[k];
  while (k > 0) {
    --k;
    v = a[k] + v * (t - m_parameters[k]);
  }
  return v;
}

pos3d kvNewtonPolynomial::Evaluate(const double& t) const {
  const std::vector<pos3d>& a = m_dividedDifferences;
  if (a.size() < 2) return a.empty() ? pos3d() : a[0];
  // Gives the same value as operator(), but builds each basis product (t - t_0)...(t - t_{k-1})
  // explicitly in B.
  kvPolynomial B(-m_parameters[0], 1.0);
  pos3d v = a[0] + a[1] * B.Evaluate(t);
  for (std::size_t k = 2; k < a.size(); ++k) {
    B *= kvLinearPolynomial(-m_parameters[k - 1], 1.0);
    v = v + a[k] * B.Evaluate(t);
  }
  return v;
}

pos3d kvNewtonPolynomial::EvaluateDerivative(const double& t) const {
  const std::vector<pos3d>& a = m_dividedDifferences;
  if (a.size() < 2) return pos3d();
  // Derivative of the first-order term a[1](t - t0) is a[1]; each higher term adds a[k] times the
  // derivative of its basis product.
  pos3d v = a[1];
  kvPolynomial B(-m_parameters[0], 1.0);
  for (std::size_t k = 2; k < a.size(); ++k) {
    B *= kvLinearPolynomial(-m_parameters[k - 1], 1.0);
    v = v + a[k] * B.EvaluateDerivative(t);
  }
  return v;
}

std::vector<pos3d> kvNewtonPolynomial::GetMonomialBasisCoefficients() const {
  const std::vector<pos3d>& a = m_dividedDifferences;
  const std::size_t count = a.size();
  std::vector<kvPolynomial> B;
  B.reserve(count);
  // B[k] is the basis product of degree k with leading coefficient 1. Coefficient j of B[k] is 0
  // for k < j and 1 for k = j, so the sum starts at a[j] with k > j. Example: {0, 1, 1} on nodes
  // 0, 1 gives B2 = t^2 - t and coefficients {0, 1 - 1, 1} = {0, 0, 1}.
  if (count > 0) B.emplace_back(1.0);
  for (std::size_t k = 1; k < count; ++k)
    B.push_back(B[k - 1] * kvLinearPolynomial(-m_parameters[k - 1], 1.0));
  std::vector<pos3d> c(count);
  for (std::size_t j = 0; j < count; ++j) {
    pos3d cj = a[j];
    for (std::size_t k = j + 1; k < count; ++k)
      cj = cj + a[k] * B[k].GetCoefficient(static_cast<int>(j));
    c[j] = cj;
  }
  return c;
}

std::vector<pos3d> kvNewtonPolynomial::GetBernsteinBasisCoefficients() const {
  const int d = GetDegree();
  std::vector<pos3d> D;
  // With no coefficients there is nothing to convert.
  if (d < 0) return D;
  CoordinatePolynomials p(GetMonomialBasisCoefficients());
  const double lo = m_lower;
  const double h = m_upper - m_lower;
  D.reserve(static_cast<std::size_t>(d) + 1);
  // D[k] holds p^(k)(lo) h^k / (d (d - 1) ... (d - k + 1)), the k-th forward difference of the
  // control points on [lo, hi].
  D.push_back(p.at(lo));
  double falling = 1.0;
  for (int k = 1; k <= d; ++k) {
    p = p.derivative();
    falling *= static_cast<double>(d - k + 1);
    const double hk = integerPower(h, k);
    const pos3d dk = p.at(lo);
    D.push_back(pos3d(dk.x() * hk / falling, dk.y() * hk / falling, dk.z() * hk / falling));
  }
  // Repeated running sums turn forward differences back into control points. Example: t^2 on [0,
  // 1] gives D = {0, 0, 1}, which stays {0, 0, 1}.
  for (int r = 0; r < d; ++r) {
    for (int i = d; i > r; --i)
      D[static_cast<std::size_t>(i)] =
          D[static_cast<std::size_t>(i)] + D[static_cast<std::size_t>(i - 1)];
  }
  return D;
}

void kvNewtonPolynomial::ClosestPoint(const pos3d& q, double& t, pos3d& p, double& dist) const {
  // t is written only when a nearer sample is found. If no distance is ever below infinity (all
  // NaN), t keeps the caller's value and p stays default.
  dist = kInf;
  p = pos3d();
  double previous = kInf;
  double a = m_lower;
  double b = m_upper;
  const auto gridParameter = [](double lo, double hi, int i) {
    const double s = static_cast<double>(i) / 99.0;
    return (1.0 - s) * lo + s * hi;
  };
  // Each pass samples 100 evenly spaced parameters and keeps the best point over all passes.
  for (int pass = 0; pass < kMaxClosestPointPasses; ++pass) {
    int best = -1;
    for (int i = 0; i < 100; ++i) {
      const double ti = gridParameter(a, b, i);
      const pos3d pi = (*this)(ti);
      const double di = norm(pi - q);
      if (di < dist) {
        dist = di;
        t = ti;
        p = pi;
        best = i;
      }
    }
    // No strictly nearer point in this pass: the distance did not change.
    if (best < 0) break;
    // The next interval spans the neighbours of the best sample, clamped at the ends, so it
    // narrows by about 2/99 per pass.
    const double na = gridParameter(a, b, best < 1 ? 0 : best - 1);
    const double nb = gridParameter(a, b, best >= 99 ? 99 : best + 1);
    a = na;
    b = nb;
    // previous starts at infinity, so the first improvement always continues. Later passes stop
    // once the distance moves by 1e-6 or less.
    if (!(std::fabs(dist - previous) > 1e-6)) break;
    previous = dist;
  }
}

pos3d kvNewtonPolynomial::ClosestPoint(const pos3d& q) const {
  // Only the point is returned; the parameter and distance are discarded.
  double t = 0.0;
  pos3d p;
  double dist = 0.0;
  ClosestPoint(q, t, p, dist);
  return p;
}

// ---------------------------------------------------------------------------
// Lengths.

double kvNewtonPolynomial::Length(int n) const {
  // Degree 0 and an empty curve have no length. A linear curve's chord is its arc.
  switch (GetDegree()) {
    case -1:
    case 0:
      return 0.0;
    case 1:
      return LinearPolynomialAnalyticLength();
    case 2: {
      const double l = QuadraticPolynomialAnalyticLength();
      // The closed form can fail, for example with c = 0 and u <= 0, where 0 * log(0) is NaN.
      // Simpson then takes over with at least 101 points.
      if (std::isfinite(l)) return l;
      return SimpsonLength(std::max(n, 101));
    }
    default:
      return SimpsonLength(n);
  }
}

double kvNewtonPolynomial::LinearPolynomialAnalyticLength() const {
  return norm((*this)(m_upper) - (*this)(m_lower));
}

double kvNewtonPolynomial::QuadraticPolynomialAnalyticLength() const {
  const pos3d& a1 = m_dividedDifferences[1];
  const pos3d& a2 = m_dividedDifferences[2];
  const double t0 = m_parameters[0];
  const double t1 = m_parameters[1];
  // p'(t) = a1 + a2 (2t - t0 - t1) = B + 2 a2 t, so |p'|^2 = alpha t^2 + beta t + gamma.
  const pos3d B = a1 - a2 * (t0 + t1);
  const double alpha = 4.0 * (a2.x() * a2.x() + a2.y() * a2.y() + a2.z() * a2.z());
  const double beta = 4.0 * (B.x() * a2.x() + B.y() * a2.y() + B.z() * a2.z());
  const double gamma = B.x() * B.x() + B.y() * B.y() + B.z() * B.z();
  // Completing the square: |p'| = sqrt(alpha) sqrt((t + shift)^2 + c), with c = (4 alpha gamma -
  // beta^2) / (4 alpha^2).
  const double shift = beta / (2.0 * alpha);
  const double c = ((beta * beta - 4.0 * alpha * gamma) * -0.25) / alpha / alpha;
  const auto F = [c](double u) {
    const double s = std::sqrt(u * u + c);
    // Twice the antiderivative of sqrt(u^2 + c), hence the factor 0.5 below.
    return c * std::log(u + s) + u * s;
  };
  return (F(m_upper + shift) - F(m_lower + shift)) * std::sqrt(alpha) * 0.5;
}

double kvNewtonPolynomial::SimpsonLength(int n) const {
  // n counts sample points over m = n - 1 intervals; fewer than 2 points cannot form an interval.
  if (n < 2) return kNaN;
  // The integrand is the speed |p'(t)|, taken from the power-basis derivative.
  const CoordinatePolynomials speed =
      CoordinatePolynomials(GetMonomialBasisCoefficients()).derivative();
  const auto f = [&speed](double t) { return norm(speed.at(t)); };
  const double lo = m_lower;
  const double hi = m_upper;
  const int m = n - 1;
  double sum = f(lo) + f(hi);
  if (m > 1) {
    double w = 4.0;
    for (int i = 1; i <= m - 1; ++i) {
      const double s = static_cast<double>(i) / static_cast<double>(m);
      sum += w * f((1.0 - s) * lo + s * hi);
      // Inner weights alternate 4, 2, 4, ... Example: n = 3 gives (f(lo) + 4 f(mid) + f(hi)) (hi -
      // lo) / 6.
      w = 6.0 - w;
    }
  }
  return sum * ((hi - lo) / static_cast<double>(m)) / 3.0;
}

double kvNewtonPolynomial::PolygonalLength(int n) const {
  // n sample points give n - 1 chords. Fewer than two points give 0 rather than NaN.
  if (n < 2) return 0.0;
  const double lo = m_lower;
  const double hi = m_upper;
  double length = 0.0;
  pos3d prev = (*this)(lo);
  for (int i = 1; i < n; ++i) {
    const double s = static_cast<double>(i) / static_cast<double>(n - 1);
    const pos3d cur = (*this)((1.0 - s) * lo + s * hi);
    length += norm(cur - prev);
    prev = cur;
  }
  return length;
}

// ---------------------------------------------------------------------------
// Polyline approximations.

namespace {

// Depth-first bisection of [t1, t2]: a piece is halved while its chord's
// midpoint lies farther than tol from the curve at the middle parameter, at
// most `depth` more times and only while a parameter lies strictly between
// the ends.
template <class Curve>
void bisect(const Curve& P, double t1, const pos3d& p1, double t2, const pos3d& p2,
            const double& tol, int depth, std::list<line3d>& out) {
  if (depth > 0) {
    const double tm = (t1 + t2) * 0.5;
    // Stops when the midpoint is no longer strictly between the ends in floating point, so a piece
    // too narrow to halve becomes a chord.
    if (t1 < tm && tm < t2) {
      const pos3d pm = P(tm);
      if (norm(pm - (p1 + p2) * 0.5) > tol) {
        bisect(P, t1, p1, tm, pm, tol, depth - 1, out);
        bisect(P, tm, pm, t2, p2, tol, depth - 1, out);
        return;
      }
    }
  }
  // Pieces are emitted left to right, so consecutive segments share endpoints.
  out.push_back(line3d(p1, p2));
}

}  // namespace

void kvNewtonPolynomial::PolygonalApproximation(std::list<line3d>& segments,
                                                const double& tol) const {
  const int d = GetDegree();
  if (d < 0) return;
  const double lo = m_lower;
  const double hi = m_upper;
  // Seeds in ascending order without repeats or NaN, as keys of an ordered
  // map would hold them.
  std::vector<double> seeds;
  seeds.reserve(static_cast<std::size_t>(d) + 1);
  // d > 0 guards the division by d; degree 0 gets no seeds and falls through to the single chord.
  for (int i = 0; i <= d && d > 0; ++i) {
    const double t = (hi - lo) * static_cast<double>(i) / static_cast<double>(d) + lo;
    if (!std::isnan(t)) seeds.push_back(t);
  }
  std::sort(seeds.begin(), seeds.end());
  // Equal bounds (lo == hi) collapse all seeds into one, so the result is a single chord.
  seeds.erase(std::unique(seeds.begin(), seeds.end()), seeds.end());
  if (seeds.size() < 2) {
    // A constant curve, or an interval without width: a single chord.
    segments.push_back(line3d((*this)(lo), (*this)(hi)));
    return;
  }
  // Each seed interval is halved at most `depth` times, so that the seed
  // intervals together make at most kMaxSegments segments.
  int depth = 16;
  // Each doubling of span past 1 costs one level of depth. Example: d = 3 gives depth 14, so 3
  // seed intervals of at most 2^14 segments each stay within 2^16.
  for (int span = 1; span < d && depth > 0; span *= 2) --depth;
  std::list<line3d> out;
  for (std::size_t i = 0; i + 1 < seeds.size(); ++i) {
    bisect(*this, seeds[i], (*this)(seeds[i]), seeds[i + 1], (*this)(seeds[i + 1]), tol, depth,
           out);
  }
  // The new segments are appended after whatever the caller's list already holds.
  segments.splice(segments.end(), out);
}

void kvNewtonPolynomial::PolygonalApproximation(std::vector<pos3d>& points, const double& tol,
                                                double tStart, double tEnd) const {
  const double lo = m_lower;
  const double hi = m_upper;
  // Infinite bounds select the curve's own interval.
  if (tStart == -kInf) tStart = lo;
  if (tEnd == kInf) tEnd = hi;
  const int d = GetDegree();
  // Below degree 2 a chord is exact, so only the two ends are added.
  if (d < 2) {
    points.push_back((*this)(tStart));
    points.push_back((*this)(tEnd));
    return;
  }
  // A bound below zero cannot be met; the finest sampling is the nearest.
  const double eps = tol < 0 ? 0.0 : tol;
  const CoordinatePolynomials curve(GetMonomialBasisCoefficients());
  // The derivatives p, p', ..., p^(k), k the largest even order <= d.
  const int k = d % 2 == 0 ? d : d - 1;
  std::vector<CoordinatePolynomials> derivatives;
  derivatives.reserve(static_cast<std::size_t>(k) + 1);
  derivatives.push_back(curve);
  for (int i = 1; i <= k; ++i) derivatives.push_back(derivatives.back().derivative());
  double M = 0.0;
  if (d % 2 == 0) {
    const CoordinatePolynomials& top = derivatives.back();
    // For even d the top derivative is constant, and its constant coefficient is its value.
    M = norm(pos3d(top.x.GetCoefficient(0), top.y.GetCoefficient(0), top.z.GetCoefficient(0)));
  } else {
    // For odd d the top derivative is linear, so its norm is largest at an end of [tStart, tEnd].
    M = std::max(norm(derivatives.back().at(tStart)), norm(derivatives.back().at(tEnd)));
  }
  // Removes the top two derivatives each time, so the odd count k + 1 shrinks to the curve alone.
  derivatives.erase(derivatives.end() - 2, derivatives.end());
  while (derivatives.size() >= 2) {
    const double h = std::sqrt(8.0 * eps / (eps + M));
    const int count = sampleCount(hi - lo, h);
    const double step = (tEnd - tStart) / count;
    const CoordinatePolynomials& top = derivatives.back();
    M = 0.0;
    // The next M is the largest sampled norm of the derivative two orders lower.
    for (int i = 0; i <= count; ++i) M = std::max(M, norm(top.at(tStart + i * step)));
    derivatives.erase(derivatives.end() - 2, derivatives.end());
  }
  // Example: p'' = 2 and eps = 0.01 give h = 0.2; a range of width 1 needs 6 segments.
  const double h = std::sqrt(8.0 * eps / M);
  const int count = sampleCount(tEnd - tStart, h);
  const double step = (tEnd - tStart) / count;
  // count + 1 points are appended, both ends included.
  for (int i = 0; i <= count; ++i) points.push_back(curve.at(tStart + i * step));
}
