// Copyright 2026 The ziVuruv Authors.
//
// pos3d.h
// -----------------------------------------------------------------------------
//
// `pos3d`: a point in space, three doubles (x, y, z).
//
// Points compare by distance: `isEqual` is true when the distance is strictly
// below the global accuracy. `operator<` is a tolerant lexicographic order on
// x, then y, then z, each compared within the accuracy. NaN coordinates make
// every comparison false. Point + vector is a point; point +/- point is a point
// (for averaging); see vec3d.h, which this header also provides.

#ifndef ZIVURUV_POINTS_POS3D_H_
#define ZIVURUV_POINTS_POS3D_H_

#include <cmath>

#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/points/pos2d.h"

class vec3d;

class ZIVURUV_API pos3d {
 public:
  pos3d() : x_(0.0), y_(0.0), z_(0.0) {}
  pos3d(double x, double y, double z) : x_(x), y_(y), z_(z) {}

  // (p.x, p.y, 0).
  pos3d& operator=(const pos2d& p) {
    x_ = p.x();
    y_ = p.y();
    z_ = 0.0;
    return *this;
  }

  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }

  // The distance to p.
  double dist(const pos3d& p) const {
    const double dx = p.x_ - x_;
    const double dy = p.y_ - y_;
    const double dz = p.z_ - z_;
    return std::sqrt(dy * dy + dx * dx + dz * dz);
  }

  // True when the distance to p is strictly below the accuracy.
  bool isEqual(const pos3d& p) const { return ::isZero(dist(p)); }

  // Tolerant lexicographic order on x, then y, then z.
  bool operator<(const pos3d& p) const {
    if (!::isEqual(x_, p.x_)) return x_ < p.x_;
    if (!::isEqual(y_, p.y_)) return y_ < p.y_;
    if (!::isEqual(z_, p.z_)) return z_ < p.z_;
    return false;
  }

  inline pos3d& operator+=(const vec3d& v);
  inline pos3d& move(const vec3d& v);
  inline pos3d& operator-=(const vec3d& v);

 private:
  double x_;
  double y_;
  double z_;
};

// True when the two points are closer than the accuracy.
inline bool isEqual(const pos3d& a, const pos3d& b) { return a.isEqual(b); }
// True when p is closer to the origin than the accuracy.
inline bool isZero(const pos3d& p) { return p.isEqual(pos3d(0, 0, 0)); }

inline pos3d operator+(const pos3d& a, const pos3d& b) {
  return pos3d(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}
inline pos3d operator-(const pos3d& a, const pos3d& b) {
  return pos3d(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}
inline pos3d operator*(const pos3d& p, double f) { return pos3d(p.x() * f, p.y() * f, p.z() * f); }
inline pos3d operator*(double f, const pos3d& p) { return p * f; }
// Every coordinate divided by f; f = 0 gives infinities or NaN.
inline pos3d operator/(const pos3d& p, double f) { return pos3d(p.x() / f, p.y() / f, p.z() / f); }

#include "ziVuruv/points/vec3d.h"

#endif  // ZIVURUV_POINTS_POS3D_H_
