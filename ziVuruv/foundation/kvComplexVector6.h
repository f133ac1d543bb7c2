// Copyright 2026 The ziVuruv Authors.
//
// kvComplexVector6.h
// -----------------------------------------------------------------------------
//
// `kvComplexVector6`: a complex vector of six elements. It starts at all
// zeros; undefined element value: NaN + NaN*i. See kvFixedVector.h for the
// Hermitian measures and the order of complex elements.

#ifndef ZIVURUV_FOUNDATION_KVCOMPLEXVECTOR6_H_
#define ZIVURUV_FOUNDATION_KVCOMPLEXVECTOR6_H_

#include <complex>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector6.h"

class ZIVURUV_API kvComplexVector6
    : public kvFixedVector6<std::complex<double>, 6, kvComplexVector6> {
 public:
  using kvFixedVector6<std::complex<double>, 6, kvComplexVector6>::operator=;

  // Every element 0.
  kvComplexVector6() = default;
  // Every element v.
  explicit kvComplexVector6(const std::complex<double>& v) { *this = v; }
  // The elements in index order.
  kvComplexVector6(const std::complex<double>& x, const std::complex<double>& y,
                   const std::complex<double>& z, const std::complex<double>& rx,
                   const std::complex<double>& ry, const std::complex<double>& rz) {
    (*this)[0] = x;
    (*this)[1] = y;
    (*this)[2] = z;
    (*this)[3] = rx;
    (*this)[4] = ry;
    (*this)[5] = rz;
  }
  kvComplexVector6(const kvComplexVector6&) = default;
  kvComplexVector6& operator=(const kvComplexVector6&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVCOMPLEXVECTOR6_H_
