// Copyright 2026 The ziVuruv Authors.
//
// kvIndex1.h
// -----------------------------------------------------------------------------
//
// `kvIndex1`: an integer index vector of one element. Undefined element
// value: 2147483647. See kvFixedVector.h.

#ifndef ZIVURUV_FOUNDATION_KVINDEX1_H_
#define ZIVURUV_FOUNDATION_KVINDEX1_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvFixedVector.h"

class ZIVURUV_API kvIndex1 : public kvFixedVector<int, 1, kvIndex1> {
 public:
  using kvFixedVector<int, 1, kvIndex1>::operator=;

  // The elements are not initialised.
  kvIndex1() = default;
  // Every element v.
  explicit kvIndex1(const int& v) { *this = v; }
  kvIndex1(const kvIndex1&) = default;
  kvIndex1& operator=(const kvIndex1&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVINDEX1_H_
