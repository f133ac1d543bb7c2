// Copyright 2026 The ziVuruv Authors.
//
// locsys3d.h
// -----------------------------------------------------------------------------
//
// `locsys3d`: an orientation without a position, three axis vectors x, y, z.
//
// The constructors from directions, `setX`, `setY`, `setZ` and `transform`
// keep the axes unit, mutually perpendicular and right-handed (z = x * y) by
// one orthonormalisation step from a provisional x and a provisional z:
// normalise x; normalise z; y = z * x, normalised; z = x * y, normalised. So x
// keeps its direction, z is the direction nearest the provisional z that is
// perpendicular to x, and y completes the system.
//
// The vec3d normalisation rule applies: a vector shorter than the accuracy is
// left as it is. A zero x, or a provisional z parallel to x, therefore gives
// zero (or negligible) axes rather than an error. A unit x and a unit
// provisional z less than 1e-6 rad apart but not parallel by the angular
// tolerance give a y that short all the same; it is scaled to unit length
// (zero up to rounding, below a sine of 1e-12, it is taken as parallel and
// made zero), so that the axes stay unit. The constructor from a
// matrix and `matrix(m)` store the columns as given; `rotateX`, `rotateY` and
// `rotateZ` turn the axes as they are, without renormalising.
//
// Two systems are `==` when corresponding axes have a dot product equal to 1
// within the accuracy (strict); `<` orders by x, then y, then z in the
// tolerant vector order.

#ifndef ZIVURUV_TRANSFORM_LOCSYS3D_H_
#define ZIVURUV_TRANSFORM_LOCSYS3D_H_

