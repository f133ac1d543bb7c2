// Copyright 2026 The ziVuruv Authors.
//
// kvFixedVector2.h
// -----------------------------------------------------------------------------
//
// `kvFixedVector2<T, N, D>`: the operations of the fixed vectors that use the
// second element (y), for every length from 2 on. See kvFixedVector.h for the
// element types and the comparison rules.
//
// Angles:
//   * `getDiffAngle(o)`: the signed angle from this vector to o, in
//     [-pi, pi]; its cosine uses x and y (length 2) or x, y and z (longer),
//     divided by the full lengths, and it is negative when x*o.y - y*o.x < 0.
//     A vector of length 0 (or NaN) on either side gives NaN.
//   * `getAngle2D()`: the direction of (x, y), atan2(y, x) in [-pi, pi]
//     (0 for the zero vector). Complex vectors have no direction: 0.
// `rotateXY` turns (x, y) by an angle; integer vectors turn in double and
// truncate back toward zero, saturating at the int range, and stay as they
// are for a NaN angle.

#ifndef ZIVURUV_FOUNDATION_KVFIXEDVECTOR2_H_
#define ZIVURUV_FOUNDATION_KVFIXEDVECTOR2_H_

#include <cmath>
#include <type_traits>

#include "ziVuruv/foundation/kvFixedVector.h"

template <class T, int N, class D>
class kvFixedVector2 : public kvFixedVector<T, N, D> {
  static_assert(N >= 2, "the vector has a second element");
  using Base = kvFixedVector<T, N, D>;
  using E = ziVuruv_detail::fixedElement<T>;

 public:
  using Base::operator=;

  const T& y() const { return (*this)[1]; }
  void setY(const T& v) { (*this)[1] = v; }
  void set(const T& x, const T& y) {
    (*this)[0] = x;
    (*this)[1] = y;
  }

  // The unit vector along element 1.
  static const D& ny() {
    static const D v(Base::axis(1));
    return v;
  }

  // The distance of (x, y) from (o.x, o.y).
  double distanceXY(const D& o) const {
    return std::sqrt(E::squareDiff((*this)[0], o[0]) + E::squareDiff((*this)[1], o[1]));
  }

  // x * o.y - y * o.x (in double for integer vectors).
  typename E::Wide cross(const D& o) const {
    const Base& a = *this;
    return E::wide(a[0]) * E::wide(o[1]) - E::wide(a[1]) * E::wide(o[0]);
  }

  // Turns (x, y) by a radians counter-clockwise.
  void rotateXY(const double& a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    T& x = (*this)[0];
    T& y = (*this)[1];
    if constexpr (std::is_same_v<T, int>) {
      const double xd = x;
      const double yd = y;
      const int nx = ziVuruv_detail::truncToInt(c * xd - s * yd, x);
      const int ny = ziVuruv_detail::truncToInt(c * yd + s * xd, y);
      x = nx;
      y = ny;
    } else {
      const T nx = c * x - s * y;
      const T ny = c * y + s * x;
      x = nx;
      y = ny;
    }
  }

  // The signed angle from this vector to o.
  double getDiffAngle(const D& o) const {
    const double la = this->getLength();
    const double lb = o.getLength();
    if (!(la > 0.0) || !(lb > 0.0)) return kvMath::NaN();
    const int k = N >= 3 ? 3 : 2;
    double d = 0.0;
    for (int i = 0; i < k; ++i) d += E::dot((*this)[i], o[i]);
    const double c = d / (la * lb);
    if (c >= 1.0) return 0.0;
    if (c <= -1.0) return 3.141592653589793;
    const double alpha = std::acos(c);
    return E::realPart(cross(o)) < 0.0 ? -alpha : alpha;
  }

  // The direction of (x, y).
  double getAngle2D() const {
    if constexpr (std::is_same_v<T, std::complex<double>>) {
      return 0.0;
    } else {
      return std::atan2(static_cast<double>((*this)[1]), static_cast<double>((*this)[0]));
    }
  }

 protected:
  kvFixedVector2() = default;
  kvFixedVector2(const kvFixedVector2&) = default;
  kvFixedVector2& operator=(const kvFixedVector2&) = default;
};

#endif  // ZIVURUV_FOUNDATION_KVFIXEDVECTOR2_H_
