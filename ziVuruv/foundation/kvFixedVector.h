// Copyright 2026 The ziVuruv Authors.
//
// kvFixedVector.h
// -----------------------------------------------------------------------------
//
// `kvFixedVector<T, N, D>`: the root of the fixed-length numeric vectors, N
// elements of T in index order, with every operation that applies to any
// length. D is the final class (`kvVector3`, `kvIndex2`, ...); the operations
// return it. `kvFixedVector2`, `kvFixedVector3` and `kvFixedVector6` add the
// operations on the second, third and fourth to sixth elements.
//
// Element types: double, int and std::complex<double>. Each knows an
// undefined value: NaN for double, 2147483647 for int, NaN + NaN*i for
// complex. A vector is defined (`isDef`) when its element 0 is not undefined;
// the other elements are not looked at. A complex element counts as undefined
// only when both its parts are NaN.
//
// Comparison is exact, never with the global accuracy. In `==` two NaNs are
// equal and a NaN equals no number (for complex elements the rule holds for
// the real and the imaginary part separately). `<`, `>`, `<=` and `>=` look at
// the first index whose elements differ in that sense: there the numbers
// decide, and a NaN counts as smaller than any number; equal vectors are `<=`
// and `>=` but neither `<` nor `>`. Complex elements are ordered by the real
// part, then the imaginary part.
//
// Measures are doubles: `getDot`, `getSquareLength` and the distances are
// summed in double, also for integer vectors, so they do not overflow. For
// complex vectors they are Hermitian: the dot product is the real part of
// sum x_i * conj(o_i) and the square length the sum of |x_i|^2, so that the
// length of a complex vector is real and never NaN for finite elements.
//
// Element-wise arithmetic: `*` and `/` between two vectors are element by
// element, not dot or cross products. `%` is the remainder of the truncating
// division: `%` of int for integer vectors, std::fmod (sign of the dividend)
// for real ones. Complex vectors have no remainder: `%` sets every element to
// 0. Keeping the int arithmetic within the int range, and integer divisors
// other than zero, is the caller's responsibility.
//
// `normalize` leaves a vector of length exactly 0 as it is; an integer vector
// is divided by its length truncated to an integer (nothing when that is 0),
// so (7, -2, 1) becomes (1, 0, 0). `setMin` and `setMax` skip an argument
// whose element 0 is undefined; per element an undefined element of this
// vector takes the argument's value and an undefined element of the argument
// leaves this vector's (complex: per part, with NaN as undefined).
//
// The default constructors of the real and integer vectors leave the
// elements uninitialised; the complex vector starts at all zeros.
// `null()`, `nx()` and `undef()` are constants made on first use.

#ifndef ZIVURUV_FOUNDATION_KVFIXEDVECTOR_H_
#define ZIVURUV_FOUNDATION_KVFIXEDVECTOR_H_

#include <cmath>
#include <complex>
#include <limits>
#include <type_traits>

#include "ziVuruv/numeric/kvMath.h"

