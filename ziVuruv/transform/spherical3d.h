// Copyright 2026 The ziVuruv Authors.
//
// spherical3d.h
// -----------------------------------------------------------------------------
//
// `spherical3d`: a spherical coordinate system (r, theta, phi) placed in
// space. With (x, y, z) the Cartesian coordinates of a point in the system's
// frame, r = sqrt(z^2 + y^2 + x^2) is the distance from the origin, theta =
// atan2(y, x) the angle from the local x axis about the local z axis (range
// -pi..pi) and phi = acos(z / r) the angle from the local z axis (0..pi).
//
// Representation: the origin (`pos3d`) and the axes (`locsys3d`), kept as
// given by the constructor, `setOrigo` and `setLocsys` (no orthonormalisation);
// `transform` re-orthonormalises the axes.
//
// The directions of the system at a point, in the order of the coordinates,
// are the radial direction (away from the origin), the direction in which
// theta grows and the direction in which phi grows (away from the local +z
// pole). Each component of a vector in these directions is therefore positive
// when the vector points the way its coordinate grows. With theta measured
// about z and phi from z this frame is left-handed: (radial x theta) is
// minus the phi direction. `globalToLocal(p, out)` gives out such that the
// direction part of out turns global components into (radial, theta, phi)
// components; it includes the inverse placement of the system, and
// `localToGlobal(q, out)` at the point's own coordinates q is its inverse,
// placement included.
//
// Degenerate outcomes:
//   * The origin (r exactly 0) gives (0, 0, 0); the directions are not
//     defined there, so `globalToLocal(p, out)` and `localToGlobal(q, out)`
//     with r exactly 0 return false and leave out untouched. The test is
//     exact: rounding may leave a tiny radius near the origin, and then the
//     directions are those of whatever angles that gives, still a frame.
//   * On the local z axis theta is atan2(0, x) of the tiny or zero x left by
//     rounding (0 or pi); the directions then follow that theta and remain
//     a valid frame.
//   * Axes that are not orthonormal (from `setLocsys`) are used as they are:
//     the frame is inverted as a general matrix; a singular frame is not
//     inverted (see `trans3d::invert`).
//   * NaN coordinates give NaN results.

#ifndef ZIVURUV_TRANSFORM_SPHERICAL3D_H_
#define ZIVURUV_TRANSFORM_SPHERICAL3D_H_

#include <string>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/transform/coordsys3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API spherical3d : public coordsys3d {
 public:
  // Origin (0, 0, 0), the global axes.
  spherical3d() = default;
  // Origin o and axes s, as given.
  spherical3d(const pos3d& o, const locsys3d& s) : m_origin(o), m_axes(s) {}
  spherical3d(const spherical3d&) = default;
  spherical3d& operator=(const spherical3d&) = default;
  ~spherical3d() override;

  using coordsys3d::globalToLocal;
  using coordsys3d::localToGlobal;

  // out = global components to (radial, theta, phi) at p, placement
  // included; false at the origin.
  bool globalToLocal(const pos3d& p, trans3d& out) const override;
  // (r, theta, phi) of the global point p.
  pos3d globalToLocal(const pos3d& p) const override;
  // out = (radial, theta, phi) at q = (r, theta, phi) to global, placement
  // included; false for r exactly 0.
  bool localToGlobal(const pos3d& q, trans3d& out) const override;
  // The global point of q = (r, theta, phi).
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
  // r is a length, theta and phi are angles; `NO_UNIT` out of range.
  coord_unit getCoordinateUnit(int i) const override;
  // "r", "theta", "phi"; empty out of range.
  std::string getCoordinateName(int i) const override;

 private:
  pos3d m_origin;
  locsys3d m_axes;
};

#endif  // ZIVURUV_TRANSFORM_SPHERICAL3D_H_
