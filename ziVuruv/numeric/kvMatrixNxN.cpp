// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/kvMatrixNxN.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "ziVuruv/numeric/gaussJordan.h"

// Scales every stored element in place; the dimension is untouched, and the returned reference
// allows chaining.
kvMatrixNxN& kvMatrixNxN::operator*=(const double& s) {
  for (double& e : storage_) e *= s;
  return *this;
}

kvMatrixNxN& kvMatrixNxN::operator/=(const double& s) {
  for (double& e : storage_) e /= s;
  return *this;
}

kvMatrixNxN& kvMatrixNxN::operator+=(const kvMatrixNxN& m) {
  // A dimension mismatch is not reported: the left operand is returned as it was, and the tests
  // rely on this.
  if (m.getSize() != getSize()) return *this;
  for (std::size_t k = 0; k < storage_.size(); ++k) storage_[k] += m.storage_[k];
  return *this;
}

kvMatrixNxN& kvMatrixNxN::operator-=(const kvMatrixNxN& m) {
  if (m.getSize() != getSize()) return *this;
  for (std::size_t k = 0; k < storage_.size(); ++k) storage_[k] -= m.storage_[k];
  return *this;
}

kvMatrixNxN kvMatrixNxN::operator+(const kvMatrixNxN& m) const {
  // The copy goes through the same in-place operator, so the dimension-mismatch rule is shared and
  // the result keeps this matrix's dimension.
  kvMatrixNxN r(*this);
  r += m;
  return r;
}

kvMatrixNxN kvMatrixNxN::operator-(const kvMatrixNxN& m) const {
  kvMatrixNxN r(*this);
  r -= m;
  return r;
}

kvMatrixNxN kvMatrixNxN::operator*(const kvMatrixNxN& m) const {
  const std::size_t n = getSize();
  assert(m.getSize() == n && "matrix product of different dimensions");
  // Release builds skip the assert and take this branch, so a mismatch returns an unchanged copy
  // of the left operand.
  if (m.getSize() != n) return *this;
  // The copy only provides an n x n result object: every element is overwritten below. Sums are
  // read from storage_ and m.storage_, so m may be *this.
  kvMatrixNxN r(*this);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      double sum = 0.0;
      // Row-major layout: (i, k) is at i * n + k. Example: for n = 2, (1, 0) is storage_[2].
      for (std::size_t k = 0; k < n; ++k) sum += storage_[i * n + k] * m.storage_[k * n + j];
      r.storage_[i * n + j] = sum;
    }
  }
  return r;
}

void kvMatrixNxN::multWith(const double* x, double* y) const {
  const std::size_t n = getSize();
  for (std::size_t i = 0; i < n; ++i) {
    // y[i] is zeroed before it is accumulated while x is still being read, so x and y must not
    // overlap.
    y[i] = 0.0;
    for (std::size_t j = 0; j < n; ++j) y[i] += storage_[i * n + j] * x[j];
  }
}

bool kvMatrixNxN::invertMatrix() {
  const std::size_t n = getSize();
  // Elimination runs on a copy, so on failure the matrix is left untouched.
  std::vector<double> a(storage_.begin(), storage_.end());
  std::vector<double> b(storage_.size());
  if (!ziVuruv_detail::gaussJordanInverse(a.data(), b.data(), n)) return false;
  // Results are copied back only after success.
  for (std::size_t k = 0; k < b.size(); ++k) storage_[k] = b[k];
  return true;
}

bool kvMatrixNxN::gaussSolveLinear(double* b, double* x) {
  const std::size_t n = getSize();
  // An empty matrix has no solution: the method returns false before writing anything.
  if (n == 0) return false;
  double* a = storage_.data();
  // Row p[i] plays the part of row i; the rows themselves never move.
  std::vector<std::size_t> p(n);
  std::vector<double> s(n);
  for (std::size_t i = 0; i < n; ++i) {
    p[i] = i;
    s[i] = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
      // s[i] is the largest magnitude in row i. fabs(NaN) > s[i] is false, so NaN never raises it.
      // A row of zeros or NaNs keeps s[i] = 0 and is rejected before the matrix changes.
      const double magnitude = std::fabs(a[i * n + j]);
      if (magnitude > s[i]) s[i] = magnitude;
    }
    if (s[i] == 0.0) return false;
  }

  for (std::size_t k = 0; k + 1 < n; ++k) {
    double largest = 0.0;
    std::size_t chosen = k;
    for (std::size_t j = k; j < n; ++j) {
      // The candidate is scaled by its own row's maximum. Example: with {{3, 1e6}, {2, 1}}, row 0
      // scores 3 / 1e6 and row 1 scores 2 / 2 = 1, so row 1 is chosen.
      const double scaled = std::fabs(a[p[j] * n + k] / s[p[j]]);
      // Strict > means a NaN score is never picked, and on a tie the earliest row in permutation
      // order wins.
      if (scaled > largest) {
        largest = scaled;
        chosen = j;
      }
    }
    // No tolerance is used: only a column that is exactly zero (or all NaN) below the diagonal is
    // reported as singular.
    if (largest == 0.0) return false;
    // Only the permutation entries swap. The rows stay in place, so afterwards a[p[i] * n + c] is
    // row i of the permuted system.
    std::swap(p[k], p[chosen]);

    const double* pivotRow = a + p[k] * n;
    for (std::size_t i = k + 1; i < n; ++i) {
      double* row = a + p[i] * n;
      const double f = row[k] / pivotRow[k];
      // The multiplier is stored where the eliminated element was, so the lower factor sits below
      // the permuted diagonal. Example: with pivot row {2, 1}, row {3, 1e6} becomes {1.5, 1e6 -
      // 1.5}.
      row[k] = f;
      for (std::size_t c = k + 1; c < n; ++c) row[c] -= f * pivotRow[c];
    }
  }

  for (std::size_t k = 0; k + 1 < n; ++k) {
    // Forward substitution with the stored multipliers, done in place on b through p. Example:
    // b[0] = 1e6 + 3 - 3 * 1.5.
    for (std::size_t i = k + 1; i < n; ++i) b[p[i]] -= b[p[k]] * a[p[i] * n + k];
  }

  // Elimination stops at k = n - 2, so the last pivot was never tested; it is checked here.
  const double last = a[p[n - 1] * n + n - 1];
  if (last == 0.0) return false;
  x[n - 1] = b[p[n - 1]] / last;
  // i-- > 0 counts i from n - 2 down to 0 without wrapping the unsigned index.
  for (std::size_t i = n - 1; i-- > 0;) {
    const double* row = a + p[i] * n;
    double sum = b[p[i]];
    for (std::size_t c = i + 1; c < n; ++c) sum -= row[c] * x[c];
    if (row[i] == 0.0) return false;
    x[i] = sum / row[i];
  }
  return true;
}

bool kvMatrixNxN::isSymmetric() const {
  const std::size_t n = getSize();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const double upper = storage_[i * n + j];
      const double lower = storage_[j * n + i];
      const double d = upper - lower;
      // Exactly equal entries skip the relative test.
      if (d == 0.0) continue;
      const double size = std::max({1.0, std::fabs(upper), std::fabs(lower)});
      // Written as !(<) so that a NaN difference counts as asymmetric. Example: for 1e8 and 1e8 +
      // 1, d = 1 < 1e-6 * (1e8 + 1), so the pair passes.
      if (!(std::fabs(d) < 1e-6 * size)) return false;
    }
  }
  return true;
}

// The text argument is ignored.
void kvMatrixNxN::debug(char*) const {}