namespace ziVuruv_detail {

// a == b, where two NaNs are equal and a NaN equals no number.
inline bool sameReal(double a, double b) {
  return (kvMath::isNaN(a) && kvMath::isNaN(b)) || a == b;
}

// a < b for two reals that differ in the sense of sameReal: a NaN is smaller
// than any number.
inline bool lessReal(double a, double b) {
  if (kvMath::isNaN(a)) return !kvMath::isNaN(b);
  if (kvMath::isNaN(b)) return false;
  return a < b;
}

// The smaller (larger) of the defined values; an undefined a takes b, an
// undefined b leaves a.
inline double lowerReal(double a, double b) {
  if (kvMath::isNaN(b)) return a;
  if (kvMath::isNaN(a)) return b;
  return b < a ? b : a;
}
inline double upperReal(double a, double b) {
  if (kvMath::isNaN(b)) return a;
  if (kvMath::isNaN(a)) return b;
  return b > a ? b : a;
}

// v truncated to an int; beyond the int range it saturates, NaN gives keep.
inline int truncToInt(double v, int keep) {
  if (kvMath::isNaN(v)) return keep;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// What the vectors need to know of their element type.
template <class T>
struct fixedElement;

template <>
struct fixedElement<double> {
  using Wide = double;
  static Wide wide(double a) { return a; }
  static double undef() { return kvMath::NaN(); }
  static bool isUndef(double a) { return kvMath::isNaN(a); }
  static bool same(double a, double b) { return sameReal(a, b); }
  static bool less(double a, double b) { return lessReal(a, b); }
  static double lower(double a, double b) { return lowerReal(a, b); }
  static double upper(double a, double b) { return upperReal(a, b); }
  static double dot(double a, double b) { return a * b; }
  static double square(double a) { return a * a; }
  static double magnitude(double a) { return std::fabs(a); }
  static double squareDiff(double a, double b) { return (a - b) * (a - b); }
  static double remainder(double a, double b) { return std::fmod(a, b); }
  static double realPart(double a) { return a; }
};

template <>
struct fixedElement<int> {
  using Wide = double;
  static Wide wide(int a) { return a; }
  static int undef() { return std::numeric_limits<int>::max(); }
  static bool isUndef(int a) { return a == std::numeric_limits<int>::max(); }
  static bool same(int a, int b) { return a == b; }
  static bool less(int a, int b) { return a < b; }
  static int lower(int a, int b) {
    if (isUndef(b)) return a;
    if (isUndef(a)) return b;
    return b < a ? b : a;
  }
  static int upper(int a, int b) {
    if (isUndef(b)) return a;
    if (isUndef(a)) return b;
    return b > a ? b : a;
  }
  static double dot(int a, int b) { return static_cast<double>(a) * static_cast<double>(b); }
  static double square(int a) { return dot(a, a); }
  static double magnitude(int a) { return std::fabs(static_cast<double>(a)); }
  static double squareDiff(int a, int b) {
    const double d = static_cast<double>(a) - static_cast<double>(b);
    return d * d;
  }
  static int remainder(int a, int b) { return a % b; }
  static double realPart(int a) { return a; }
};

template <>
struct fixedElement<std::complex<double>> {
  using C = std::complex<double>;
  using Wide = C;
  static Wide wide(const C& a) { return a; }
  static C undef() { return C(kvMath::NaN(), kvMath::NaN()); }
  static bool isUndef(const C& a) { return kvMath::isNaN(a.real()) && kvMath::isNaN(a.imag()); }
  static bool same(const C& a, const C& b) {
    return sameReal(a.real(), b.real()) && sameReal(a.imag(), b.imag());
  }
  static bool less(const C& a, const C& b) {
    if (!sameReal(a.real(), b.real())) return lessReal(a.real(), b.real());
    return lessReal(a.imag(), b.imag());
  }
  static C lower(const C& a, const C& b) {
    return C(lowerReal(a.real(), b.real()), lowerReal(a.imag(), b.imag()));
  }
  static C upper(const C& a, const C& b) {
    return C(upperReal(a.real(), b.real()), upperReal(a.imag(), b.imag()));
  }
  static double dot(const C& a, const C& b) { return (a * std::conj(b)).real(); }
  static double square(const C& a) { return std::norm(a); }
  static double magnitude(const C& a) { return std::abs(a); }
  static double squareDiff(const C& a, const C& b) { return std::norm(a - b); }
  static C remainder(const C&, const C&) { return C(0.0, 0.0); }
  static double realPart(const C& a) { return a.real(); }
};

}  // namespace ziVuruv_detail

template <class T, int N, class D>
class kvFixedVector {
  static_assert(N > 0, "a fixed vector has at least one element");
  using E = ziVuruv_detail::fixedElement<T>;

 public:
  using value_type = T;
  static constexpr int dimension = N;

  T& operator[](int i) { return e_[i]; }
  const T& operator[](int i) const { return e_[i]; }

  const T& x() const { return e_[0]; }
  void setX(const T& v) { e_[0] = v; }

  D& derived() { return static_cast<D&>(*this); }
  const D& derived() const { return static_cast<const D&>(*this); }

  // Every element becomes v.
  D& operator=(const T& v) {
    for (int i = 0; i < N; ++i) e_[i] = v;
    return derived();
  }

  D& operator+=(const D& o) {
    return apply(o, [](T& a, const T& b) { a += b; });
  }
  D& operator-=(const D& o) {
    return apply(o, [](T& a, const T& b) { a -= b; });
  }
  D& operator*=(const D& o) {
    return apply(o, [](T& a, const T& b) { a *= b; });
  }
  D& operator/=(const D& o) {
    return apply(o, [](T& a, const T& b) { a /= b; });
  }
  D& operator%=(const D& o) {
    return apply(o, [](T& a, const T& b) { a = E::remainder(a, b); });
  }
  D& operator+=(const T& v) {
    return applyScalar(v, [](T& a, const T& b) { a += b; });
  }
  D& operator-=(const T& v) {
    return applyScalar(v, [](T& a, const T& b) { a -= b; });
  }
  D& operator*=(const T& v) {
    return applyScalar(v, [](T& a, const T& b) { a *= b; });
  }
  D& operator/=(const T& v) {
    return applyScalar(v, [](T& a, const T& b) { a /= b; });
  }
  D& operator%=(const T& v) {
    return applyScalar(v, [](T& a, const T& b) { a = E::remainder(a, b); });
  }

  D operator+(const D& o) const { return D(derived()) += o; }
  D operator-(const D& o) const { return D(derived()) -= o; }
  D operator*(const D& o) const { return D(derived()) *= o; }
  D operator/(const D& o) const { return D(derived()) /= o; }
  D operator%(const D& o) const { return D(derived()) %= o; }
  D operator+(const T& v) const { return D(derived()) += v; }
  D operator-(const T& v) const { return D(derived()) -= v; }
  D operator*(const T& v) const { return D(derived()) *= v; }
  D operator/(const T& v) const { return D(derived()) /= v; }
  D operator%(const T& v) const { return D(derived()) %= v; }

