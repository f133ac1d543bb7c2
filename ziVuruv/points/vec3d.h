// Copyright 2026 The ziVuruv Authors.
//
// vec3d.h
// -----------------------------------------------------------------------------
//
// `vec3d`: a free vector in space, three doubles (x, y, z), with the mixed
// point/vector arithmetic.
//
// Vectors compare component by component: two vectors are equal when every
// component pair differs by less than the global accuracy, so (0.9e-6, 0, 0)
// equals (0, 0.9e-6, 0). `normalise` leaves a vector whose length is zero
// within the accuracy unchanged. `isNormal` tests the dot product of the
// vectors as given (not normalised). `isParallel` compares the angle with the
// angular tolerance of the installed tolerance set (else the accuracy),
// inclusively, and counts anti-parallel vectors as parallel. A zero vector
// makes an angle of pi/2 with anything. `angle2PI` from a zero vector has no
// plane to turn in: it gives 3pi/2.

#ifndef ZIVURUV_POINTS_VEC3D_H_
#define ZIVURUV_POINTS_VEC3D_H_

#include <algorithm>
#include <cmath>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/points/pos3d.h"

class trans3d;

class ZIVURUV_API vec3d {
 public:
  vec3d() : x_(0.0), y_(0.0), z_(0.0) {}
  vec3d(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  // The vector from a to b.
  vec3d(const pos3d& a, const pos3d& b) : x_(b.x() - a.x()), y_(b.y() - a.y()), z_(b.z() - a.z()) {}

  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }

  double dot(const vec3d& b) const { return x_ * b.x_ + y_ * b.y_ + z_ * b.z_; }
  // The dot product; the vector is not changed.
  double operator%=(const vec3d& b) const { return dot(b); }

  vec3d cross(const vec3d& b) const {
    return vec3d(y_ * b.z_ - z_ * b.y_, z_ * b.x_ - x_ * b.z_, x_ * b.y_ - y_ * b.x_);
  }
  // *this = *this x b.
  vec3d& operator*=(const vec3d& b) { return *this = cross(b); }

  double length() const { return std::sqrt(x_ * x_ + y_ * y_ + z_ * z_); }
  double squareLength() const { return x_ * x_ + y_ * y_ + z_ * z_; }

  // Scales to unit length unless the length is zero within the accuracy.
  vec3d& normalise() {
    const double len = length();
    if (::isZero(len)) return *this;
    x_ /= len;
    y_ /= len;
    z_ /= len;
    return *this;
  }

  // A copy with negligible components set to 0: relative to the length when
  // the length is below 1, absolute otherwise; (0, 0, 0) for a zero vector.
  vec3d cleanComponents() const {
    const double len = length();
    if (::isZero(len)) return vec3d();
    const double eps = ziVuruvBase::accuracy();
    auto clean = [&](double c) {
      const double size = len < 1 ? std::fabs(c / len) : std::fabs(c);
      return size < eps ? 0.0 : c;
    };
    return vec3d(clean(x_), clean(y_), clean(z_));
  }

  // Every component pair equal within the accuracy.
  bool isEqual(const vec3d& b) const {
    return ::isEqual(x_, b.x_) && ::isEqual(y_, b.y_) && ::isEqual(z_, b.z_);
  }
  bool operator==(const vec3d& b) const { return isEqual(b); }
  bool operator!=(const vec3d& b) const { return !isEqual(b); }

  // Every component below the accuracy in absolute value.
  bool isZero() const { return ::isZero(x_) && ::isZero(y_) && ::isZero(z_); }
  // The dot product with b is zero within the accuracy.
  bool isNormal(const vec3d& b) const { return ::isZero(dot(b)); }
  // The length differs from 1 by less than the accuracy.
  bool isNormalised() const { return std::fabs(length() - 1.0) < ziVuruvBase::accuracy(); }
  // The angle to b or to -b is within the angular tolerance (inclusive).
  bool isParallel(const vec3d& b) const {
    const double tau = kvModelTolerances::angular_tolerance();
    return tau >= angle(b) || tau >= angle(-b);
  }

