// Copyright 2026 The ziVuruv Authors.
//
// kvWindex1.h
// -----------------------------------------------------------------------------
//
// `kvWindex1`: an integer window of one element, with corners of type `kvIndex1`. See
// kvWindow.h.

#ifndef ZIVURUV_FOUNDATION_KVWINDEX1_H_
#define ZIVURUV_FOUNDATION_KVWINDEX1_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvIndex1.h"
#include "ziVuruv/foundation/kvWindow.h"

class ZIVURUV_API kvWindex1 : public kvWindow<int, kvIndex1, kvWindex1> {
 public:
  // The corners are not initialised.
  kvWindex1() = default;
  // The point window: min = max = p.
  explicit kvWindex1(const kvIndex1& p) {
    min_ = p;
    max_ = p;
  }
  // The window around a and b: min = max = a, then b enclosed.
  kvWindex1(const kvIndex1& a, const kvIndex1& b) {
    min_ = a;
    max_ = a;
    enclose(b);
  }
  kvWindex1(const kvWindex1&) = default;
  kvWindex1& operator=(const kvWindex1&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVWINDEX1_H_
