// Copyright 2026 The ziVuruv Authors.
//
// cylinder3d.h
// -----------------------------------------------------------------------------
//
// `cylinder3d`: a finite solid circular cylinder in space.
//
// Representation: a cylindrical coordinate system whose origin lies on the
// cylinder's axis and whose local z axis is that axis, the radius, and the
// axial extent [lower, upper] along local z measured from the origin (the
// constructors set [0, length]).
//
// Built from an axis segment, the local z axis runs exactly along the segment
// and local x is the global z direction made perpendicular to it (the global
// y direction when the segment is parallel to global z). A segment shorter
// than the global accuracy has no direction: the cylinder keeps the global
// axes.
//
// `within` accepts points up to the global accuracy outside the mantle and
// the end disks (the axial test snaps the segment parameter to 0 or 1 within
// the accuracy). `bounding` is the oriented box in the cylinder's own axes
// from (-r, -r, lower) to (r, r, upper), which holds the whole solid.
// `transform` carries the coordinate system along and scales the radius and
// the axial extent by the length of the image of the x axis (exact for
// rotations, translations and uniform scalings).
//
// The class is persistent.

#ifndef ZIVURUV_SPATIAL_CYLINDER3D_H_
#define ZIVURUV_SPATIAL_CYLINDER3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/range2d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/oriented_bbox3d.h"
#include "ziVuruv/transform/cylindrical3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API cylinder3d {
 public:
  // The cylinder of the given radius from origin along axes.z for length.
  cylinder3d(const pos3d& origin, const double& radius, const double& length, const locsys3d& axes)
      : coordsys_(origin, axes), radius_(radius), range_(0.0, length) {}
  // The cylinder of the given radius around the segment axis.
  cylinder3d(const line3d& axis, const double& radius);
  cylinder3d(const cylinder3d&) = default;
  cylinder3d& operator=(const cylinder3d&) = default;

  const cylindrical3d& coordsys() const { return coordsys_; }
  const double& radius() const { return radius_; }
  // upper - lower.
  double length() const { return range_.length(); }

  // The axis segment from the lower to the upper end.
  line3d line() const;
  // p lies in the solid, within the accuracy.
  bool within(const pos3d& p) const;
  // Carries the cylinder along by t.
  cylinder3d& transform(const trans3d& t);
  // The oriented box around the cylinder in its own axes.
  oriented_bbox3d bounding() const;

 private:
  cylindrical3d coordsys_;
  double radius_;
  range2d range_;
};

#endif  // ZIVURUV_SPATIAL_CYLINDER3D_H_
