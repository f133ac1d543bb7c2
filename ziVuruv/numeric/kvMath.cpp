// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/kvMath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/library/kvPi.h"

namespace kvMath {

double makeAngleOto2PI(double a) {
  if (!std::isfinite(a)) return NaN();
  const double turn = 2.0 * kPi;
  // Subtracting one turn at a time from a huge angle would take forever, or
  // change nothing at all once a turn is below half an ulp of the angle.
  if (std::fabs(a) > 1000.0 * turn) a = std::fmod(a, turn);
  while (a < 0) a += turn;
  while (a > turn) a -= turn;
  return a;
}

bool equalInFloat(const double& a, const double& b) {
  const double tiny = 1e-35;
  if (std::fabs(a) >= tiny && std::fabs(b) >= tiny) return std::fabs(1.0 - a / b) < 1e-5;
  return std::fabs(a - b) < tiny;
}

bool largerInFloat(const double& a, const double& b) {
  if (equalInFloat(a, b)) return false;
  return a > b;
}

bool largerOrEqualInFloat(const double& a, const double& b) {
  if (equalInFloat(a, b)) return true;
  return a >= b;
}

namespace {

struct SnCn {
  double sn;
  double cn;
};

// sn and cn together: both come from the same amplitude.
SnCn jacobi(double u, double m) {
  if (std::fabs(m) > 1) return {NaN(), NaN()};
  const kvTolerant tm(m, 0.0);
  if (tm == 0.0) return {std::sin(u), std::cos(u)};
  if (tm == 1.0) return {std::tanh(u), 1.0 / std::cosh(u)};

  // A negative m has no real c(0) = sqrt(m). Left to the mean below, the
  // second step would stop it at once (c(1) < 0) and give sin(u), which is
  // wrong, so it is answered with NaN here.
  if (m < 0) return {NaN(), NaN()};

  // The arithmetic-geometric mean, at most 15 steps.
  const int kLast = 14;
  double a[kLast + 2];
  double c[kLast + 2];
  a[0] = 1.0;
  double b = std::sqrt(1.0 - m);
  c[0] = std::sqrt(m);
  int n = kLast - 1;
  for (int j = 0;; ++j) {
    const kvTolerant cj(c[j], 0.0);
    if (cj < 0.0 || cj == 0.0) {
      n = j - 1;
      break;
    }
    a[j + 1] = (a[j] + b) / 2;
    c[j + 1] = (a[j] - b) / 2;
    b = std::sqrt(a[j] * b);
    if (j == kLast) {
      n = kLast - 1;
      break;
    }
  }
  n = std::max(n, 0);

  double phi = std::pow(2.0, n) * a[n] * u;
  for (int k = n; k >= 1; --k) phi = (std::asin(c[k] * std::sin(phi) / a[k]) + phi) / 2;
  return {std::sin(phi), std::cos(phi)};
}

}  // namespace

double Sn(double u, double m) { return jacobi(u, m).sn; }

double Cn(double u, double m) { return jacobi(u, m).cn; }

void solve_qubic_equation(const double& a, const double& b, const double& c, const double& d,
                          double& x1, double& x2, double& x3) {
  x1 = x2 = x3 = NaN();
  if (a == 0.0 || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) ||
      !std::isfinite(d)) {
    return;
  }
  const double B = b / a;
  const double C = c / a;
  const double D = d / a;
  const double Q = (3 * C - B * B) / 9;
  const double R = (9 * B * C - 27 * D - 2 * B * B * B) / 54;
  const double shift = B / 3;

  // The discriminant Q^3 + R^2 is positive for one real root and a complex
  // pair, negative for three distinct real roots and zero for a multiple root.
  // At a multiple root rounding gives it either sign, so a value within the
  // rounding of its own terms counts as zero.
  const double eps = 16 * DBL_EPSILON;
  const double errR =
      eps * (9 * std::fabs(B * C) + 27 * std::fabs(D) + 2 * std::fabs(B * B * B)) / 54;
  const double errQ = eps * (3 * std::fabs(C) + B * B) / 9;
  const double Q3 = Q * Q * Q;
  const double disc = Q3 + R * R;
  const double discErr = 2 * std::fabs(R) * errR + 3 * Q * Q * errQ + eps * (std::fabs(Q3) + R * R);

  if (disc > discErr) {
    // Cardano: x = S + T with S^3 + T^3 = 2R and S T = -Q. S takes the sign
    // of R so that the sum under the cube root does not cancel.
    const double S = std::copysign(std::cbrt(std::fabs(R) + std::sqrt(disc)), R);
    const double T = S == 0.0 ? 0.0 : -Q / S;
    x1 = S + T - shift;
    return;
  }
  if (!(Q < 0)) {
    x1 = x2 = x3 = -shift;  // a triple root: Q and R both vanish
    return;
  }
  const double theta = std::acos(std::clamp(R / std::sqrt(-Q3), -1.0, 1.0));
  const double s = 2 * std::sqrt(-Q);
  x1 = s * std::cos(theta / 3) - shift;
  x2 = s * std::cos((theta + 2 * kPi) / 3) - shift;
  x3 = s * std::cos((theta + 4 * kPi) / 3) - shift;
}

double getNewtonSolution(double (*f)(const double&), double (*df)(const double&), const double& x0,
                         const double& tol, int maxIter) {
  if (f == nullptr || df == nullptr) return NaN();
  double x = x0;
  double fx = f(x);
  int steps = 0;
  while (!(std::fabs(fx) <= tol)) {
    // A NaN value would otherwise end the loop as if it had converged.
    if (isNaN(fx)) return NaN();
    if (steps >= maxIter) return NaN();
    ++steps;
    const double d = df(x);
    if (d == 0.0) return NaN();
    x = x + (0 - fx / d);
    fx = f(x);
  }
  return steps < maxIter ? x : NaN();
}

double trapezoidalIntegral(const double* x, const double* y, int n, double a, double b) {
  if (n < 2 || a == b) return 0.0;
  if (isNaN(a) || isNaN(b)) return NaN();
  const bool exchanged = a > b;
  if (exchanged) std::swap(a, b);

  int lo = 0;
  int hi = n - 1;
  while (hi > lo + 1) {
    const int mid = (lo + hi) / 2;
    if (a >= x[mid]) {
      lo = mid;
    } else {
      hi = mid;
    }
  }

  double sum = 0.0;
  for (int i = lo; i <= n - 2; ++i) {
    if (x[i] == x[i + 1]) continue;
    if (x[i] >= b) break;
    // An interval that ends at or before a (a beyond the last point) has
    // nothing in [a, b]; clipping it would give it a negative width.
    if (x[i + 1] <= a) continue;
    double xl = x[i];
    double yl = y[i];
    double xr = x[i + 1];
    double yr = y[i + 1];
    if (a > xl) {
      yl = yl + (yr - yl) * (a - xl) / (xr - xl);
      xl = a;
    }
    if (xr > b) {
      yr = yl + (yr - yl) * (b - xl) / (xr - xl);
      xr = b;
    }
    sum += (xr - xl) * 0.5 * (yl + yr);
  }
  return exchanged ? -sum : sum;
}

double rombergIntegral(double (*f)(const double&), const double& a, const double& b,
                       const double& tol) {
  if (f == nullptr) return NaN();
  if (a == b) return 0.0;
  if (!std::isfinite(a) || !std::isfinite(b)) return NaN();

  double rows[2][kRombergMaxHalvings + 1];
  double* prev = rows[0];
  double* cur = rows[1];
  double h = b - a;
  prev[0] = (f(a) + f(b)) * h / 2;
  double err = DBL_MAX;
  if (!(err > tol)) return prev[0];

  for (int i = 1; i <= kRombergMaxHalvings; ++i) {
    h = h / 2;
    const long long last = (1LL << i) - 1;
    double sum = 0.0;
    for (long long k = 1; k <= last; k += 2) sum += f(a + static_cast<double>(k) * h);
    cur[0] = sum * h + prev[0] * 0.5;
    double pow4 = 1.0;
    for (int j = 1; j <= i; ++j) {
      pow4 *= 4.0;
      cur[j] = cur[j - 1] + (cur[j - 1] - prev[j - 1]) / (pow4 - 1);
    }
    err = std::fabs(cur[i] - cur[i - 1]);
    if (err <= tol) return cur[i];
    std::swap(prev, cur);
  }
  return NaN();
}

}  // namespace kvMath
