// Copyright 2026 The ziVuruv Authors.
//
// matrix2d.h
// -----------------------------------------------------------------------------
//
// `matrix2d<R, C, T>`: a fixed R x C matrix of T held by value and stored
// column by column: element (r, c) is at position r + R * c of the stored
// sequence. A new matrix is all zeros. Indices outside the matrix are a caller
// error (asserted in debug builds). It holds the 4 x 4 matrix of `trans3d` and
// the 3 x 3 axis matrix of `locsys3d`.

#ifndef ZIVURUV_TRANSFORM_MATRIX2D_H_
#define ZIVURUV_TRANSFORM_MATRIX2D_H_

#include <cassert>

template <int R, int C, class T>
class matrix2d {
  static_assert(R > 0 && C > 0, "a matrix has at least one row and one column");

 public:
  using columns_type = T[C][R];

  // All zeros.
  matrix2d() { fill(T(0)); }
  // Every element v.
  explicit matrix2d(const T& v) { fill(v); }

  // Every element becomes v.
  void fill(const T& v) {
    for (int c = 0; c < C; ++c) {
      for (int r = 0; r < R; ++r) e_[c][r] = v;
    }
  }

  T& operator()(int r, int c) {
    assert(r >= 0 && r < R && c >= 0 && c < C);
    return e_[c][r];
  }
  const T& operator()(int r, int c) const {
    assert(r >= 0 && r < R && c >= 0 && c < C);
    return e_[c][r];
  }

  // The R elements of column c, contiguous.
  T* column(int c) {
    assert(c >= 0 && c < C);
    return e_[c];
  }
  const T* column(int c) const {
    assert(c >= 0 && c < C);
    return e_[c];
  }

  // The stored sequence as C columns of R elements.
  columns_type& columns() { return e_; }
  const columns_type& columns() const { return e_; }

 private:
  T e_[C][R];
};

#endif  // ZIVURUV_TRANSFORM_MATRIX2D_H_
