// Copyright 2026 The ziVuruv Authors.
//
// translate3d.h
// -----------------------------------------------------------------------------
//
// `translate3d`: the translation T(v) as a `trans3d` (unit axes, origin moved
// to v), and the free builders `translate`. No degenerate cases: a zero
// vector gives the identity.

#ifndef ZIVURUV_TRANSFORM_TRANSLATE3D_H_
#define ZIVURUV_TRANSFORM_TRANSLATE3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API translate3d : public trans3d {
 public:
  // Moves every point by v.
  explicit translate3d(const vec3d& v)
      : trans3d(vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1), v) {}
};

// Moves every point by v.
inline trans3d translate(const vec3d& v) { return translate3d(v); }

// Moves the origin to p.
inline trans3d translate(const pos3d& p) { return translate3d(vec3d(p.x(), p.y(), p.z())); }

#endif  // ZIVURUV_TRANSFORM_TRANSLATE3D_H_
