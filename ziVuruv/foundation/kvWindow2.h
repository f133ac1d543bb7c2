// Copyright 2026 The ziVuruv Authors.
//
// kvWindow2.h
// -----------------------------------------------------------------------------
//
// `kvWindow2`: a real window in the plane, with corners of type `kvVector2`. See
// kvWindow.h. The class is persistent.

#ifndef ZIVURUV_FOUNDATION_KVWINDOW2_H_
#define ZIVURUV_FOUNDATION_KVWINDOW2_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvTWindow2.h"
#include "ziVuruv/foundation/kvVector2.h"

class ZIVURUV_API kvWindow2 : public kvTWindow2<double, kvVector2, kvWindow2> {
 public:
  // The corners are not initialised.
  kvWindow2() = default;
  // The point window: min = max = p.
  explicit kvWindow2(const kvVector2& p) {
    min_ = p;
    max_ = p;
  }
  // The window around a and b: min = max = a, then b enclosed.
  kvWindow2(const kvVector2& a, const kvVector2& b) {
    min_ = a;
    max_ = a;
    enclose(b);
  }
  kvWindow2(const kvWindow2&) = default;
  kvWindow2& operator=(const kvWindow2&) = default;

  // Both corners exactly equal; false when any element is NaN.
  bool isEqual(const kvWindow2& o) const {
    return ::isEqual(min_, o.min_) && ::isEqual(max_, o.max_);
  }
};

// a.isEqual(b).
inline bool isEqual(const kvWindow2& a, const kvWindow2& b) { return a.isEqual(b); }

#endif  // ZIVURUV_FOUNDATION_KVWINDOW2_H_
