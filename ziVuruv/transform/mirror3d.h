// Copyright 2026 The ziVuruv Authors.
//
// mirror3d.h
// -----------------------------------------------------------------------------
//
// `mirror3d`: the reflection in the plane through p with normal n, as a
// `trans3d`; and the free builder `mirror`. With m the unit normal and
// D = m . p, the matrix is I - 2 m m^T with translation 2 D m, so that
// p' = p - 2 (m . p - D) m. A normal shorter than the accuracy defines no
// plane: the reflection is then the identity.

#ifndef ZIVURUV_TRANSFORM_MIRROR3D_H_
#define ZIVURUV_TRANSFORM_MIRROR3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API mirror3d : public trans3d {
 public:
  // Reflection in the plane through p with normal n.
  mirror3d(const pos3d& p, const vec3d& n);
};

// Reflection in the plane through p with normal n.
ZIVURUV_API trans3d mirror(const pos3d& p, const vec3d& n);

#endif  // ZIVURUV_TRANSFORM_MIRROR3D_H_
