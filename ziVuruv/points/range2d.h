// Copyright 2026 The ziVuruv Authors.
//
// range2d.h
// -----------------------------------------------------------------------------
//
// `range2d`: a closed interval [lower, upper] of doubles. Construction from two
// values sorts them, so lower <= upper; the default interval is the whole line
// (-inf, +inf), whose length is infinite.

#ifndef ZIVURUV_POINTS_RANGE2D_H_
#define ZIVURUV_POINTS_RANGE2D_H_

#include <limits>

#include "ziVuruv/foundation/export.h"

class trans3d;

class ZIVURUV_API range2d {
 public:
  range2d()
      : lower_(-std::numeric_limits<double>::infinity()),
        upper_(std::numeric_limits<double>::infinity()) {}
  range2d(double a, double b) : lower_(a > b ? b : a), upper_(a > b ? a : b) {}

  const double& lower() const { return lower_; }
  const double& upper() const { return upper_; }

  double length() const { return upper_ - lower_; }
  double center() const { return (upper_ + lower_) * 0.5; }

  // Both bounds multiplied by the length of t's x-axis image
  // (`trans3d::scale_double`); the bounds are not re-sorted. An infinite
  // bound and a zero x axis give NaN.
  range2d& transform(const trans3d& t);

 private:
  double lower_;
  double upper_;
};

#endif  // ZIVURUV_POINTS_RANGE2D_H_
