// Copyright 2026 The ziVuruv Authors.
//
// projectionOnPlane.h
// -----------------------------------------------------------------------------
//
// `projectionOnPlane`: maps spatial points to plane coordinates in an
// orthonormal basis of the plane through three points.
//
// Representation: a 2 x 3 matrix P stored column by column whose row 0 is the
// first in-plane unit axis u and row 1 the second, v, and a flag telling
// whether the three points spanned a plane. u runs from p1 towards p2 and
// v = n x u, with n the unit normal of the plane by the right-hand rule
// p1 -> p2 -> p3; so p1, p2, p3 always map to a counter-clockwise triangle.
//
// A point maps to (u . q, v . q) of its position vector q: the coordinates are
// measured from the foot of the global origin on the plane, not from p1, and
// the distance of q from the plane is dropped.
//
// Degenerate outcome: points that do not span a plane (two coincide, all on a
// line, non-finite coordinates) leave P zero and the flag false; every point
// then maps to (0, 0).

#ifndef ZIVURUV_TRANSFORM_PROJECTIONONPLANE_H_
#define ZIVURUV_TRANSFORM_PROJECTIONONPLANE_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/matrix2d.h"

class ZIVURUV_API projectionOnPlane {
 public:
  // P zero, not defined.
  projectionOnPlane() : defined_(false) {}
  // The basis of the plane through p1, p2, p3.
  projectionOnPlane(const pos3d& p1, const pos3d& p2, const pos3d& p3);
  projectionOnPlane(const projectionOnPlane&) = default;
  projectionOnPlane& operator=(const projectionOnPlane&) = default;

  // Whether the three points spanned a plane.
  bool defined() const { return defined_; }

  // v for an odd i (negative ones included), u otherwise.
  const vec3d operator[](int i) const {
    const int r = (i % 2 != 0) ? 1 : 0;
    return vec3d(P_(r, 0), P_(r, 1), P_(r, 2));
  }

  // The plane coordinates (u . q, v . q) of q.
  const pos2d operator*(const pos3d& q) const {
    return pos2d(P_(0, 0) * q.x() + P_(0, 1) * q.y() + P_(0, 2) * q.z(),
                 P_(1, 0) * q.x() + P_(1, 1) * q.y() + P_(1, 2) * q.z());
  }

 private:
  matrix2d<2, 3, double> P_;
  bool defined_;
};

#endif  // ZIVURUV_TRANSFORM_PROJECTIONONPLANE_H_
