// Copyright 2026 The ziVuruv Authors.
//
// cartesian3d.h
// -----------------------------------------------------------------------------
//
// `cartesian3d`: a Cartesian coordinate system (x, y, z) placed in space.
//
// Representation: one `trans3d` M that maps local coordinates to global ones;
// its axis images are the local axes and its translation is the origin. The
// default system is the global one (M = identity). One global system exists
// per process: it is built when the library is loaded and destroyed when it is
// unloaded, and `getGlobalSystem` returns it.
//
// Assumptions and degenerate outcomes:
//   * M is kept as given: `setLocsys` and `transform` may leave axes that are
//     not unit or not perpendicular (a scaling carries the system along as a
//     scaled frame). `locsys()` always returns an orthonormal system built
//     from the x and z axis images.
//   * A singular M (a zero axis, e.g. from `setLocsys` with a zero vector) is
//     not inverted: `globalToLocal` then uses M itself, as `trans3d::invert`
//     leaves a singular matrix unchanged.
//   * Every coordinate is a length, so `getCoordinateUnit` gives `LENGTH_UNIT`
//     for any index, also out of range; `getCoordinateName` gives "x", "y",
//     "z" and an empty string out of range.
//   * The transformations at a point do not depend on the point.

#ifndef ZIVURUV_TRANSFORM_CARTESIAN3D_H_
#define ZIVURUV_TRANSFORM_CARTESIAN3D_H_

#include <string>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/coordsys3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API cartesian3d : public coordsys3d {
 public:
  // The global system.
  cartesian3d() = default;
  // The system with origin o and axes s.
  cartesian3d(const pos3d& o, const locsys3d& s) : m_(s.x(), s.y(), s.z(), o) {}
  cartesian3d(const cartesian3d&) = default;
  cartesian3d& operator=(const cartesian3d&) = default;
  ~cartesian3d() override;

  // The global system of the process.
  static const cartesian3d& getGlobalSystem() { return m_globalSystem; }

  // M: local coordinates to global ones.
  const trans3d& getTransformation() const { return m_; }

  using coordsys3d::globalToLocal;
  using coordsys3d::localToGlobal;

  // out = M inverted; always true (p is not used).
  bool globalToLocal(const pos3d& p, trans3d& out) const override;
  // M inverted, applied to p.
  pos3d globalToLocal(const pos3d& p) const override;
  // out = M; always true (p is not used).
  bool localToGlobal(const pos3d& p, trans3d& out) const override;
  // M applied to p.
  pos3d localToGlobal(const pos3d& p) const override;
  // The translation of M.
  pos3d origo() const override;
  // The orthonormal system along the x axis image with z as near the z axis
  // image as possible.
  locsys3d locsys() const override;
  // The translation of M becomes p.
  void setOrigo(const pos3d& p) override;
  // The axis images of M become the axes of s; the origin stays.
  void setLocsys(const locsys3d& s) override;
  // A copy (see coordsys3d).
  coordsys3d* clone(bool persistent) const override;
  // M = t * M: the system is carried along by t.
  coordsys3d& transform(const trans3d& t) override;
  // `LENGTH_UNIT` for every i.
  coord_unit getCoordinateUnit(int i) const override;
  // "x", "y", "z"; empty out of range.
  std::string getCoordinateName(int i) const override;

 private:
  static cartesian3d m_globalSystem;

  trans3d m_;
};

#endif  // ZIVURUV_TRANSFORM_CARTESIAN3D_H_
