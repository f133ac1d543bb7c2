// Copyright 2026 The ziVuruv Authors.
//
// sphere3d.h
// -----------------------------------------------------------------------------
//
// `sphere3d`: a solid ball in space.
//
// Representation: a spherical coordinate system whose origin is the centre
// and whose axes orient the sphere, and the radius.
//
// `within` accepts points up to the global accuracy outside the surface.
// `bounding` is the axis-aligned box from centre - r to centre + r on every
// axis, so every point of the sphere lies in it whatever its axes; a negative
// radius gives the box of its magnitude. `transform` carries the centre and
// the axes along and scales the radius by the length of the image of the x
// axis (exact for rotations, translations and uniform scalings).
//
// The class is persistent.

#ifndef ZIVURUV_SPATIAL_SPHERE3D_H_
#define ZIVURUV_SPATIAL_SPHERE3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/spherical3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API sphere3d {
 public:
  // Centre and radius; the global axes.
  sphere3d(const pos3d& centre, const double& radius)
      : coordsys_(centre, locsys3d()), radius_(radius) {}
  // Centre, radius and axes.
  sphere3d(const pos3d& centre, const double& radius, const locsys3d& axes)
      : coordsys_(centre, axes), radius_(radius) {}
  sphere3d(const sphere3d&) = default;
  sphere3d& operator=(const sphere3d&) = default;

  const spherical3d& coordsys() const { return coordsys_; }
  const double& radius() const { return radius_; }

  // |p - centre| <= radius + accuracy.
  bool within(const pos3d& p) const;
  // Carries the sphere along by t.
  sphere3d& transform(const trans3d& t);
  // The axis-aligned box around the sphere.
  bbox3d bounding() const;

 private:
  spherical3d coordsys_;
  double radius_;
};

#endif  // ZIVURUV_SPATIAL_SPHERE3D_H_