  // The unsigned angle to b, in [0, pi].
  double angle(const vec3d& b) const {
    vec3d u(*this);
    vec3d v(b);
    u.normalise();
    v.normalise();
    const double d = u.dot(v);
    if (d > 1) return std::acos(1.0);
    return std::acos(std::max(d, -1.0));
  }

  vec3d& reverse() {
    x_ = -x_;
    y_ = -y_;
    z_ = -z_;
    return *this;
  }
  vec3d operator-() const { return vec3d(-x_, -y_, -z_); }

  vec3d& operator+=(const vec3d& b) {
    x_ += b.x_;
    y_ += b.y_;
    z_ += b.z_;
    return *this;
  }
  vec3d& add(const vec3d& b) { return *this += b; }
  vec3d& operator-=(const vec3d& b) {
    x_ -= b.x_;
    y_ -= b.y_;
    z_ -= b.z_;
    return *this;
  }
  vec3d& subtract(const vec3d& b) { return *this -= b; }
  vec3d& operator*=(double f) {
    x_ *= f;
    y_ *= f;
    z_ *= f;
    return *this;
  }
  vec3d& scale(double f) { return *this *= f; }

  // Applies t as a direction: M * (x, y, z, 0); the translation has no
  // effect. Defined in ziVuruv/transform/trans3d.h.
  inline vec3d& transform(const trans3d& t);

  // The angle in [0, 2pi) from this vector to b, counter-clockwise as seen
  // from the side ref points to. When b is (nearly) parallel to this vector,
  // or ref is negligible, against this vector's length (a thousandth), it is
  // the unsigned angle(b) instead.
  double angle2PI(const vec3d& b, const vec3d& ref) const;

  // Tolerant lexicographic order on x, then y, then z.
  bool operator<(const vec3d& b) const {
    if (!::isEqual(x_, b.x_)) return x_ < b.x_;
    if (!::isEqual(y_, b.y_)) return y_ < b.y_;
    if (!::isEqual(z_, b.z_)) return z_ < b.z_;
    return false;
  }

 private:
  double x_;
  double y_;
  double z_;
};

inline vec3d normalise(const vec3d& v) {
  vec3d r(v);
  return r.normalise();
}
inline bool isEqual(const vec3d& a, const vec3d& b) { return a.isEqual(b); }
inline bool isZero(const vec3d& v) { return v.isZero(); }
inline bool isNormal(const vec3d& a, const vec3d& b) { return a.isNormal(b); }
inline bool isNormalised(const vec3d& v) { return v.isNormalised(); }
inline bool isParallel(const vec3d& a, const vec3d& b) { return a.isParallel(b); }

inline double operator%(const vec3d& a, const vec3d& b) { return a.dot(b); }
// The cross product a x b.
inline vec3d operator*(const vec3d& a, const vec3d& b) { return a.cross(b); }
inline vec3d operator+(const vec3d& a, const vec3d& b) {
  return vec3d(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}
inline vec3d operator-(const vec3d& a, const vec3d& b) {
  return vec3d(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}
inline vec3d operator*(const vec3d& v, double f) { return vec3d(v.x() * f, v.y() * f, v.z() * f); }
inline vec3d operator*(double f, const vec3d& v) { return v * f; }

inline pos3d& pos3d::operator+=(const vec3d& v) {
  x_ += v.x();
  y_ += v.y();
  z_ += v.z();
  return *this;
}
inline pos3d& pos3d::move(const vec3d& v) { return *this += v; }
inline pos3d& pos3d::operator-=(const vec3d& v) {
  x_ -= v.x();
  y_ -= v.y();
  z_ -= v.z();
  return *this;
}

inline pos3d operator+(const pos3d& p, const vec3d& v) {
  return pos3d(p.x() + v.x(), p.y() + v.y(), p.z() + v.z());
}
inline pos3d operator+(const vec3d& v, const pos3d& p) { return p + v; }
inline pos3d operator-(const pos3d& p, const vec3d& v) {
  return pos3d(p.x() - v.x(), p.y() - v.y(), p.z() - v.z());
}
// The point p moved back by v: (-v) + p.
inline pos3d operator-(const vec3d& v, const pos3d& p) { return (-v) + p; }

#endif  // ZIVURUV_POINTS_VEC3D_H_
