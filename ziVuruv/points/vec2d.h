// Copyright 2026 The ziVuruv Authors.
//
// vec2d.h
// -----------------------------------------------------------------------------
//
// `vec2d`: a free vector of the plane, two doubles (x, y), with the mixed
// point/vector arithmetic.
//
// Near-zero components (within the global accuracy) are treated as absent by
// `length` and `normalise`: (1e-7, 3) has length 3 and normalises to
// (1e-7, 1). A vector whose components are both near zero is left unchanged by
// `normalise`, so a zero vector stays zero. `angle` is unsigned, in [0, pi];
// `cross` gives the turning sense (counter-clockwise positive).

#ifndef ZIVURUV_POINTS_VEC2D_H_
#define ZIVURUV_POINTS_VEC2D_H_

#include <algorithm>
#include <cmath>

#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/points/pos2d.h"

class ZIVURUV_API vec2d {
 public:
  vec2d() : x_(0.0), y_(0.0) {}
  vec2d(double x, double y) : x_(x), y_(y) {}
  // The vector from a to b.
  vec2d(const pos2d& a, const pos2d& b) : x_(b.x() - a.x()), y_(b.y() - a.y()) {}

  double x() const { return x_; }
  double y() const { return y_; }

  double dot(const vec2d& v) const { return x_ * v.x_ + y_ * v.y_; }
  // The dot product; the vector is not changed.
  double operator%=(const vec2d& v) const { return dot(v); }
  // The z component of the spatial cross product: positive when v lies
  // counter-clockwise of this vector.
  double cross(const vec2d& v) const { return x_ * v.y_ - y_ * v.x_; }

  // The length, ignoring a component that is zero within the accuracy.
  double length() const {
    if (isZero(x_)) return std::fabs(y_);
    if (isZero(y_)) return std::fabs(x_);
    return std::sqrt(y_ * y_ + x_ * x_);
  }

  // Scales to unit length; a near-zero component is kept as it is and the
  // other becomes +-1. A zero vector stays zero.
  vec2d& normalise() {
    const bool zx = isZero(x_);
    const bool zy = isZero(y_);
    if (zx && zy) return *this;
    if (zx) {
      y_ = y_ < 0 ? -1.0 : 1.0;
    } else if (zy) {
      x_ = x_ < 0 ? -1.0 : 1.0;
    }
    const double len = length();
    if (len > 0) {
      x_ /= len;
      y_ /= len;
    }
    return *this;
  }

  // The unsigned angle to v, in [0, pi]; pi/2 when either vector is zero.
  double angle(const vec2d& v) const {
    vec2d a(*this);
    vec2d b(v);
    a.normalise();
    b.normalise();
    const double d = a.dot(b);
    if (d > 1) return std::acos(1.0);
    return std::acos(std::max(d, -1.0));
  }

  // Turned by a right angle: clockwise for side >= 0, counter-clockwise
  // otherwise.
  vec2d normal(int side) const { return side >= 0 ? vec2d(y_, -x_) : vec2d(-y_, x_); }

  vec2d& reverse() {
    x_ = -x_;
    y_ = -y_;
    return *this;
  }
  vec2d operator-() const { return vec2d(-x_, -y_); }

  vec2d& operator+=(const vec2d& v) {
    x_ += v.x_;
    y_ += v.y_;
    return *this;
  }
  vec2d& add(const vec2d& v) { return *this += v; }
  vec2d& operator-=(const vec2d& v) {
    x_ -= v.x_;
    y_ -= v.y_;
    return *this;
  }
  vec2d& subtract(const vec2d& v) { return *this -= v; }
  vec2d& operator*=(double f) {
    x_ *= f;
    y_ *= f;
    return *this;
  }
  vec2d& scale(double f) { return *this *= f; }

  vec2d operator+(const vec2d& v) const { return vec2d(x_ + v.x_, y_ + v.y_); }
  vec2d operator-(const vec2d& v) const { return vec2d(x_ - v.x_, y_ - v.y_); }

  // Tolerant lexicographic order on x, then y.
  bool operator<(const vec2d& v) const {
    if (!isEqual(x_, v.x_)) return x_ < v.x_;
    if (!isEqual(y_, v.y_)) return y_ < v.y_;
    return false;
  }

 private:
  double x_;
  double y_;
};

// A normalised copy of v.
inline vec2d normalise(const vec2d& v) {
  vec2d r(v);
  return r.normalise();
}

inline vec2d operator*(const vec2d& v, double f) { return vec2d(v.x() * f, v.y() * f); }
inline vec2d operator*(double f, const vec2d& v) { return v * f; }

inline pos2d operator+(const pos2d& p, const vec2d& v) { return pos2d(p.x() + v.x(), p.y() + v.y()); }
inline pos2d operator+(const vec2d& v, const pos2d& p) { return pos2d(v.x() + p.x(), v.y() + p.y()); }
inline pos2d operator-(const pos2d& p, const vec2d& v) { return pos2d(p.x() - v.x(), p.y() - v.y()); }
// The point (v.x - p.x, v.y - p.y).
inline pos2d operator-(const vec2d& v, const pos2d& p) { return pos2d(v.x() - p.x(), v.y() - p.y()); }
// The vector from b to a.
inline vec2d operator-(const pos2d& a, const pos2d& b) { return vec2d(a.x() - b.x(), a.y() - b.y()); }

#endif  // ZIVURUV_POINTS_VEC2D_H_
