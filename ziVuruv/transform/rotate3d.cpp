// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/rotate3d.h"

#include <algorithm>
#include <cmath>

#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

// The cosine of the angle between a and b, clamped to [-1, 1].
double clampedCosine(const vec3d& a, const vec3d& b) {
  return std::max(-1.0, std::min(1.0, normalise(a).dot(normalise(b))));
}

}  // namespace

rotate3d::rotate3d(const vec3d& axis, double angle) {
  const vec3d n = normalise(axis);
  const double x = n.x();
  const double y = n.y();
  const double z = n.z();
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1 - c;
  // Rows of the upper 3 x 3 block; view row j holds column j of it.
  const vec3d row0(x * x * t + c, x * y * t - z * s, x * z * t + y * s);
  const vec3d row1(x * y * t + z * s, y * y * t + c, y * z * t - x * s);
  const vec3d row2(x * z * t - y * s, y * z * t + x * s, z * z * t + c);
  rowVector(0, vec3d(row0.x(), row1.x(), row2.x()));
  rowVector(1, vec3d(row0.y(), row1.y(), row2.y()));
  rowVector(2, vec3d(row0.z(), row1.z(), row2.z()));
}

rotate3d::rotate3d(const pos3d& c, const vec3d& axis, double angle) {
  const vec3d to(c.x(), c.y(), c.z());
  trans3d::operator=(translate(to) * rotate3d(axis, angle) * translate(-to));
}

trans3d rotate(const vec3d& axis, double angle) { return rotate3d(axis, angle); }

trans3d rotate(const pos3d& c, const vec3d& axis, double angle) {
  return rotate3d(c, axis, angle);
}

trans3d rotate(const pos3d& c, const vec3d& axis, const vec3d& a, const vec3d& b) {
  return rotate3d(c, axis, std::acos(clampedCosine(a, b)));
}

trans3d rotate(const pos3d& c, const vec3d& a, const vec3d& b) {
  const vec3d ua = normalise(a);
  const vec3d ub = normalise(b);
  // A zero direction has no angle to turn through.
  if (ua.isZero() || ub.isZero()) return trans3d();
  const double d = std::max(-1.0, std::min(1.0, ua.dot(ub)));
  if (!ua.isParallel(ub)) return rotate3d(c, ua.cross(ub), std::acos(d));
  if (d > 0) return trans3d();
  return scale(-1.0, c);
}
