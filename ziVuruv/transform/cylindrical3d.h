// Copyright 2026 The ziVuruv Authors.
//
// cylindrical3d.h
// -----------------------------------------------------------------------------
//
// `cylindrical3d`: a cylindrical coordinate system (r, theta, h) placed in
// space. With (x, y, z) the Cartesian coordinates of a point in the system's
// frame, r = sqrt(y^2 + x^2) is the distance from the local z axis, theta =
// atan2(y, x) the angle from the local x axis about the local z axis (range
// -pi..pi) and h = z the height along the local z axis.
//
// Representation: the origin (`pos3d`) and the axes (`locsys3d`), kept as
// given by the constructor, `setOrigo` and `setLocsys` (no orthonormalisation);
// `transform` re-orthonormalises the axes.
//
// The directions of the system at a point are the radial direction (away from
// the axis), the tangential direction (the way theta grows) and the local z
// axis, in this order; they form a right-handed frame. `globalToLocal(p, out)`
// gives out such that the direction part of out turns global components into
// (radial, tangential, axial) components; it includes the inverse placement of
// the system, and `localToGlobal(q, out)` at the point's own coordinates q is
// its inverse, placement included.
//
// Degenerate outcomes:
//   * A point on the axis (r exactly 0) has theta 0: `globalToLocal(p)` gives
//     (0, 0, z); the directions are not defined there, so
//     `globalToLocal(p, out)` and `localToGlobal(q, out)` with r exactly 0
//     return false and leave out untouched. The test is exact: in a tilted
//     system a point on the axis may come out with a radius of the order of
//     rounding, and then gets the directions of whatever angle that gives,
//     still a valid frame.
//   * Axes that are not orthonormal (from `setLocsys`) are used as they are:
//     the frame is inverted as a general matrix; a singular frame is not
//     inverted (see `trans3d::invert`).
//   * NaN coordinates give NaN results.

#ifndef ZIVURUV_TRANSFORM_CYLINDRICAL3D_H_
#define ZIVURUV_TRANSFORM_CYLINDRICAL3D_H_

#include <string>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/transform/coordsys3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API cylindrical3d : public coordsys3d {
 public:
  // Origin (0, 0, 0), the global axes.
  cylindrical3d() = default;
  // Origin o and axes s, as given.
  cylindrical3d(const pos3d& o, const locsys3d& s) : m_origin(o), m_axes(s) {}
  cylindrical3d(const cylindrical3d&) = default;
  cylindrical3d& operator=(const cylindrical3d&) = default;
  ~cylindrical3d() override;

  using coordsys3d::globalToLocal;
  using coordsys3d::localToGlobal;

  // out = global components to (radial, tangential, axial) at p, placement
  // included; false on the axis.
  bool globalToLocal(const pos3d& p, trans3d& out) const override;
  // (r, theta, h) of the global point p.
  pos3d globalToLocal(const pos3d& p) const override;
  // out = (radial, tangential, axial) at q = (r, theta, h) to global,
  // placement included; false for r exactly 0.
  bool localToGlobal(const pos3d& q, trans3d& out) const override;
  // The global point of q = (r, theta, h).
  pos3d localToGlobal(const pos3d& q) const override;
  // The origin.
  pos3d origo() const override { return m_origin; }
  // The axes.
  locsys3d locsys() const override { return m_axes; }
  // The origin becomes p.
  void setOrigo(const pos3d& p) override { m_origin = p; }
  // The axes become s, as given.
  void setLocsys(const locsys3d& s) override { m_axes = s; }
  // A copy (see coordsys3d).
  coordsys3d* clone(bool persistent) const override;
  // Origin and axes carried along by t; the axes are re-orthonormalised.
  coordsys3d& transform(const trans3d& t) override;
  // r and h are lengths, theta an angle; `NO_UNIT` out of range.
  coord_unit getCoordinateUnit(int i) const override;
  // "r", "theta", "h"; empty out of range.
  std::string getCoordinateName(int i) const override;

 private:
  pos3d m_origin;
  locsys3d m_axes;
};

#endif  // ZIVURUV_TRANSFORM_CYLINDRICAL3D_H_
