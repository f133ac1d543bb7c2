// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/locsys3d.h"

#include "ziVuruv/library/kvPi.h"

double vec3d::angle2PI(const vec3d& b, const vec3d& ref) const {
  const double limit = length() / 1000;
  if (cross(b).length() < limit || ref.length() < limit) return angle(b);
  // b in the frame whose x is this vector and whose z is nearest to ref: its
  // local y component tells on which side of this vector it lies.
  const locsys3d local(*this, ref);
  const vec3d lb = local.transform_to(b);
  const double alpha = vec3d(1, 0, 0).angle(lb);
  if (lb.y() > 0) return alpha;
  return 2 * kPi - alpha;
}
