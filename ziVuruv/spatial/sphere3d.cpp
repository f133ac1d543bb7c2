// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/sphere3d.h"

#include "ziVuruv/foundation/ziVuruvBase.h"

// Squared lengths are compared, so no square root is taken.
bool sphere3d::within(const pos3d& p) const {
  const vec3d d(coordsys_.origo(), p);
  const double reach = radius_ + ziVuruvBase::accuracy();
  return d.squareLength() <= reach * reach;
}

sphere3d& sphere3d::transform(const trans3d& t) {
  coordsys_.transform(t);
  radius_ = t.scale_double(radius_);
  return *this;
}

bbox3d sphere3d::bounding() const {
  const pos3d c = coordsys_.origo();
  // With radius 2 at centre (-1, 2, 0.5) the box runs from (-3, 0, -1.5) to (1, 4, 2.5).
  const vec3d h(radius_, radius_, radius_);
  return bbox3d(c - h, c + h);
}
