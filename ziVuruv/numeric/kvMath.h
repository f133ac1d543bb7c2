// Copyright 2026 The ziVuruv Authors.
//
// kvMath.h
// -----------------------------------------------------------------------------
//
// `kvMath`: free numerical functions without state: NaN handling, angle
// normalisation, a relative floating-point comparison, the Jacobi elliptic
// functions sn and cn, the roots of a cubic, Newton's method for a scalar
// equation, and two integrators (trapezoidal over tabulated data, Romberg over
// a function). Pi is 4 * atan(1) = 3.141592653589793 throughout.
//
// Failures are reported by a quiet NaN, never by an exception; test results
// with `isNaN`. In detail:
//   * `makeAngleOto2PI` of an infinite or NaN angle is NaN;
//   * `Sn`/`Cn` are NaN for |m| > 1, for a negative m beyond the accuracy and
//     for NaN input;
//   * `solve_qubic_equation` writes NaN for a root that is not real (see
//     there) and all three NaN when a is 0 or an input is not finite;
//   * `getNewtonSolution` is NaN for a zero derivative, too many steps, a
//     function value that is NaN, or a null function pointer;
//   * `trapezoidalIntegral` is 0 for fewer than two points and NaN for NaN
//     limits;
//   * `rombergIntegral` is NaN when no row of the table meets the tolerance
//     within `kRombergMaxHalvings` halvings, and for a null function.

#ifndef ZIVURUV_NUMERIC_KVMATH_H_
#define ZIVURUV_NUMERIC_KVMATH_H_

#include <cmath>
#include <limits>

#include "ziVuruv/foundation/export.h"

namespace kvMath {

// A quiet NaN.
inline double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

// True when x is a NaN.
inline bool isNaN(double x) { return std::isnan(x); }

// The angle a brought into [0, 2pi] by whole turns: 0 and 2pi come back
// unchanged. Angles of up to a thousand turns are moved one turn at a time;
// larger ones are first reduced with an exact remainder, so the loop always
// ends. Infinite or NaN input gives NaN.
ZIVURUV_API double makeAngleOto2PI(double a);

// Relative equality: |1 - a / b| < 1e-5 when both magnitudes are at least
// 1e-35, otherwise |a - b| < 1e-35. Not symmetric: a is divided by b. False
// when either is NaN.
ZIVURUV_API bool equalInFloat(const double& a, const double& b);

// False when `equalInFloat(a, b)`, else a > b.
ZIVURUV_API bool largerInFloat(const double& a, const double& b);

// True when `equalInFloat(a, b)`, else a >= b.
ZIVURUV_API bool largerOrEqualInFloat(const double& a, const double& b);

// The Jacobi elliptic function sn(u | m), m the parameter (square of the
// modulus). m within the accuracy of 0 gives sin(u), of 1 gives tanh(u);
// otherwise the amplitude comes from at most 15 arithmetic-geometric mean
// steps. NaN for |m| > 1 and for a negative m beyond the accuracy.
ZIVURUV_API double Sn(double u, double m);

// The Jacobi elliptic function cn(u | m); cos(u) and 1 / cosh(u) at the two
// ends of the range of m, NaN where `Sn` is NaN.
ZIVURUV_API double Cn(double u, double m);

// The real roots of a x^3 + b x^2 + c x + d = 0.
//   * Three real roots (also a double or triple root): by the trigonometric
//     method, x1 = s cos(theta / 3) - B/3, x2 = s cos((theta + 2pi) / 3) - B/3,
//     x3 = s cos((theta + 4pi) / 3) - B/3 (B = b / a); a double root appears
//     twice. When the discriminant lies within the rounding of its own terms
//     the equation counts as having a multiple root and the cosine argument is
//     clamped to [-1, 1], so rounding never turns such roots into NaN.
//   * One real root and a complex pair: x1 = the real root (Cardano's
//     formula), x2 = x3 = NaN.
//   * a = 0 (not a cubic) or any coefficient infinite or NaN: all three NaN.
ZIVURUV_API void solve_qubic_equation(const double& a, const double& b, const double& c,
                                      const double& d, double& x1, double& x2, double& x3);

// A root of f by Newton's method from x0, with df the derivative. Converged
// when |f(x)| <= tol. NaN when a derivative is exactly 0, when maxIter steps
// are used up (a root reached on the maxIter-th step counts as not found, and
// maxIter <= 0 always gives NaN, even when x0 is a root), when f gives NaN, or
// when f or df is null.
ZIVURUV_API double getNewtonSolution(double (*f)(const double&), double (*df)(const double&),
                                     const double& x0, const double& tol, int maxIter);

// The integral from a to b of the polyline through (x[i], y[i]), i < n, with
// x ascending. a > b integrates from b to a and negates. Parts of [a, b]
// outside [x[0], x[n-1]] contribute nothing (no extrapolation); intervals of
// zero width are skipped. 0 for n < 2 or a == b; NaN when a or b is NaN.
ZIVURUV_API double trapezoidalIntegral(const double* x, const double* y, int n, double a, double b);

// The most halvings `rombergIntegral` makes: 2^20 function values at most.
inline constexpr int kRombergMaxHalvings = 20;

// The integral of f from a to b by Romberg's method: the trapezoidal rule with
// step (b - a) / 2^i refined by Richardson extrapolation, until two successive
// diagonal values differ by at most tol. 0 when a == b; NaN when no row
// converges within `kRombergMaxHalvings` halvings (so also for a negative or
// NaN tol, and for a function giving NaN) and when f is null.
ZIVURUV_API double rombergIntegral(double (*f)(const double&), const double& a, const double& b,
                                   const double& tol);

}  // namespace kvMath

#endif  // ZIVURUV_NUMERIC_KVMATH_H_
