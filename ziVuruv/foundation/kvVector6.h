// Copyright 2026 The ziVuruv Authors.
//
// kvVector6.h
// -----------------------------------------------------------------------------
//
// `kvVector6`: a real vector of six elements, (x, y, z) and the rotational
// (rx, ry, rz). Undefined element value: NaN. See kvFixedVector.h.

#ifndef ZIVURUV_FOUNDATION_KVVECTOR6_H_
#define ZIVURUV_FOUNDATION_KVVECTOR6_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector6.h"

class ZIVURUV_API kvVector6 : public kvFixedVector6<double, 6, kvVector6> {
 public:
  using kvFixedVector6<double, 6, kvVector6>::operator=;

  // The elements are not initialised.
  kvVector6() = default;
  // Every element v.
  explicit kvVector6(const double& v) { *this = v; }
  // The elements in index order.
  kvVector6(const double& x, const double& y, const double& z, const double& rx, const double& ry,
            const double& rz) {
    (*this)[0] = x;
    (*this)[1] = y;
    (*this)[2] = z;
    (*this)[3] = rx;
    (*this)[4] = ry;
    (*this)[5] = rz;
  }
  kvVector6(const kvVector6&) = default;
  kvVector6& operator=(const kvVector6&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVVECTOR6_H_
