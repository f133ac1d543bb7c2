// Copyright 2026 The ziVuruv Authors.
//
// kvWindow.h
// -----------------------------------------------------------------------------
//
// `kvWindow<T, V, W>`: the root of the windows, axis-aligned ranges given by
// two corner vectors min and max of type V (a fixed vector of T, see
// kvFixedVector.h), with every operation on any length. W is the final class
// (`kvWindow3`, `kvWindex2`, ...); `kvTWindow2` and `kvTWindow3` add the
// operations on y and z.
//
// Undefined window: element 0 of min is the undefined value of the vectors
// (NaN for real windows, 2147483647 for integer ones). `undef()` has every
// element of both corners undefined; `encloseWithDefTest` turns an undefined
// window into the first point or window it encloses. Plain `enclose` works
// element by element with the rule of `setMin`/`setMax`: an undefined element
// of the window takes the point's value, an undefined element of the point
// leaves the window's, and a point whose element 0 is undefined is skipped.
//
// No invariant min <= max is kept: the setters and the arithmetic may break
// it, and the two-corner constructor is the one that sorts. Comparison is
// exact, as for the vectors (NaN equals NaN in `==`; `isEqual` of the final
// real windows is false as soon as an element is NaN). `intersect` is
// inclusive: a point on the boundary and windows sharing only a face
// intersect.
//
// Integer windows: extents, centres and growth are computed in double;
// `grow`, `growFrac` and `getCenter` truncate the new corners toward zero,
// saturating at the int range. The arithmetic with vectors and windows is
// that of int.
//
// The default constructors leave min and max uninitialised.

#ifndef ZIVURUV_FOUNDATION_KVWINDOW_H_
#define ZIVURUV_FOUNDATION_KVWINDOW_H_

#include <type_traits>

#include "ziVuruv/foundation/kvFixedVector.h"

namespace ziVuruv_detail {

// v as an element of a window of T; integers truncate and saturate, keep
// stays for NaN.
template <class T>
T windowElement(double v, const T& keep) {
  if constexpr (std::is_same_v<T, int>) {
    return truncToInt(v, keep);
  } else {
    return v;
  }
}

}  // namespace ziVuruv_detail

template <class T, class V, class W>
class kvWindow {
 protected:
  static constexpr int N = V::dimension;

  static double asDouble(const T& v) { return static_cast<double>(v); }
  // Element i of c moved by d (in double).
  static void shift(V& c, int i, double d) {
    c[i] = ziVuruv_detail::windowElement<T>(asDouble(c[i]) + d, c[i]);
  }

 public:
  V& getMin() { return min_; }
  const V& getMin() const { return min_; }
  V& getMax() { return max_; }
  const V& getMax() const { return max_; }
  void setMin(const V& v) { min_ = v; }
  void setMax(const V& v) { max_ = v; }
  // Overwrites both corners; nothing is sorted.
  void setMinMax(const V& a, const V& b) {
    min_ = a;
    max_ = b;
  }

  T& getXMin() { return min_[0]; }
  const T& getXMin() const { return min_[0]; }
  T& getXMax() { return max_[0]; }
  const T& getXMax() const { return max_[0]; }
  void setXMin(const T& v) { min_[0] = v; }
  void setXMax(const T& v) { max_[0] = v; }
  double getDx() const { return asDouble(max_[0]) - asDouble(min_[0]); }
  double getXCenter() const { return (asDouble(min_[0]) + asDouble(max_[0])) * 0.5; }

  // max - min.
  V getDelta() const { return max_ - min_; }
  // (min + max) / 2, element by element.
  V getCenter() const {
    V c(min_);
    for (int i = 0; i < N; ++i) {
      c[i] = ziVuruv_detail::windowElement<T>((asDouble(min_[i]) + asDouble(max_[i])) * 0.5, c[i]);
    }
    return c;
  }

  // Corner k: element 0 from max when k % 2 is 1, element 1 when k % 4 >= 2,
  // element 2 when k % 8 >= 4, else from min; k = 0..7 lists the corners.
  V operator[](int k) const {
    V c(min_);
    if (k % 2 == 1) c[0] = max_[0];
    if constexpr (N >= 2) {
      if (k % 4 >= 2) c[1] = max_[1];
    }
    if constexpr (N >= 3) {
      if (k % 8 >= 4) c[2] = max_[2];
    }
    return c;
  }

  // Moves both corners by v.
  void translate(const V& v) { *this += v; }
  W& operator+=(const V& v) {
    return both(v, [](V& a, const V& b) { a += b; });
  }
  W& operator-=(const V& v) {
    return both(v, [](V& a, const V& b) { a -= b; });
  }
  // Scales the window about the origin, element by element.
  W& operator*=(const V& v) {
    return both(v, [](V& a, const V& b) { a *= b; });
  }
  W& operator/=(const V& v) {
    return both(v, [](V& a, const V& b) { a /= b; });
  }
  W& operator%=(const V& v) {
    return both(v, [](V& a, const V& b) { a %= b; });
  }
  W& operator+=(const W& o) {
    return pairwise(o, [](V& a, const V& b) { a += b; });
  }
  W& operator-=(const W& o) {
    return pairwise(o, [](V& a, const V& b) { a -= b; });
  }
  W& operator*=(const W& o) {
    return pairwise(o, [](V& a, const V& b) { a *= b; });
  }
  W& operator/=(const W& o) {
    return pairwise(o, [](V& a, const V& b) { a /= b; });
  }
  W& operator%=(const W& o) {
    return pairwise(o, [](V& a, const V& b) { a %= b; });
  }

  W operator+(const V& v) const { return W(derived()) += v; }
  W operator-(const V& v) const { return W(derived()) -= v; }
  W operator*(const V& v) const { return W(derived()) *= v; }
  W operator/(const V& v) const { return W(derived()) /= v; }
  W operator%(const V& v) const { return W(derived()) %= v; }
  W operator+(const W& o) const { return W(derived()) += o; }
  W operator-(const W& o) const { return W(derived()) -= o; }
  W operator*(const W& o) const { return W(derived()) *= o; }
  W operator/(const W& o) const { return W(derived()) /= o; }
  W operator%(const W& o) const { return W(derived()) %= o; }

  // min[i] <= p[i] <= max[i] for every i.
  bool intersect(const V& p) const {
    for (int i = 0; i < N; ++i) {
      if (!(min_[i] <= p[i] && p[i] <= max_[i])) return false;
    }
    return true;
  }
  // The windows share at least one point (touching counts).
  bool intersect(const W& o) const {
    for (int i = 0; i < N; ++i) {
      if (!(o.min_[i] <= max_[i] && min_[i] <= o.max_[i])) return false;
    }
    return true;
  }

  // Every extent grows by d, half on each side.
  void grow(const double& d) {
    for (int i = 0; i < N; ++i) growAxis(i, d);
  }
  void growX(const double& d) { growAxis(0, d); }
  // Every extent is multiplied by 1 + f[i], about the centre.
  void growFrac(const V& f) {
    for (int i = 0; i < N; ++i) {
      const double h = (asDouble(max_[i]) - asDouble(min_[i])) * asDouble(f[i]) * 0.5;
      shift(min_, i, -h);
      shift(max_, i, h);
    }
  }

  // Grows the window to take p; a p whose element 0 is undefined is skipped.
  void enclose(const V& p) {
    min_.setMin(p);
    max_.setMax(p);
  }
  void enclose(const W& o) {
    enclose(o.min_);
    enclose(o.max_);
  }
  // As enclose, but an undefined window becomes the point window (p, p).
  void encloseWithDefTest(const V& p) {
    if (!p.isDef()) return;
    if (!isDef()) {
      min_ = p;
      max_ = p;
      return;
    }
    enclose(p);
  }
  // As enclose, but an undefined window becomes o.
  void encloseWithDefTest(const W& o) {
    if (!o.isDef()) return;
    if (!isDef()) {
      min_ = o.min_;
      max_ = o.max_;
      return;
    }
    enclose(o);
  }

  // Element 0 of min is not the undefined value.
  bool isDef() const { return min_.isDef(); }

  friend bool operator==(const W& a, const W& b) { return a.min_ == b.min_ && a.max_ == b.max_; }
  friend bool operator!=(const W& a, const W& b) { return !(a == b); }
  // By min, then by max, in the order of the vectors.
  friend bool operator<(const W& a, const W& b) {
    if (a.min_ != b.min_) return a.min_ < b.min_;
    return a.max_ < b.max_;
  }

  W& derived() { return static_cast<W&>(*this); }
  const W& derived() const { return static_cast<const W&>(*this); }

  // Both corners undefined.
  static const W& undef() {
    static const W w(V::undef());
    return w;
  }

 protected:
  kvWindow() = default;
  kvWindow(const kvWindow&) = default;
  kvWindow& operator=(const kvWindow&) = default;

  // Extent i grows by d.
  void growAxis(int i, double d) {
    shift(min_, i, -d / 2);
    shift(max_, i, d / 2);
  }

  V min_;
  V max_;

 private:
  template <class F>
  W& both(const V& v, F f) {
    f(min_, v);
    f(max_, v);
    return derived();
  }
  template <class F>
  W& pairwise(const W& o, F f) {
    f(min_, o.min_);
    f(max_, o.max_);
    return derived();
  }
};

#endif  // ZIVURUV_FOUNDATION_KVWINDOW_H_
