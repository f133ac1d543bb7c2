// Copyright 2026 The ziVuruv Authors.
//
// kvWindex2.h
// -----------------------------------------------------------------------------
//
// `kvWindex2`: an integer window in the plane, with corners of type `kvIndex2`. See
// kvWindow.h.

#ifndef ZIVURUV_FOUNDATION_KVWINDEX2_H_
#define ZIVURUV_FOUNDATION_KVWINDEX2_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvIndex2.h"
#include "ziVuruv/foundation/kvTWindow2.h"

class ZIVURUV_API kvWindex2 : public kvTWindow2<int, kvIndex2, kvWindex2> {
 public:
  // The corners are not initialised.
  kvWindex2() = default;
  // The point window: min = max = p.
  explicit kvWindex2(const kvIndex2& p) {
    min_ = p;
    max_ = p;
  }
  // The window around a and b: min = max = a, then b enclosed.
  kvWindex2(const kvIndex2& a, const kvIndex2& b) {
    min_ = a;
    max_ = a;
    enclose(b);
  }
  kvWindex2(const kvWindex2&) = default;
  kvWindex2& operator=(const kvWindex2&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVWINDEX2_H_
