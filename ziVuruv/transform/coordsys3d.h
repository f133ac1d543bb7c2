// Copyright 2026 The ziVuruv Authors.
//
// coordsys3d.h
// -----------------------------------------------------------------------------
//
// `coordsys3d`: the abstract base of the coordinate systems. A coordinate
// system places a local frame (an origin and three axes) in space and converts
// point coordinates between global Cartesian values and its own coordinates:
// Cartesian (x, y, z) in `cartesian3d`, cylindrical (r, theta, h) in
// `cylindrical3d`, spherical (r, theta, phi) in `spherical3d`. At a point it
// also gives the transformation that turns vector components between the
// global axes and the system's own directions at that point.
//
// The base holds no data. Its virtual operations keep a fixed slot order
// (destructor, globalToLocal(p, out), globalToLocal(p), localToGlobal(p, out),
// localToGlobal(p), origo, locsys, setOrigo, setLocsys, clone, transform,
// getCoordinateUnit, getCoordinateName), because the object store records the
// table of virtual operations of persistent types.
//
// The point-wise transformations `globalToLocal(p, out)` and
// `localToGlobal(q, out)` are full 4 x 4 transformations: they include the
// placement of the system, so that where both succeed for a global point p and
// its own coordinates q, the one is the inverse of the other. For vectors only
// their direction part matters. They return false, leaving out untouched, at
// points where the system's directions are not defined.

#ifndef ZIVURUV_TRANSFORM_COORDSYS3D_H_
#define ZIVURUV_TRANSFORM_COORDSYS3D_H_

#include <string>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API coordsys3d {
 public:
  // The unit of one coordinate.
  enum coord_unit {
    NO_UNIT = 0,      // the index is out of range
    LENGTH_UNIT = 1,  // a length
    ANGLE_UNIT = 2,   // an angle in radians
  };

  coordsys3d() = default;
  coordsys3d(const coordsys3d&) = default;
  coordsys3d& operator=(const coordsys3d&) = default;
  virtual ~coordsys3d();

  // out = the transformation of global components into the system's own
  // directions at the global point p; false where they are not defined.
  virtual bool globalToLocal(const pos3d& p, trans3d& out) const = 0;
  // The system's own coordinates of the global point p.
  virtual pos3d globalToLocal(const pos3d& p) const = 0;
  // out = the transformation of the system's own directions at the point of
  // own coordinates p into global components; false where they are not defined.
  virtual bool localToGlobal(const pos3d& p, trans3d& out) const = 0;
  // The global point of the system's own coordinates p.
  virtual pos3d localToGlobal(const pos3d& p) const = 0;
  // The origin of the system.
  virtual pos3d origo() const = 0;
  // The axes of the system.
  virtual locsys3d locsys() const = 0;
  // Moves the origin to p.
  virtual void setOrigo(const pos3d& p) = 0;
  // Replaces the axes by s.
  virtual void setLocsys(const locsys3d& s) = 0;
  // A copy under the program's storage strategy when persistent is true, on
  // the heap otherwise; null when the strategy has no storage.
  virtual coordsys3d* clone(bool persistent) const = 0;
  // Carries the system along by t.
  virtual coordsys3d& transform(const trans3d& t) = 0;
  // The unit of coordinate i (0, 1, 2).
  virtual coord_unit getCoordinateUnit(int i) const = 0;
  // The name of coordinate i (0, 1, 2); empty out of range.
  virtual std::string getCoordinateName(int i) const = 0;

  // The components of the global vector v in the system's directions at the
  // global point p; v unchanged where they are not defined.
  vec3d globalToLocal(const pos3d& p, const vec3d& v) const {
    trans3d t;
    if (globalToLocal(p, t)) return ::transform(t, v);
    return v;
  }
  // The global vector of the components v in the system's directions at the
  // point of own coordinates p; v unchanged where they are not defined.
  vec3d localToGlobal(const pos3d& p, const vec3d& v) const {
    trans3d t;
    if (localToGlobal(p, t)) return ::transform(t, v);
    return v;
  }
};

#endif  // ZIVURUV_TRANSFORM_COORDSYS3D_H_
