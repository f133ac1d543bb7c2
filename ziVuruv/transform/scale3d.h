// Copyright 2026 The ziVuruv Authors.
//
// scale3d.h
// -----------------------------------------------------------------------------
//
// `scale3d`: scaling along the global axes about the origin, or uniform
// scaling about a point, as a `trans3d`; and the free builders `scale`. A
// zero factor gives a singular transformation (which `invert` leaves as it
// is); a negative one mirrors.

#ifndef ZIVURUV_TRANSFORM_SCALE3D_H_
#define ZIVURUV_TRANSFORM_SCALE3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API scale3d : public trans3d {
 public:
  // Scales x by sx, y by sy and z by sz about the origin.
  scale3d(double sx, double sy, double sz)
      : trans3d(vec3d(sx, 0, 0), vec3d(0, sy, 0), vec3d(0, 0, sz), vec3d(0, 0, 0)) {}
  // Scales by f about c: axes f * I, translation (1 - f) * c.
  scale3d(double f, const pos3d& c)
      : trans3d(vec3d(f, 0, 0), vec3d(0, f, 0), vec3d(0, 0, f),
                vec3d((1 - f) * c.x(), (1 - f) * c.y(), (1 - f) * c.z())) {}
};

// Scales x by sx, y by sy and z by sz about the origin.
inline trans3d scale(double sx, double sy, double sz) { return scale3d(sx, sy, sz); }
// Scales uniformly by f about the origin.
inline trans3d scale(double f) { return scale3d(f, f, f); }
// Scales uniformly by f about c.
inline trans3d scale(double f, const pos3d& c) { return scale3d(f, c); }

#endif  // ZIVURUV_TRANSFORM_SCALE3D_H_
