// Copyright 2026 The ziVuruv Authors.
//
// ziVuruvBase.h
// -----------------------------------------------------------------------------
//
// The global accuracy and the strict comparisons made against it.
//
// Every comparison of coordinates and lengths in the library is made within
// one process-wide accuracy (initially 1e-6). Two doubles are equal when their
// difference lies strictly inside (-accuracy, accuracy); a NaN operand is
// never equal to anything and never zero. The accuracy is read afresh at every
// comparison.
//
// The accuracy is a plain static without a lock: use the library from one
// thread at a time, or serialise calls while it may change. Its one writer is
// the intersection of two spatial lines, which narrows it for one test and
// restores it on every path.

#ifndef ZIVURUV_FOUNDATION_ZIVURUVBASE_H_
#define ZIVURUV_FOUNDATION_ZIVURUVBASE_H_

#include "ziVuruv/foundation/export.h"

class line3d;

// Root class of the library's polymorphic geometry classes; holds the global
// accuracy.
class ZIVURUV_API ziVuruvBase {
 public:
  ziVuruvBase() = default;
  ziVuruvBase(const ziVuruvBase&) {}
  ziVuruvBase& operator=(const ziVuruvBase&) { return *this; }
  virtual ~ziVuruvBase();

  // The global accuracy.
  static double accuracy() { return m_accuracy; }

 private:
  friend class line3d;
  // Stores a new global accuracy.
  static void setAccuracy(const double& a) { m_accuracy = a; }

  static double m_accuracy;
};

// True when abs(a - b) is strictly below the global accuracy; false for NaN.
inline bool isEqual(double a, double b) {
  const double eps = ziVuruvBase::accuracy();
  return a - b < eps && b - a < eps;
}

// True when abs(a) is strictly below the global accuracy; false for NaN.
inline bool isZero(double a) {
  const double eps = ziVuruvBase::accuracy();
  return a - 0.0 < eps && 0.0 - a < eps;
}

// True when a and b agree to `digits` significant decimal digits:
// abs(a - b) <= 10^-digits * max(abs(a), abs(b)). False when either operand is
// infinite or NaN. Two zeros are equal; a zero and a non-zero value never are.
ZIVURUV_API bool isEqualRelative(double a, double b, int digits);

#endif  // ZIVURUV_FOUNDATION_ZIVURUVBASE_H_
