// Copyright 2026 The ziVuruv Authors.
//
// pos2d.h
// -----------------------------------------------------------------------------
//
// `pos2d`: a point of the plane, two doubles (x, y).
//
// Points compare by distance: two points are `==` when their distance is
// strictly below the global accuracy. `operator<` is a tolerant lexicographic
// order: x decides unless the x values are equal within the accuracy, then y.
// Points equal in that order may still be up to accuracy * sqrt(2) apart and
// so not `==`. NaN coordinates make every comparison false.
//
// Points and vectors are distinct types: point + vector is a point, point -
// point is a vector (see vec2d.h, which this header also provides).

#ifndef ZIVURUV_POINTS_POS2D_H_
#define ZIVURUV_POINTS_POS2D_H_

#include <cmath>

#include "ziVuruv/foundation/ziVuruvBase.h"

class vec2d;

class ZIVURUV_API pos2d {
 public:
  pos2d() : x_(0.0), y_(0.0) {}
  pos2d(double x, double y) : x_(x), y_(y) {}

  double x() const { return x_; }
  double y() const { return y_; }
  void x(double v) { x_ = v; }
  void y(double v) { y_ = v; }

  // The distance to p.
  double dist(const pos2d& p) const {
    const double dx = p.x_ - x_;
    const double dy = p.y_ - y_;
    return std::sqrt(dy * dy + dx * dx);
  }

  // True when the distance to p is strictly below the accuracy.
  bool operator==(const pos2d& p) const { return isZero(dist(p)); }
  bool operator!=(const pos2d& p) const { return !(*this == p); }

  // Tolerant lexicographic order on x, then y.
  bool operator<(const pos2d& p) const {
    if (!isEqual(x_, p.x_)) return x_ < p.x_;
    if (!isEqual(y_, p.y_)) return y_ < p.y_;
    return false;
  }

 private:
  double x_;
  double y_;
};

// Both coordinates times f.
inline pos2d operator*(const pos2d& p, double f) { return pos2d(p.x() * f, p.y() * f); }
inline pos2d operator*(double f, const pos2d& p) { return p * f; }

#include "ziVuruv/points/vec2d.h"

#endif  // ZIVURUV_POINTS_POS2D_H_
