// Copyright 2026 The ziVuruv Authors.
//
// kvTWindow3.h
// -----------------------------------------------------------------------------
//
// `kvTWindow3<T, V, W>`: the operations of the windows on element 2 (z).

#ifndef ZIVURUV_FOUNDATION_KVTWINDOW3_H_
#define ZIVURUV_FOUNDATION_KVTWINDOW3_H_

#include "ziVuruv/foundation/kvTWindow2.h"

// Adds the z bounds, element 2 of the min and max corners, for windows whose corner type has at
// least three elements.
template <class T, class V, class W>
class kvTWindow3 : public kvTWindow2<T, V, W> {
  using Base = kvTWindow2<T, V, W>;
  static_assert(V::dimension >= 3, "the corners have a third element");

 public:
  T& getZMin() { return this->min_[2]; }
  const T& getZMin() const { return this->min_[2]; }
  T& getZMax() { return this->max_[2]; }
  const T& getZMax() const { return this->max_[2]; }
  void setZMin(const T& v) { this->min_[2] = v; }
  void setZMax(const T& v) { this->max_[2] = v; }
  // Both bounds pass through asDouble before subtracting, so the extent and the centre are doubles
  // whatever the element type.
  double getDz() const { return Base::asDouble(this->max_[2]) - Base::asDouble(this->min_[2]); }
  double getZCenter() const {
    return (Base::asDouble(this->min_[2]) + Base::asDouble(this->max_[2])) * 0.5;
  }
  // Widens the window along z through growAxis, as growY does for y.
  void growZ(const double& d) { this->growAxis(2, d); }

 protected:
  kvTWindow3() = default;
  kvTWindow3(const kvTWindow3&) = default;
  kvTWindow3& operator=(const kvTWindow3&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVTWINDOW3_H_
