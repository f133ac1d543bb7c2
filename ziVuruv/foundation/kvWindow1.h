// Copyright 2026 The ziVuruv Authors.
//
// kvWindow1.h
// -----------------------------------------------------------------------------
//
// `kvWindow1`: a real window of one element, with corners of type `kvVector1`. See
// kvWindow.h.

#ifndef ZIVURUV_FOUNDATION_KVWINDOW1_H_
#define ZIVURUV_FOUNDATION_KVWINDOW1_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvVector1.h"
#include "ziVuruv/foundation/kvWindow.h"

class ZIVURUV_API kvWindow1 : public kvWindow<double, kvVector1, kvWindow1> {
 public:
  // The corners are not initialised.
  kvWindow1() = default;
  // The point window: min = max = p.
  explicit kvWindow1(const kvVector1& p) {
    min_ = p;
    max_ = p;
  }
  // The window around a and b: min = max = a, then b enclosed.
  kvWindow1(const kvVector1& a, const kvVector1& b) {
    min_ = a;
    max_ = a;
    enclose(b);
  }
  kvWindow1(const kvWindow1&) = default;
  kvWindow1& operator=(const kvWindow1&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVWINDOW1_H_
