// Copyright 2026 The ziVuruv Authors.
//
// kvWindow3.h
// -----------------------------------------------------------------------------
//
// `kvWindow3`: a real window in space, with corners of type `kvVector3`. See
// kvWindow.h. The class is persistent.

#ifndef ZIVURUV_FOUNDATION_KVWINDOW3_H_
#define ZIVURUV_FOUNDATION_KVWINDOW3_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvTWindow3.h"
#include "ziVuruv/foundation/kvVector3.h"

class ZIVURUV_API kvWindow3 : public kvTWindow3<double, kvVector3, kvWindow3> {
 public:
  // The corners are not initialised.
  kvWindow3() = default;
  // The point window: min = max = p.
  explicit kvWindow3(const kvVector3& p) {
    min_ = p;
    max_ = p;
  }
  // The window around a and b: min = max = a, then b enclosed.
  kvWindow3(const kvVector3& a, const kvVector3& b) {
    min_ = a;
    max_ = a;
    enclose(b);
  }
  kvWindow3(const kvWindow3&) = default;
  kvWindow3& operator=(const kvWindow3&) = default;

  // Both corners exactly equal; false when any element is NaN.
  bool isEqual(const kvWindow3& o) const {
    return ::isEqual(min_, o.min_) && ::isEqual(max_, o.max_);
  }
};

// a.isEqual(b).
inline bool isEqual(const kvWindow3& a, const kvWindow3& b) { return a.isEqual(b); }

#endif  // ZIVURUV_FOUNDATION_KVWINDOW3_H_