#include <cmath>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/matrix2d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API locsys3d {
 public:
  // The global axes.
  locsys3d() : x_(1, 0, 0), y_(0, 1, 0), z_(0, 0, 1) {}
  locsys3d(const locsys3d&) = default;
  locsys3d& operator=(const locsys3d&) = default;
  // x along xdir, z as near the global z as possible (the global y when xdir
  // is parallel to the global z).
  explicit locsys3d(const vec3d& xdir)
      : x_(xdir), z_(xdir.isParallel(vec3d(0, 0, 1)) ? vec3d(0, 1, 0) : vec3d(0, 0, 1)) {
    orthonormalise();
  }
  // x along xdir, z as near zdir as possible.
  locsys3d(const vec3d& xdir, const vec3d& zdir) : x_(xdir), z_(zdir) { orthonormalise(); }
  // The axes are the columns of m, as given.
  explicit locsys3d(const matrix2d<3, 3, double>& m) { matrix(m); }

  const vec3d& x() const { return x_; }
  const vec3d& y() const { return y_; }
  const vec3d& z() const { return z_; }

  // Column j is axis j.
  matrix2d<3, 3, double> matrix() const {
    matrix2d<3, 3, double> m;
    setColumn(m, 0, x_);
    setColumn(m, 1, y_);
    setColumn(m, 2, z_);
    return m;
  }
  // The axes become the columns of m, as given.
  void matrix(const matrix2d<3, 3, double>& m) {
    x_ = vec3d(m(0, 0), m(1, 0), m(2, 0));
    y_ = vec3d(m(0, 1), m(1, 1), m(2, 1));
    z_ = vec3d(m(0, 2), m(1, 2), m(2, 2));
  }

  // The local components of the global vector v: (v.x, v.y, v.z).
  vec3d transform_to(const vec3d& v) const { return vec3d(v.dot(x_), v.dot(y_), v.dot(z_)); }
  // The global vector of the local components v.
  vec3d transform_from(const vec3d& v) const {
    return vec3d(v.x() * x_.x() + v.y() * y_.x() + v.z() * z_.x(),
                 v.x() * x_.y() + v.y() * y_.y() + v.z() * z_.y(),
                 v.x() * x_.z() + v.y() * y_.z() + v.z() * z_.z());
  }

  // New x along v, z kept as near the old z as possible (near the old x when
  // v is parallel to the old z).
  void setX(const vec3d& v) { *this = v.isParallel(z_) ? locsys3d(v, x_) : locsys3d(v, z_); }
  // New y along v.
  void setY(const vec3d& v) {
    if (v.isParallel(x_)) {
      *this = locsys3d(v.cross(z_), z_);
    } else {
      const vec3d w = x_.cross(v);
      *this = locsys3d(v.cross(w), w);
    }
  }
  // New z along v.
  void setZ(const vec3d& v) {
    const vec3d w = v.isParallel(x_) ? y_ : v.cross(x_);
    *this = locsys3d(w.cross(v), v);
  }

  // Turns y and z by a radians about the own x axis (right-hand rule).
  void rotateX(const double& a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    const vec3d y = y_;
    const vec3d z = z_;
    y_ = combine(y, c, z, s);
    z_ = combine(y, -s, z, c);
  }
  // Turns z and x by a radians about the own y axis (right-hand rule).
  void rotateY(const double& a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    const vec3d x = x_;
    const vec3d z = z_;
    x_ = combine(x, c, z, -s);
    z_ = combine(x, s, z, c);
  }
  // Turns x and y by a radians about the own z axis (right-hand rule).
  void rotateZ(const double& a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    const vec3d x = x_;
    const vec3d y = y_;
    x_ = combine(x, c, y, s);
    y_ = combine(x, -s, y, c);
  }

  // Transforms x and z as directions and rebuilds a right-handed system from
  // them (a mirrored y is not kept).
  locsys3d& transform(const trans3d& t) {
    x_.transform(t);
    z_.transform(t);
    orthonormalise();
    return *this;
  }

  // Corresponding axes point the same way within the accuracy.
  bool operator==(const locsys3d& o) const {
    return ::isEqual(x_.dot(o.x_), 1.0) && ::isEqual(y_.dot(o.y_), 1.0) &&
           ::isEqual(z_.dot(o.z_), 1.0);
  }
  bool operator!=(const locsys3d& o) const { return !(*this == o); }

  // Tolerant order on x, then y, then z.
  bool operator<(const locsys3d& o) const {
    if (!x_.isEqual(o.x_)) return x_ < o.x_;
    if (!y_.isEqual(o.y_)) return y_ < o.y_;
    if (!z_.isEqual(o.z_)) return z_ < o.z_;
    return false;
  }

  // The axes are the global ones within the accuracy, component by component.
  bool isIdentity() const {
    return x_.isEqual(vec3d(1, 0, 0)) && y_.isEqual(vec3d(0, 1, 0)) && z_.isEqual(vec3d(0, 0, 1));
  }

 private:
  void orthonormalise() {
    x_.normalise();
    z_.normalise();
    y_ = z_.cross(x_);
    const double sine = y_.length();
    if (isUnit(x_) && isUnit(z_) && sine < 1e-6) {
      y_ = sine > 1e-12 ? y_ * (1 / sine) : vec3d(0, 0, 0);
    } else {
      y_.normalise();
    }
    z_ = x_.cross(y_);
    z_.normalise();
  }

  static bool isUnit(const vec3d& v) { return std::fabs(v.length() - 1.0) < 1e-9; }

  // a * fa + b * fb.
  static vec3d combine(const vec3d& a, double fa, const vec3d& b, double fb) {
    return vec3d(a.x() * fa + b.x() * fb, a.y() * fa + b.y() * fb, a.z() * fa + b.z() * fb);
  }

  static void setColumn(matrix2d<3, 3, double>& m, int c, const vec3d& v) {
    m(0, c) = v.x();
    m(1, c) = v.y();
    m(2, c) = v.z();
  }

  vec3d x_;
  vec3d y_;
  vec3d z_;
};

// A transformed copy of s.
inline locsys3d transform(const trans3d& t, const locsys3d& s) {
  locsys3d r(s);
  return r.transform(t);
}

#endif  // ZIVURUV_TRANSFORM_LOCSYS3D_H_
