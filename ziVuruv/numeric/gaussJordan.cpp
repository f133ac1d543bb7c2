// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/gaussJordan.h"

#include <cmath>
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

// One row of four: columns 0-1 and 2-3.
struct Row {
  Lanes lo, hi;
  double at(int j) const { return j < 2 ? lo[j] : hi[j - 2]; }
};

// Step K of the elimination on rows a (of the matrix) and b (of the
// inverse); false for an exactly zero pivot.
template <int K>
inline bool step(Row (&a)[4], Row (&b)[4]) {
  int chosen = K;
  double largest = -std::numeric_limits<double>::max();
#pragma GCC unroll 4
  for (int r = K; r < 4; ++r) {
    const double magnitude = std::fabs(a[r].at(K));
    const bool take = magnitude > largest && magnitude != 0.0;
    largest = take ? magnitude : largest;
    chosen = take ? r : chosen;
  }
  // With no candidate the choice stays at row K, whose element is then 0 or
  // NaN; only 0 stops.
  if (!(largest > -std::numeric_limits<double>::max()) && a[K].at(K) == 0.0) return false;
#pragma GCC unroll 4
  for (int r = K + 1; r < 4; ++r) {
    if (r == chosen) {
      std::swap(a[K], a[r]);
      std::swap(b[K], b[r]);
    }
  }
  const double pivot = a[K].at(K);
  const Lanes p = {pivot, pivot};
  if constexpr (K == 0) a[K].lo /= p;  // only column 1 of it is read
  if constexpr (K < 3) a[K].hi /= p;
  b[K].lo /= p;
  b[K].hi /= p;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    if (i == K) continue;
    const double f = a[i].at(K);
    const Lanes fv = {f, f};
    if constexpr (K == 0) a[i].lo -= fv * a[K].lo;
    if constexpr (K < 3) a[i].hi -= fv * a[K].hi;
    b[i].lo -= fv * b[K].lo;
    b[i].hi -= fv * b[K].hi;
  }
  return true;
}

}  // namespace

bool gaussJordanInverse4(const double (&m)[4][4], double (&inverse)[4][4]) {
  Row a[4];
  Row b[4];
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    a[i].lo = Lanes{m[i][0], m[i][1]};
    a[i].hi = Lanes{m[i][2], m[i][3]};
    b[i].lo = Lanes{i == 0 ? 1.0 : 0.0, i == 1 ? 1.0 : 0.0};
    b[i].hi = Lanes{i == 2 ? 1.0 : 0.0, i == 3 ? 1.0 : 0.0};
  }
  if (!step<0>(a, b) || !step<1>(a, b) || !step<2>(a, b) || !step<3>(a, b)) return false;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) inverse[i][j] = b[i].at(j);
  }
  return true;
}

}  // namespace ziVuruv_detail