  // A negated copy.
  D operator-() const {
    D r(derived());
    for (int i = 0; i < N; ++i) r[i] = -e_[i];
    return r;
  }

  // Every element pair the same (two NaNs are the same).
  friend bool operator==(const D& a, const D& b) {
    for (int i = 0; i < N; ++i) {
      if (!E::same(a[i], b[i])) return false;
    }
    return true;
  }
  friend bool operator!=(const D& a, const D& b) { return !(a == b); }
  // Decided at the first index whose elements differ.
  friend bool operator<(const D& a, const D& b) {
    for (int i = 0; i < N; ++i) {
      if (!E::same(a[i], b[i])) return E::less(a[i], b[i]);
    }
    return false;
  }
  friend bool operator>(const D& a, const D& b) { return b < a; }
  friend bool operator<=(const D& a, const D& b) { return !(b < a); }
  friend bool operator>=(const D& a, const D& b) { return !(a < b); }

  // Element 0 is not the undefined value.
  bool isDef() const { return !E::isUndef(e_[0]); }
  // Every element exactly 0.
  bool isNull() const {
    for (int i = 0; i < N; ++i) {
      if (!(e_[i] == T(0))) return false;
    }
    return true;
  }

  // The sum of the elements.
  T getSum() const {
    T s = T(0);
    for (int i = 0; i < N; ++i) s += e_[i];
    return s;
  }
  double getDot(const D& o) const {
    double s = 0.0;
    for (int i = 0; i < N; ++i) s += E::dot(e_[i], o[i]);
    return s;
  }
  double getSquareLength() const {
    double s = 0.0;
    for (int i = 0; i < N; ++i) s += E::square(e_[i]);
    return s;
  }
  double getLength() const { return std::sqrt(getSquareLength()); }
  double getSquareDistance(const D& o) const {
    double s = 0.0;
    for (int i = 0; i < N; ++i) s += E::squareDiff(e_[i], o[i]);
    return s;
  }
  double getDistance(const D& o) const { return std::sqrt(getSquareDistance(o)); }

  // The index of the element of largest absolute value, the lowest on ties;
  // NaN elements are passed over (0 when all are NaN).
  int getMaxDim() const {
    int best = 0;
    double largest = -1.0;
    for (int i = 0; i < N; ++i) {
      const double m = E::magnitude(e_[i]);
      if (m > largest) {
        largest = m;
        best = i;
      }
    }
    return best;
  }
  int getNoDim() const { return N; }

  // Scales to unit length; a vector of length exactly 0 stays as it is.
  void normalize() {
    const double len = getLength();
    if (len == 0.0) return;
    if constexpr (std::is_same_v<T, int>) {
      // Integer vectors divide by the truncated length; in double, since the
      // length of an int vector may exceed the int range. The quotient of two
      // integers below 2^32 truncates exactly as int division would.
      const double whole = std::trunc(len);
      if (whole == 0.0) return;
      for (int i = 0; i < N; ++i) e_[i] = static_cast<int>(static_cast<double>(e_[i]) / whole);
    } else {
      for (int i = 0; i < N; ++i) e_[i] /= len;
    }
  }

  // Per element the smaller (larger) of this and o; see the header comment
  // for undefined elements.
  void setMin(const D& o) {
    if (E::isUndef(o[0])) return;
    for (int i = 0; i < N; ++i) e_[i] = E::lower(e_[i], o[i]);
  }
  void setMax(const D& o) {
    if (E::isUndef(o[0])) return;
    for (int i = 0; i < N; ++i) e_[i] = E::upper(e_[i], o[i]);
  }

  // All elements 0.
  static const D& null() {
    static const D v(T(0));
    return v;
  }
  // The unit vector along element 0.
  static const D& nx() {
    static const D v(axis(0));
    return v;
  }
  // All elements undefined.
  static const D& undef() {
    static const D v(E::undef());
    return v;
  }
  // The unit vector along element i; all zeros for an i out of range.
  static D axis(int i) {
    D v(T(0));
    if (i >= 0 && i < N) v[i] = T(1);
    return v;
  }

 protected:
  kvFixedVector() = default;
  kvFixedVector(const kvFixedVector&) = default;
  kvFixedVector& operator=(const kvFixedVector&) = default;

 private:
  template <class F>
  D& apply(const D& o, F f) {
    for (int i = 0; i < N; ++i) f(e_[i], o[i]);
    return derived();
  }
  template <class F>
  D& applyScalar(const T& v, F f) {
    for (int i = 0; i < N; ++i) f(e_[i], v);
    return derived();
  }

  T e_[N];
};

#endif  // ZIVURUV_FOUNDATION_KVFIXEDVECTOR_H_
