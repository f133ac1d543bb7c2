// Copyright 2026 The ziVuruv Authors.
//
// kvVector3.h
// -----------------------------------------------------------------------------
//
// `kvVector3`: a real vector of three elements (x, y, z). Undefined element
// value: NaN. The constructor from two values sets z to 0. See
// kvFixedVector.h.

#ifndef ZIVURUV_FOUNDATION_KVVECTOR3_H_
#define ZIVURUV_FOUNDATION_KVVECTOR3_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector3.h"

class ZIVURUV_API kvVector3 : public kvFixedVector3<double, 3, kvVector3> {
 public:
  using kvFixedVector3<double, 3, kvVector3>::operator=;

  // The elements are not initialised.
  kvVector3() = default;
  // Every element v.
  explicit kvVector3(const double& v) { *this = v; }
  // x and y; z is 0.
  kvVector3(const double& x, const double& y) {
    (*this)[0] = x;
    (*this)[1] = y;
    (*this)[2] = 0.0;
  }
  // The elements in index order.
  kvVector3(const double& x, const double& y, const double& z) {
    (*this)[0] = x;
    (*this)[1] = y;
    (*this)[2] = z;
  }
  kvVector3(const kvVector3&) = default;
  kvVector3& operator=(const kvVector3&) = default;

  // Every element exactly equal; false when any element is NaN.
  bool isEqual(const kvVector3& o) const {
    for (int i = 0; i < 3; ++i) {
      if (!((*this)[i] == o[i])) return false;
    }
    return true;
  }
};

// a.isEqual(b).
inline bool isEqual(const kvVector3& a, const kvVector3& b) { return a.isEqual(b); }

#endif  // ZIVURUV_FOUNDATION_KVVECTOR3_H_
