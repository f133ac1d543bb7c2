// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/projectionOnPlane.h"

#include "ziVuruv/spatial/plane3d.h"

projectionOnPlane::projectionOnPlane(const pos3d& p1, const pos3d& p2, const pos3d& p3)
    : defined_(false) {
  const plane3d plane(p1, p2, p3);
  // Returning here leaves P_ all zero from its default construction and defined_ false, so every
  // point maps to (0, 0).
  if (!plane.defined()) return;
  const vec3d n = plane.normal();
  vec3d u(p1, p2);
  u.normalise();
  vec3d v = n.cross(u);
  v.normalise();
  P_(0, 0) = u.x();
  P_(0, 1) = u.y();
  P_(0, 2) = u.z();
  P_(1, 0) = v.x();
  P_(1, 1) = v.y();
  P_(1, 2) = v.z();
  defined_ = true;
}
