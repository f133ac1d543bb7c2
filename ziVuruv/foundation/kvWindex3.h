// Copyright 2026 The ziVuruv Authors.
//
// kvWindex3.h
// -----------------------------------------------------------------------------
//
// `kvWindex3`: an integer window in space, with corners of type `kvIndex3`. See
// kvWindow.h.

#ifndef ZIVURUV_FOUNDATION_KVWINDEX3_H_
#define ZIVURUV_FOUNDATION_KVWINDEX3_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvIndex3.h"
#include "ziVuruv/foundation/kvTWindow3.h"

class ZIVURUV_API kvWindex3 : public kvTWindow3<int, kvIndex3, kvWindex3> {
 public:
  // The corners are not initialised.
  kvWindex3() = default;
  // The point window: min = max = p.
  explicit kvWindex3(const kvIndex3& p) {
    min_ = p;
    max_ = p;
  }
  // The window around a and b: min = max = a, then b enclosed.
  kvWindex3(const kvIndex3& a, const kvIndex3& b) {
    min_ = a;
    max_ = a;
    enclose(b);
  }
  kvWindex3(const kvWindex3&) = default;
  kvWindex3& operator=(const kvWindex3&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVWINDEX3_H_
