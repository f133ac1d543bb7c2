// Copyright 2026 The ziVuruv Authors.
//
// kvFixedVector3.h
// -----------------------------------------------------------------------------
//
// `kvFixedVector3<T, N, D>`: the operations of the fixed vectors that use the
// third element (z), for every length from 3 on. `cross` is the spatial cross
// product of elements 0..2 (further elements of the result are 0); it hides
// the plane turn of `kvFixedVector2`.

#ifndef ZIVURUV_FOUNDATION_KVFIXEDVECTOR3_H_
#define ZIVURUV_FOUNDATION_KVFIXEDVECTOR3_H_

#include "ziVuruv/foundation/kvFixedVector2.h"

template <class T, int N, class D>
class kvFixedVector3 : public kvFixedVector2<T, N, D> {
  static_assert(N >= 3, "the vector has a third element");
  using Base = kvFixedVector2<T, N, D>;

 public:
  using Base::operator=;
  using Base::set;

  const T& z() const { return (*this)[2]; }
  void setZ(const T& v) { (*this)[2] = v; }
  void set(const T& x, const T& y, const T& z) {
    (*this)[0] = x;
    (*this)[1] = y;
    (*this)[2] = z;
  }

  // The unit vector along element 2.
  static const D& nz() {
    static const D v(Base::axis(2));
    return v;
  }

  // (y*o.z - z*o.y, z*o.x - x*o.z, x*o.y - y*o.x).
  D cross(const D& o) const {
    const D& a = this->derived();
    D r(T(0));
    r[0] = a[1] * o[2] - a[2] * o[1];
    r[1] = a[2] * o[0] - a[0] * o[2];
    r[2] = a[0] * o[1] - a[1] * o[0];
    return r;
  }

 protected:
  kvFixedVector3() = default;
  kvFixedVector3(const kvFixedVector3&) = default;
  kvFixedVector3& operator=(const kvFixedVector3&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVFIXEDVECTOR3_H_
