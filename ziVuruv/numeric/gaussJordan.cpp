// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/gaussJordan.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace ziVuruv_detail {

bool gaussJordanInverse(double* a, double* inverse, std::size_t n) {
  double* b = inverse;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) b[i * n + j] = i == j ? 1.0 : 0.0;
  }
  for (std::size_t k = 0; k < n; ++k) {
    // The first row of largest magnitude wins; zeros and NaNs are never
    // chosen, and with no candidate the choice stays at row k.
    std::size_t chosen = k;
    double largest = -std::numeric_limits<double>::max();
    for (std::size_t r = k; r < n; ++r) {
      const double magnitude = std::fabs(a[r * n + k]);
      if (magnitude > largest && magnitude != 0.0) {
        largest = magnitude;
        chosen = r;
      }
    }
    if (a[chosen * n + k] == 0.0) return false;

    double* ak = a + k * n;
    double* bk = b + k * n;
    if (chosen != k) {
      double* ac = a + chosen * n;
      double* bc = b + chosen * n;
      for (std::size_t j = 0; j < n; ++j) {
        std::swap(ak[j], ac[j]);
        std::swap(bk[j], bc[j]);
      }
    }

    const double pivot = ak[k];
    for (std::size_t j = 0; j < n; ++j) {
      ak[j] /= pivot;
      bk[j] /= pivot;
    }

    for (std::size_t i = 0; i < n; ++i) {
      if (i == k) continue;
      double* ai = a + i * n;
      double* bi = b + i * n;
      const double f = ai[k];
      for (std::size_t j = 0; j < n; ++j) {
        ai[j] -= f * ak[j];
        bi[j] -= f * bk[j];
      }
    }
  }
  return true;
}

namespace {

typedef double Lanes __attribute__((vector_size(16)));

// One row of the matrix (columns 0-1 and 2-3) beside the same row of the
// inverse being built.
struct Row {
  Lanes a01, a23, b01, b23;
};

template <int J>
inline double column(const Row& r) {
  if constexpr (J < 2) {
    return r.a01[J];
  } else {
    return r.a23[J - 2];
  }
}

// The magnitude of a pivot candidate, or -1 for a zero or NaN, which is never
// chosen.
inline double weight(double x) {
  const double m = std::fabs(x);
  return m > 0.0 ? m : -1.0;
}

// The first of rows K..3 with the largest weight in column K (K itself when
// none has a positive weight). Ties go to the earlier row in each pairing,
// so the pairings give the same row as a scan from the top.
template <int K>
inline int pivotRow(const Row (&r)[4]) {
  if constexpr (K == 3) {
    return 3;
  } else if constexpr (K == 2) {
    return weight(column<2>(r[3])) > weight(column<2>(r[2])) ? 3 : 2;
  } else if constexpr (K == 1) {
    const double w1 = weight(column<1>(r[1]));
    const double w2 = weight(column<1>(r[2]));
    const double w3 = weight(column<1>(r[3]));
    const bool two = w2 > w1;
    return w3 > (two ? w2 : w1) ? 3 : (two ? 2 : 1);
  } else {
    const double w0 = weight(column<0>(r[0]));
    const double w1 = weight(column<0>(r[1]));
    const double w2 = weight(column<0>(r[2]));
    const double w3 = weight(column<0>(r[3]));
    const bool one = w1 > w0;
    const bool three = w3 > w2;
    return (three ? w3 : w2) > (one ? w1 : w0) ? (three ? 3 : 2) : (one ? 1 : 0);
  }
}

// Step K of the elimination; false for an exactly zero pivot.
template <int K>
inline bool step(Row (&r)[4]) {
  const int chosen = pivotRow<K>(r);
#pragma GCC unroll 4
  for (int i = K + 1; i < 4; ++i) {
    if (i == chosen) std::swap(r[K], r[i]);
  }
  // With no candidate the choice stayed at row K, whose element is then 0
  // or NaN; only 0 stops.
  const double pivot = column<K>(r[K]);
  if (pivot == 0.0) return false;
  const Lanes p = {pivot, pivot};
  // Columns at or left of K are never read again and are not divided.
  if constexpr (K == 0) r[K].a01 /= p;
  if constexpr (K < 3) r[K].a23 /= p;
  r[K].b01 /= p;
  r[K].b23 /= p;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    if (i == K) continue;
    const double f = column<K>(r[i]);
    const Lanes fv = {f, f};
    if constexpr (K == 0) r[i].a01 -= fv * r[K].a01;
    if constexpr (K < 3) r[i].a23 -= fv * r[K].a23;
    r[i].b01 -= fv * r[K].b01;
    r[i].b23 -= fv * r[K].b23;
  }
  return true;
}

inline Lanes load(const double* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void store(double* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

inline Lanes low(Lanes x, Lanes y) { return __builtin_shufflevector(x, y, 0, 2); }
inline Lanes high(Lanes x, Lanes y) { return __builtin_shufflevector(x, y, 1, 3); }

}  // namespace

bool gaussJordanInverse4(double (&m)[4][4]) {
  // m[j] is column j; the rows are gathered from pairs of columns.
  Row r[4];
  for (int half = 0; half < 2; ++half) {
    const Lanes c0 = load(&m[0][2 * half]), c1 = load(&m[1][2 * half]);
    const Lanes c2 = load(&m[2][2 * half]), c3 = load(&m[3][2 * half]);
    r[2 * half].a01 = low(c0, c1);
    r[2 * half].a23 = low(c2, c3);
    r[2 * half + 1].a01 = high(c0, c1);
    r[2 * half + 1].a23 = high(c2, c3);
  }
  r[0].b01 = Lanes{1.0, 0.0};
  r[0].b23 = Lanes{0.0, 0.0};
  r[1].b01 = Lanes{0.0, 1.0};
  r[1].b23 = Lanes{0.0, 0.0};
  r[2].b01 = Lanes{0.0, 0.0};
  r[2].b23 = Lanes{1.0, 0.0};
  r[3].b01 = Lanes{0.0, 0.0};
  r[3].b23 = Lanes{0.0, 1.0};
  if (!step<0>(r) || !step<1>(r) || !step<2>(r) || !step<3>(r)) return false;
  for (int half = 0; half < 2; ++half) {
    const Row& x = r[2 * half];
    const Row& y = r[2 * half + 1];
    store(&m[0][2 * half], low(x.b01, y.b01));
    store(&m[1][2 * half], high(x.b01, y.b01));
    store(&m[2][2 * half], low(x.b23, y.b23));
    store(&m[3][2 * half], high(x.b23, y.b23));
  }
  return true;
}

}  // namespace ziVuruv_detail
