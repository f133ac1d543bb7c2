// Copyright 2026 The ziVuruv Authors.
//
// kvVector2.h
// -----------------------------------------------------------------------------
//
// `kvVector2`: a real vector of two elements (x, y). Undefined element value:
// NaN. See kvFixedVector.h and kvFixedVector2.h.

#ifndef ZIVURUV_FOUNDATION_KVVECTOR2_H_
#define ZIVURUV_FOUNDATION_KVVECTOR2_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector2.h"

class ZIVURUV_API kvVector2 : public kvFixedVector2<double, 2, kvVector2> {
 public:
  using kvFixedVector2<double, 2, kvVector2>::operator=;

  // The elements are not initialised.
  kvVector2() = default;
  // Every element v.
  explicit kvVector2(const double& v) { *this = v; }
  // The elements in index order.
  kvVector2(const double& x, const double& y) {
    (*this)[0] = x;
    (*this)[1] = y;
  }
  kvVector2(const kvVector2&) = default;
  kvVector2& operator=(const kvVector2&) = default;

  // Every element exactly equal; false when any element is NaN.
  bool isEqual(const kvVector2& o) const {
    for (int i = 0; i < 2; ++i) {
      if (!((*this)[i] == o[i])) return false;
    }
    return true;
  }
};

// a.isEqual(b).
inline bool isEqual(const kvVector2& a, const kvVector2& b) { return a.isEqual(b); }

#endif  // ZIVURUV_FOUNDATION_KVVECTOR2_H_
