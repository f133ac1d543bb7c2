// Copyright 2026 The ziVuruv Authors.
//
// kvVector1.h
// -----------------------------------------------------------------------------
//
// `kvVector1`: a real vector of one element, usable as the double it holds.
// Undefined element value: NaN. See kvFixedVector.h.

#ifndef ZIVURUV_FOUNDATION_KVVECTOR1_H_
#define ZIVURUV_FOUNDATION_KVVECTOR1_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector.h"

class ZIVURUV_API kvVector1 : public kvFixedVector<double, 1, kvVector1> {
 public:
  using kvFixedVector<double, 1, kvVector1>::operator=;

  // The elements are not initialised.
  kvVector1() = default;
  // Every element v.
  explicit kvVector1(const double& v) { *this = v; }
  kvVector1(const kvVector1&) = default;
  kvVector1& operator=(const kvVector1&) = default;

  // The element.
  operator double&() { return (*this)[0]; }
  operator const double&() const { return (*this)[0]; }
};

#endif  // ZIVURUV_FOUNDATION_KVVECTOR1_H_
