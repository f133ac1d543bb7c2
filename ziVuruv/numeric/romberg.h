// Copyright 2026 The ziVuruv Authors.
//
// romberg.h (internal)
// -----------------------------------------------------------------------------
//
// The one Romberg integration of the library, for any callable: shared by
// `kvMath::rombergIntegral` (a function pointer) and the arc length of the
// plane elliptic arc (a closure). Row i is the trapezoidal rule with step
// (b - a) / 2^i, refined by Richardson extrapolation; only two rows are kept,
// on the stack.

#ifndef ZIVURUV_NUMERIC_ROMBERG_H_
#define ZIVURUV_NUMERIC_ROMBERG_H_

#include <cfloat>
#include <cmath>
#include <utility>

namespace ziVuruv_detail {

// The most halvings: 2^20 function values at most.
inline constexpr int kRombergMaxHalvings = 20;

struct RombergResult {
  double value;    // the last diagonal value
  bool converged;  // whether two successive diagonal values met the tolerance
};

// The integral of f from a to b; converged when |R(i,i) - R(i,i-1)| <= tol
// within `kRombergMaxHalvings` halvings. a == b gives 0, converged. Rows
// before `minHalvings` are never accepted: a periodic integrand sampled at
// its period would otherwise agree with itself at once.
template <class F>
RombergResult romberg(F&& f, double a, double b, double tol, int minHalvings = 0) {
  if (a == b) return {0.0, true};
  double rows[2][kRombergMaxHalvings + 1];
  double* prev = rows[0];
  double* cur = rows[1];
  double h = b - a;
  prev[0] = (f(a) + f(b)) * h / 2;
  if (DBL_MAX <= tol && minHalvings <= 0) return {prev[0], true};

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
    const double err = std::fabs(cur[i] - cur[i - 1]);
    if (err <= tol && i >= minHalvings) return {cur[i], true};
    std::swap(prev, cur);
  }
  return {prev[kRombergMaxHalvings], false};
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_NUMERIC_ROMBERG_H_
