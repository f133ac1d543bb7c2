// Copyright 2026 The ziVuruv Authors.
//
// line2dMath.h (internal)
// -----------------------------------------------------------------------------
//
// The arithmetic of `line2d`'s parameter and crossing, on bare points, shared
// by `line2d` and the polygon intersection engine so that both compute the
// same doubles in the same order.

#ifndef ZIVURUV_PLANE_LINE2DMATH_H_
#define ZIVURUV_PLANE_LINE2DMATH_H_

#include <cfloat>
#include <cmath>

#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/points/pos2d.h"

namespace ziVuruv_detail {

// Exactly `p == q` (distance below the accuracy); points clearly apart are
// told without the square root.
inline bool samePoint(const pos2d& p, const pos2d& q) {
  const double dx = q.x() - p.x();
  const double dy = q.y() - p.y();
  const double s = dy * dy + dx * dx;
  const double acc = ziVuruvBase::accuracy();
  const double far = 4.0 * acc * acc;
  if (far > DBL_MIN && s > far) return false;
  return isZero(std::sqrt(s));
}

// The point at parameter t on the line a -> b, as `line2d::interpolate`.
inline pos2d interpolatePoints(const pos2d& a, const pos2d& b, double t) {
  return pos2d(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t);
}

// How the parameter of a point on the line a -> b was found.
enum class ParamKind { kAtEnd, kDegenerate, kProjected };

// The parameter of p on the line a -> b: exactly 0 or 1 at an end (within the
// accuracy), 0 on a line whose ends coincide, else the foot's parameter.
inline ParamKind lineParam(const pos2d& a, const pos2d& b, const pos2d& p, double& t) {
  if (samePoint(p, a)) {
    t = 0.0;
    return ParamKind::kAtEnd;
  }
  if (samePoint(p, b)) {
    t = 1.0;
    return ParamKind::kAtEnd;
  }
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double dd = dx * dx + dy * dy;
  if (dd == 0.0) {
    t = 0.0;
    return ParamKind::kDegenerate;
  }
  t = ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / dd;
  return ParamKind::kProjected;
}

// The crossing of the infinite lines a1-a2 and b1-b2; false when the raw
// cross product of their directions is below the accuracy in size (or NaN),
// or when the crossing is not finite.
inline bool crossLines(const pos2d& a1, const pos2d& a2, const pos2d& b1, const pos2d& b2,
                       pos2d& p) {
  const double dAx = a1.x() - a2.x();
  const double dAy = a1.y() - a2.y();
  const double dBx = b1.x() - b2.x();
  const double dBy = b1.y() - b2.y();
  const double D = dAx * dBy - dAy * dBx;
  const double acc = ziVuruvBase::accuracy();
  if (!(D >= acc || -D >= acc)) return false;
  const double cA = a1.x() * a2.y() - a1.y() * a2.x();
  const double cB = b1.x() * b2.y() - b1.y() * b2.x();
  const double x = (cA * dBx - dAx * cB) / D;
  const double y = (cA * dBy - dAy * cB) / D;
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  p = pos2d(x, y);
  return true;
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_PLANE_LINE2DMATH_H_
