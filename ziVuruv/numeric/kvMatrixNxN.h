// Copyright 2026 The ziVuruv Authors.
//
// kvMatrixNxN.h
// -----------------------------------------------------------------------------
//
// `kvMatrixNxN`: the library's square matrix of doubles, of a dimension n
// chosen at run time, stored row by row in a `pVector<double>` (see
// kvMatrixTNxN.h). It adds in-place arithmetic, the matrix and matrix-vector
// products, inversion and the solution of a linear system. It is a registered
// persistent type with no virtual operations.
//
// Inversion is Gauss-Jordan elimination with partial pivoting by row exchange;
// a linear solve is an LU factorisation with scaled partial pivoting kept in a
// row permutation, then forward and back substitution. Neither uses a
// tolerance: only a pivot (or a row scale) that is exactly 0.0 counts as
// singular. NaN entries are never chosen as pivots; when a NaN reaches a pivot
// position it spreads through the result instead of being reported.
//
// Degenerate outcomes:
//   * `invertMatrix` on a singular matrix returns false and leaves the matrix
//     untouched; on the empty matrix it returns true.
//   * `gaussSolveLinear` overwrites the matrix by its factors and b by
//     intermediate values; on a singular matrix it returns false with the
//     matrix partly factorised (before any change when a whole row is zero).
//     The empty matrix has no solution to give: false, nothing written.
//   * `+=`, `-=`, `+` and `-` with a matrix of another dimension leave the left
//     operand (or its copy) unchanged.
//   * `*` with a matrix of another dimension is a caller error: debug builds
//     assert, release builds return an unchanged copy of the left operand.
//   * Dividing by zero is not tested: the elements become infinite or NaN.

#ifndef ZIVURUV_NUMERIC_KVMATRIXNXN_H_
#define ZIVURUV_NUMERIC_KVMATRIXNXN_H_

#include <cstddef>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/numeric/kvMatrixTNxN.h"
#include "ziVuruv/numeric/pVector.h"

class ZIVURUV_API kvMatrixNxN : public kvMatrixTNxN<double, pVector<double>> {
 public:
  using base_type = kvMatrixTNxN<double, pVector<double>>;

  // The empty matrix.
  kvMatrixNxN() = default;
  // The n x n zero matrix; a negative n gives the empty matrix.
  explicit kvMatrixNxN(int n) : base_type(n > 0 ? static_cast<std::size_t>(n) : 0) {}
  kvMatrixNxN(const kvMatrixNxN& o) = default;
  // Takes the other's dimension and elements.
  kvMatrixNxN& operator=(const kvMatrixNxN& o) {
    base_type::operator=(o);
    return *this;
  }
  ~kvMatrixNxN() = default;

  // Every element times s.
  kvMatrixNxN& operator*=(const double& s);
  // Every element divided by s (s = 0 is not tested).
  kvMatrixNxN& operator/=(const double& s);
  // Element-wise sum; unchanged when the dimensions differ.
  kvMatrixNxN& operator+=(const kvMatrixNxN& m);
  // Element-wise difference; unchanged when the dimensions differ.
  kvMatrixNxN& operator-=(const kvMatrixNxN& m);
  // A copy with m added; an unchanged copy when the dimensions differ.
  kvMatrixNxN operator+(const kvMatrixNxN& m) const;
  // A copy with m subtracted; an unchanged copy when the dimensions differ.
  kvMatrixNxN operator-(const kvMatrixNxN& m) const;
  // The product this * m; m must have this matrix's dimension.
  kvMatrixNxN operator*(const kvMatrixNxN& m) const;

  // y = this * x for caller arrays of n doubles that do not overlap.
  void multWith(const double* x, double* y) const;

  // Replaces the matrix by its inverse; false, and the matrix untouched, when
  // an exactly zero pivot shows it singular.
  bool invertMatrix();

  // Solves this * x = b; the matrix is overwritten by its factors and b by
  // intermediate values. False for a singular (or empty) matrix.
  bool gaussSolveLinear(double* b, double* x);

  // Whether every element above the diagonal matches its mirror: equal, or
  // differing by less than 1e-6 times the larger of 1 and the two magnitudes.
  bool isSymmetric() const;

  // Does nothing.
  void debug(char* text) const;
};

#endif  // ZIVURUV_NUMERIC_KVMATRIXNXN_H_
