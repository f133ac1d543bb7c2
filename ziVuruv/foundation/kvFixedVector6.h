// Copyright 2026 The ziVuruv Authors.
//
// kvFixedVector6.h
// -----------------------------------------------------------------------------
//
// `kvFixedVector6<T, N, D>`: the operations of the six-element vectors on
// their elements 3, 4 and 5, the rotational components rx, ry and rz.

#ifndef ZIVURUV_FOUNDATION_KVFIXEDVECTOR6_H_
#define ZIVURUV_FOUNDATION_KVFIXEDVECTOR6_H_

#include "ziVuruv/foundation/kvFixedVector3.h"

template <class T, int N, class D>
class kvFixedVector6 : public kvFixedVector3<T, N, D> {
  static_assert(N == 6, "the vector has six elements");
  using Base = kvFixedVector3<T, N, D>;

 public:
  using Base::operator=;

  const T& rx() const { return (*this)[3]; }
  const T& ry() const { return (*this)[4]; }
  const T& rz() const { return (*this)[5]; }
  void setRX(const T& v) { (*this)[3] = v; }
  void setRY(const T& v) { (*this)[4] = v; }
  void setRZ(const T& v) { (*this)[5] = v; }

  // The unit vectors along elements 3, 4 and 5.
  static const D& nrx() {
    static const D v(Base::axis(3));
    return v;
  }
  static const D& nry() {
    static const D v(Base::axis(4));
    return v;
  }
  static const D& nrz() {
    static const D v(Base::axis(5));
    return v;
  }

 protected:
  kvFixedVector6() = default;
  kvFixedVector6(const kvFixedVector6&) = default;
  kvFixedVector6& operator=(const kvFixedVector6&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVFIXEDVECTOR6_H_
