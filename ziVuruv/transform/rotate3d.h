// Copyright 2026 The ziVuruv Authors.
//
// rotate3d.h
// -----------------------------------------------------------------------------
//
// `rotate3d`: the rotation R(n, angle) by an angle in radians,
// counter-clockwise about the unit axis n (right-hand rule), through the
// origin or through a given point, as a `trans3d`; and the free builders
// `rotate`, including the rotations that turn one direction onto another.
//
// The axis is normalised with the vec3d rule, so an axis shorter than the
// accuracy is not made unit: a zero axis gives cos(angle) times the identity
// (the identity for angle 0, the point reflection for angle pi).
//
// `rotate(c, a, b)` turns a onto b about c by the angle between them, about
// a x b. When a and b are parallel (angular tolerance, either sense) there is
// no axis: the same sense gives the identity, the opposite sense the point
// reflection through c (a mirroring, not a rotation). When a or b is zero
// (shorter than the accuracy) there is nothing to turn: the identity.

#ifndef ZIVURUV_TRANSFORM_ROTATE3D_H_
#define ZIVURUV_TRANSFORM_ROTATE3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API rotate3d : public trans3d {
 public:
  // Rotation by angle about axis through the origin.
  rotate3d(const vec3d& axis, double angle);
  // Rotation by angle about axis through c.
  rotate3d(const pos3d& c, const vec3d& axis, double angle);
};

// Rotation by angle about axis through the origin.
ZIVURUV_API trans3d rotate(const vec3d& axis, double angle);
// Rotation by angle about axis through c.
ZIVURUV_API trans3d rotate(const pos3d& c, const vec3d& axis, double angle);
// Rotation about axis through c by the unsigned angle (0..pi) between a and b.
ZIVURUV_API trans3d rotate(const pos3d& c, const vec3d& axis, const vec3d& a, const vec3d& b);
// The rotation about c that turns the direction of a onto that of b.
ZIVURUV_API trans3d rotate(const pos3d& c, const vec3d& a, const vec3d& b);

#endif  // ZIVURUV_TRANSFORM_ROTATE3D_H_
