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

 private:
  double lower_;
  double upper_;
};

#endif  // ZIVURUV_POINTS_RANGE2D_H_
