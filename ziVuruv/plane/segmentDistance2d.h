// Copyright 2026 The ziVuruv Authors.
//
// segmentDistance2d.h (internal)
// -----------------------------------------------------------------------------
//
// The distance from a point to a straight segment, as `line2d::distance`
// measures it, for loops over polygon edges that build no `line2d`: both
// compute the same doubles in the same order.

#ifndef ZIVURUV_PLANE_SEGMENTDISTANCE2D_H_
#define ZIVURUV_PLANE_SEGMENTDISTANCE2D_H_

#include <cmath>

#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/vec2d.h"

namespace ziVuruv_detail {

// The distance from p to the segment end1-end2: to the nearer end when the
// foot of the perpendicular lies outside the segment (or the ends coincide),
// else along the perpendicular.
inline double segmentDistance2d(const pos2d& end1, const pos2d& end2, const pos2d& p) {
  const vec2d u = end1 - p;
  const vec2d v = end2 - p;
  const double uv = u.dot(v);
  const double uu = u.dot(u);
  // The branch is chosen on the squared length a and the projection b.
  const double a = v.dot(v) + uu - 2.0 * uv;
  const double b = uv - uu;
  if (b > 0) return std::sqrt(uu);  // the foot lies before end1
  // The distances themselves are taken without the differences of squares,
  // which lose half the digits: a point on a segment of length 100 would
  // otherwise lie some 1e-5 away from it.
  if (-b > a) return std::sqrt(v.dot(v));  // the foot lies beyond end2
  const vec2d d = end2 - end1;
  const double len = std::sqrt(d.dot(d));
  if (!(len > 0)) return std::sqrt(uu);  // coincident ends: the end point
  return std::fabs(u.cross(v)) / len;
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_PLANE_SEGMENTDISTANCE2D_H_
