// Copyright 2026 The ziVuruv Authors.
//
// kvTolerant.h
// -----------------------------------------------------------------------------
//
// `kvTolerant`: a double that carries its own tolerance, the half-width of the
// band within which another value counts as equal (strictly).
//
// Comparisons with a double use this object's tolerance. Comparisons of two
// tolerant values let the operand with the larger tolerance decide, so `a < b`
// means a's value is below b's and outside the larger band. A tolerance of
// exactly 0.0 at construction is replaced by the global accuracy of that
// moment; later changes of the accuracy do not reach existing objects.

#ifndef ZIVURUV_FOUNDATION_KVTOLERANT_H_
#define ZIVURUV_FOUNDATION_KVTOLERANT_H_

#include "ziVuruv/foundation/ziVuruvBase.h"

class ZIVURUV_API kvTolerant {
 public:
  // Value 0.0 with the current accuracy as tolerance.
  kvTolerant() : value_(0.0), tolerance_(ziVuruvBase::accuracy()) {}
  // Value v with tolerance tol (0.0 means the current accuracy).
  kvTolerant(const double& v, double tol)
      : value_(v), tolerance_(tol == 0.0 ? ziVuruvBase::accuracy() : tol) {}
  kvTolerant(const kvTolerant&) = default;
  kvTolerant& operator=(const kvTolerant&) = default;

  // Sets the value; the tolerance stays.
  kvTolerant& operator=(const double& v) {
    value_ = v;
    return *this;
  }

  operator double&() { return value_; }
  operator const double&() const { return value_; }

  double value() const { return value_; }
  double tolerance() const { return tolerance_; }

  bool operator==(const double& x) const {
    return tolerance_ > value_ - x && tolerance_ > x - value_;
  }
  bool operator<(const double& x) const { return !(*this == x) && value_ < x; }
  bool operator>(const double& x) const { return !(*this < x) && !(*this == x); }
  bool operator>=(const double& x) const { return !(*this < x); }
  bool operator<=(const double& x) const { return *this < x || *this == x; }
  bool operator!=(const double& x) const { return !(*this == x); }

  bool operator==(const kvTolerant& o) const {
    if (tolerance_ > o.tolerance_) return *this == o.value_;
    return o == value_;
  }
  bool operator<(const kvTolerant& o) const {
    if (*this == o) return false;
    if (tolerance_ > o.tolerance_) return *this < o.value_;
    return !(o < value_) && !(o == value_);
  }
  bool operator>(const kvTolerant& o) const { return !(*this < o) && !(*this == o); }
  bool operator>=(const kvTolerant& o) const { return !(*this < o); }
  bool operator<=(const kvTolerant& o) const { return *this < o || *this == o; }
  bool operator!=(const kvTolerant& o) const { return !(*this == o); }

  // Sets the value to exactly x when it equals x within the tolerance.
  void snap(const double& x) {
    if (*this == x) value_ = x;
  }

  // Snaps to lo, then to hi; true when lo <= value <= hi afterwards. A value
  // outside the interval is not moved into it.
  bool clamp(const double& lo, const double& hi) {
    snap(lo);
    snap(hi);
    return value_ >= lo && hi >= value_;
  }

 private:
  double value_;
  double tolerance_;
};

#endif  // ZIVURUV_FOUNDATION_KVTOLERANT_H_
