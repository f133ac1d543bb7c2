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

}  // namespace ziVuruv_detail
