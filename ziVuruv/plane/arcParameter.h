// Copyright 2026 The ziVuruv Authors.
//
// arcParameter.h (internal)
// -----------------------------------------------------------------------------
//
// The parameter of a point on an arc from its angle, shared by the circular
// and the elliptic plane arc. An arc sweeps `sweep` radians from its start
// (counter-clockwise when positive); a point seen at angle `delta` from the
// start (any number of turns) gets t in [0, 1] when it lies on the arc. A
// point in the gap outside the arc gets the parameter of the nearer end's
// side: slightly above 1 just past the end, slightly below 0 just before the
// start, so rounding at either end never flips a parameter to the far end.

#ifndef ZIVURUV_PLANE_ARCPARAMETER_H_
#define ZIVURUV_PLANE_ARCPARAMETER_H_

#include <cmath>

namespace ziVuruv_detail {

// t of the point at angle delta from the start of an arc of the given sweep;
// 0 for a sweep of 0 or a non-finite input. A sweep of a full turn or more
// gives each point its first pass.
inline double arcParameter(double delta, double sweep) {
  if (sweep == 0.0 || !std::isfinite(sweep) || !std::isfinite(delta)) return 0.0;
  const double turn = 8.0 * std::atan(1.0);
  const double span = std::fabs(sweep);
  // The angle in the arc's own sense, in [0, one turn).
  double psi = std::fmod(sweep > 0 ? delta : -delta, turn);
  if (psi < 0) psi += turn;
  if (psi >= turn) psi -= turn;
  if (psi <= span || psi - span < turn - psi) return psi / span;
  return (psi - turn) / span;
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_PLANE_ARCPARAMETER_H_
