// Copyright 2026 The ziVuruv Authors.
//
// kvTWindow2.h
// -----------------------------------------------------------------------------
//
// `kvTWindow2<T, V, W>`: the operations of the windows on element 1 (y), and
// the four plane corners. `getNW` and `getSE` set x and y only; any further
// element of the corner they return is undefined.

#ifndef ZIVURUV_FOUNDATION_KVTWINDOW2_H_
#define ZIVURUV_FOUNDATION_KVTWINDOW2_H_

#include "ziVuruv/foundation/kvWindow.h"

template <class T, class V, class W>
class kvTWindow2 : public kvWindow<T, V, W> {
  using Base = kvWindow<T, V, W>;
  static_assert(V::dimension >= 2, "the corners have a second element");

 public:
  T& getYMin() { return this->min_[1]; }
  const T& getYMin() const { return this->min_[1]; }
  T& getYMax() { return this->max_[1]; }
  const T& getYMax() const { return this->max_[1]; }
  void setYMin(const T& v) { this->min_[1] = v; }
  void setYMax(const T& v) { this->max_[1] = v; }
  double getDy() const { return Base::asDouble(this->max_[1]) - Base::asDouble(this->min_[1]); }
  double getYCenter() const {
    return (Base::asDouble(this->min_[1]) + Base::asDouble(this->max_[1])) * 0.5;
  }
  void growY(const double& d) { this->growAxis(1, d); }

  // (min.x, max.y).
  V getNW() const {
    V c(V::undef());
    c[0] = this->min_[0];
    c[1] = this->max_[1];
    return c;
  }
  // (max.x, min.y).
  V getSE() const {
    V c(V::undef());
    c[0] = this->max_[0];
    c[1] = this->min_[1];
    return c;
  }
  // min.
  const V& getSW() const { return this->min_; }
  // max.
  const V& getNE() const { return this->max_; }

 protected:
  kvTWindow2() = default;
  kvTWindow2(const kvTWindow2&) = default;
  kvTWindow2& operator=(const kvTWindow2&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVTWINDOW2_H_
