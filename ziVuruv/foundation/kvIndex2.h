// Copyright 2026 The ziVuruv Authors.
//
// kvIndex2.h
// -----------------------------------------------------------------------------
//
// `kvIndex2`: an integer index vector of two elements. Undefined element
// value: 2147483647. See kvFixedVector.h.

#ifndef ZIVURUV_FOUNDATION_KVINDEX2_H_
#define ZIVURUV_FOUNDATION_KVINDEX2_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector2.h"

class ZIVURUV_API kvIndex2 : public kvFixedVector2<int, 2, kvIndex2> {
 public:
  using kvFixedVector2<int, 2, kvIndex2>::operator=;

  // The elements are not initialised.
  kvIndex2() = default;
  // Every element v.
  explicit kvIndex2(const int& v) { *this = v; }
  // The elements in index order.
  kvIndex2(const int& x, const int& y) {
    (*this)[0] = x;
    (*this)[1] = y;
  }
  kvIndex2(const kvIndex2&) = default;
  kvIndex2& operator=(const kvIndex2&) = default;

  // Every element equal.
  bool isEqual(const kvIndex2& o) const {
    for (int i = 0; i < 2; ++i) {
      if (!((*this)[i] == o[i])) return false;
    }
    return true;
  }
};

// a.isEqual(b).
inline bool isEqual(const kvIndex2& a, const kvIndex2& b) { return a.isEqual(b); }

#endif  // ZIVURUV_FOUNDATION_KVINDEX2_H_
