// Copyright 2026 The ziVuruv Authors.
//
// segment2d.h
// -----------------------------------------------------------------------------
//
// `segment2d`: the abstract base of every bounded plane curve piece (the
// straight `line2d` and the arcs). A piece runs from `end1()` to `end2()` and
// is parametrised by a double t; what t means is the derived class's affair.
//
// The class holds no data. Its virtual operations keep a fixed slot order
// (end1, end2, length, pos, tangent, param, clone, destructor), because the
// object store records the table of virtual operations of persistent types.
// `pos` and `tangent` are not const, as derived pieces may cache.
//
// Copies are made polymorphically with `clone` under a storage strategy; a
// strategy without storage yields a null copy, never an exception.

#ifndef ZIVURUV_PLANE_SEGMENT2D_H_
#define ZIVURUV_PLANE_SEGMENT2D_H_

#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/vec2d.h"

class ZIVURUV_API segment2d {
 public:
  segment2d() = default;
  segment2d(const segment2d&) {}
  // Nothing to assign: the base holds no data.
  segment2d& operator=(const segment2d&) { return *this; }

  // The first end point.
  virtual const pos2d& end1() const = 0;
  // The second end point.
  virtual const pos2d& end2() const = 0;
  // The length of the piece.
  virtual double length() const = 0;
  // The point at parameter t.
  virtual pos2d pos(const double& t) = 0;
  // The tangent at parameter t.
  virtual vec2d tangent(const double& t) = 0;
  // The parameter of the point p.
  virtual double param(const pos2d& p) const = 0;
  // A copy allocated under the storage strategy s; null when s has no storage.
  virtual segment2d* clone(stxStrategyInterface* s) const = 0;
  virtual ~segment2d();

  // The tangent at t turned a quarter turn clockwise: the normal on the
  // right-hand side of the direction of travel, as long as the tangent.
  vec2d normal(const double& t) {
    const vec2d v = tangent(t);
    return vec2d(v.y(), -v.x());
  }
};

#endif  // ZIVURUV_PLANE_SEGMENT2D_H_
