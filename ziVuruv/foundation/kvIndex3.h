// Copyright 2026 The ziVuruv Authors.
//
// kvIndex3.h
// -----------------------------------------------------------------------------
//
// `kvIndex3`: an integer index vector of three elements. Undefined element
// value: 2147483647. The constructor from two values sets z to 0. See
// kvFixedVector.h.

#ifndef ZIVURUV_FOUNDATION_KVINDEX3_H_
#define ZIVURUV_FOUNDATION_KVINDEX3_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector3.h"

class ZIVURUV_API kvIndex3 : public kvFixedVector3<int, 3, kvIndex3> {
 public:
  using kvFixedVector3<int, 3, kvIndex3>::operator=;

  // The elements are not initialised.
  kvIndex3() = default;
  // Every element v.
  explicit kvIndex3(const int& v) { *this = v; }
  // x and y; z is 0.
  kvIndex3(const int& x, const int& y) {
    (*this)[0] = x;
    (*this)[1] = y;
    (*this)[2] = 0;
  }
  // The elements in index order.
  kvIndex3(const int& x, const int& y, const int& z) {
    (*this)[0] = x;
    (*this)[1] = y;
    (*this)[2] = z;
  }
  kvIndex3(const kvIndex3&) = default;
  kvIndex3& operator=(const kvIndex3&) = default;

  // Every element equal.
  bool isEqual(const kvIndex3& o) const {
    for (int i = 0; i < 3; ++i) {
      if (!((*this)[i] == o[i])) return false;
    }
    return true;
  }
};

// a.isEqual(b).
inline bool isEqual(const kvIndex3& a, const kvIndex3& b) { return a.isEqual(b); }

#endif  // ZIVURUV_FOUNDATION_KVINDEX3_H_
