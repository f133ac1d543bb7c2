// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/cylinder3d.h"

#include <cmath>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

// The origin is end1 and the extent is [0, length]; the axes start as the default locsys3d, which
// the early return below keeps.
cylinder3d::cylinder3d(const line3d& axis, const double& radius)
    : coordsys_(axis.end1(), locsys3d()), radius_(radius), range_(0.0, axis.length()) {
  const vec3d d(axis.end1(), axis.end2());
  if (::isZero(d.length())) return;
  // Global z is the reference unless d is parallel to it, so an axis along global z gets local x =
  // (0, 1, 0).
  const vec3d ref = d.isParallel(vec3d(0, 0, 1)) ? vec3d(0, 1, 0) : vec3d(0, 0, 1);
  // The reference made perpendicular to d, so that the local z axis keeps
  // the direction of d exactly.
  const vec3d x = ref - d * (ref.dot(d) / d.dot(d));
  // For d = (1, 2, 2): ref·d = 2 and d·d = 9, so x = (0, 0, 1) - (2/9)(1, 2, 2) = (-2/9, -4/9,
  // 5/9).
  coordsys_.setLocsys(locsys3d(x, d));
}

line3d cylinder3d::line() const {
  const pos3d o = coordsys_.origo();
  const vec3d z = coordsys_.locsys().z();
  return line3d(o + z * range_.lower(), o + z * range_.upper());
}

bool cylinder3d::within(const pos3d& p) const {
  pos3d foot;
  double distance = 0.0;
  double t = 0.0;
  // t is measured in units of the axis length, so the end-disk tolerance grows with the length; a
  // zero-length axis gives t = 0 and passes.
  line().project(p, foot, distance, t);
  kvTolerant along(t, 0.0);
  if (!along.clamp(0.0, 1.0)) return false;
  return distance < radius_ || ::isEqual(distance, radius_);
}

cylinder3d& cylinder3d::transform(const trans3d& t) {
  coordsys_.transform(t);
  range_.transform(t);
  radius_ = t.scale_double(radius_);
  return *this;
}

oriented_bbox3d cylinder3d::bounding() const {
  const locsys3d axes = coordsys_.locsys();
  const pos3d centre = coordsys_.origo() + axes.z() * range_.center();
  // fabs keeps the box dimensions non-negative when the radius is negative.
  const double across = 2.0 * std::fabs(radius_);
  return oriented_bbox3d(centre, vec3d(across, across, range_.length()), axes);
}
