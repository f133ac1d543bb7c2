// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/gaussJordan.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "ziVuruv/foundation/wideLanes.h"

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

#if ZIVURUV_WIDE_LANES

// The same steps on rows of four lanes, for processors with 256-bit
// vectors. Besides its row, each row keeps its element of the pivot column
// spread over four lanes, and the next column's elements are computed in
// spread form too, by the very operations that give those elements of the
// rows: the next pivot is then at hand in every lane, and no lane shuffle
// waits on the chain of divisions.
// Fused multiply-add is not enabled, so every product is rounded on its own
// as in the scalar elimination.

typedef double Quad __attribute__((vector_size(32)));

struct WideRow {
  Quad a, b;  // the row of the matrix and of the inverse
  Quad c;     // its element in the pivot column, spread
  Quad n;     // its element in column 1, spread (read in the first step only)
};

template <int J>
ZIVURUV_WIDE inline Quad spread(Quad v) {
  return __builtin_shufflevector(v, v, J, J, J, J);
}

template <int K>
ZIVURUV_WIDE inline int widePivotRow(const WideRow (&r)[4]) {
  if constexpr (K == 3) {
    return 3;
  } else if constexpr (K == 2) {
    return weight(r[3].c[0]) > weight(r[2].c[0]) ? 3 : 2;
  } else if constexpr (K == 1) {
    const double w1 = weight(r[1].c[0]);
    const double w2 = weight(r[2].c[0]);
    const double w3 = weight(r[3].c[0]);
    const bool two = w2 > w1;
    return w3 > (two ? w2 : w1) ? 3 : (two ? 2 : 1);
  } else {
    const double w0 = weight(r[0].c[0]);
    const double w1 = weight(r[1].c[0]);
    const double w2 = weight(r[2].c[0]);
    const double w3 = weight(r[3].c[0]);
    const bool one = w1 > w0;
    const bool three = w3 > w2;
    return (three ? w3 : w2) > (one ? w1 : w0) ? (three ? 3 : 2) : (one ? 1 : 0);
  }
}

// Row i's element in column K + 1, spread.
template <int K>
ZIVURUV_WIDE inline Quad nextColumn(const WideRow& row) {
  if constexpr (K == 0) {
    return row.n;
  } else {
    return spread<K + 1>(row.a);
  }
}

template <int K>
ZIVURUV_WIDE inline bool wideStep(WideRow (&r)[4]) {
  const int chosen = widePivotRow<K>(r);
#pragma GCC unroll 4
  for (int i = K + 1; i < 4; ++i) {
    if (i == chosen) std::swap(r[K], r[i]);
  }
  const Quad p = r[K].c;
  if (p[0] == 0.0) return false;
  if constexpr (K == 3) {
    r[K].b /= p;
#pragma GCC unroll 4
    for (int i = 0; i < 3; ++i) r[i].b -= r[i].c * r[K].b;
  } else {
    // The pivot row's element in the next column first: the next pivot
    // waits on it.
    const Quad q = nextColumn<K>(r[K]) / p;
    // After step 2 only the spread column is read again.
    if constexpr (K < 2) r[K].a /= p;
    r[K].b /= p;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
      if (i == K) continue;
      const Quad f = r[i].c;
      r[i].c = nextColumn<K>(r[i]) - f * q;
      if constexpr (K < 2) r[i].a -= f * r[K].a;
      r[i].b -= f * r[K].b;
    }
    r[K].c = q;
  }
  return true;
}

// Two-lane halves of columns are read and written, as wide as the stores
// that usually wrote them, so that a read soon after a write is served from
// the store.
ZIVURUV_WIDE inline Quad halves(const double* lo, const double* hi) {
  Lanes l, h;
  std::memcpy(&l, lo, sizeof l);
  std::memcpy(&h, hi, sizeof h);
  return __builtin_shufflevector(l, h, 0, 1, 2, 3);
}

ZIVURUV_WIDE inline void storeHalves(double* lo, double* hi, Quad v) {
  const Lanes l = __builtin_shufflevector(v, v, 0, 1);
  const Lanes h = __builtin_shufflevector(v, v, 2, 3);
  std::memcpy(lo, &l, sizeof l);
  std::memcpy(hi, &h, sizeof h);
}

ZIVURUV_WIDE bool wideInverse4(double (&m)[4][4]) {
  WideRow r[4];
#pragma GCC unroll 2
  for (int h = 0; h < 2; ++h) {
    // Rows 2h and 2h + 1 of columns 0 and 2, and of columns 1 and 3.
    const Quad even = halves(&m[0][2 * h], &m[2][2 * h]);
    const Quad odd = halves(&m[1][2 * h], &m[3][2 * h]);
    r[2 * h].a = __builtin_shufflevector(even, odd, 0, 4, 2, 6);
    r[2 * h + 1].a = __builtin_shufflevector(even, odd, 1, 5, 3, 7);
  }
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    r[i].b = Quad{i == 0 ? 1.0 : 0.0, i == 1 ? 1.0 : 0.0, i == 2 ? 1.0 : 0.0, i == 3 ? 1.0 : 0.0};
    // Spread straight from memory, so that the first division need not
    // wait for the rows to be gathered.
    r[i].c = Quad{m[0][i], m[0][i], m[0][i], m[0][i]};
    r[i].n = Quad{m[1][i], m[1][i], m[1][i], m[1][i]};
  }
  if (!wideStep<0>(r) || !wideStep<1>(r) || !wideStep<2>(r) || !wideStep<3>(r)) return false;
  // The rows of the inverse become its columns.
#pragma GCC unroll 2
  for (int h = 0; h < 2; ++h) {
    const Quad x = r[2 * h].b, y = r[2 * h + 1].b;
    storeHalves(&m[0][2 * h], &m[2][2 * h], __builtin_shufflevector(x, y, 0, 4, 2, 6));
    storeHalves(&m[1][2 * h], &m[3][2 * h], __builtin_shufflevector(x, y, 1, 5, 3, 7));
  }
  return true;
}

#else

bool wideInverse4(double (&)[4][4]) { return false; }

#endif

}  // namespace

bool gaussJordanInverse4(double (&m)[4][4]) {
  return hasWideLanes() ? wideInverse4(m) : gaussJordanInverse4Portable(m);
}

bool gaussJordanInverse4Wide(double (&m)[4][4]) { return hasWideLanes() && wideInverse4(m); }

bool gaussJordanInverse4Portable(double (&m)[4][4]) {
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
