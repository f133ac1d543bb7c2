// Copyright 2026 The ziVuruv Authors.
//
// kvMatrixTNxN.h
// -----------------------------------------------------------------------------
//
// `kvMatrixTNxN<T, V>`: the storage and access layer of a square matrix whose
// dimension n is chosen at run time. The n * n elements are kept row by row in
// a vector of type V: element (i, j) is storage[i * n + j]; rows and columns
// are numbered from 0. A default-constructed matrix has n = 0 and no storage;
// otherwise the storage holds exactly n * n elements. The one instance in use
// is `kvMatrixTNxN<double, pVector<double>>`, the base of `kvMatrixNxN`.
//
// Caller errors (not reported): an element or row index at or beyond n, and a
// sub-matrix reaching past the last row or column. Debug builds assert on
// them. Elements of a sub-matrix that lie outside this matrix come out as 0,
// so a release build never reads outside the storage there; plain element and
// row access is unchecked in release builds, like std::vector indexing.
//
// A dimension whose element count n * n does not fit in size_t raises
// std::length_error "vector<T> too long", as the storage would.

#ifndef ZIVURUV_NUMERIC_KVMATRIXTNXN_H_
#define ZIVURUV_NUMERIC_KVMATRIXTNXN_H_

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "ziVuruv/foundation/export.h"

template <class T, class V>
class ZIVURUV_API kvMatrixTNxN {
 public:
  // The empty matrix: n = 0, no storage.
  kvMatrixTNxN() : storage_(), dimension_(0) {}
  // The n x n zero matrix.
  explicit kvMatrixTNxN(std::size_t n) : storage_(elementCount(n), T(0)), dimension_(n) {}
  kvMatrixTNxN(const kvMatrixTNxN& o) : storage_(o.storage_), dimension_(o.dimension_) {}
  // Takes the other's dimension and elements.
  void operator=(const kvMatrixTNxN& o) {
    if (this == &o) return;
    storage_.resize(o.storage_.size());
    for (std::size_t k = 0; k < o.storage_.size(); ++k) storage_[k] = o.storage_[k];
    dimension_ = o.dimension_;
  }
  // Gives the storage back to the database allocator.
  ~kvMatrixTNxN() { V().swap(storage_); }

  // The dimension n (not the element count).
  std::size_t getSize() const { return static_cast<std::size_t>(dimension_); }

  T& operator()(std::size_t i, std::size_t j) {
    assert(i < getSize() && j < getSize());
    return storage_[i * getSize() + j];
  }
  const T& operator()(std::size_t i, std::size_t j) const {
    assert(i < getSize() && j < getSize());
    return storage_[i * getSize() + j];
  }

  // Element (i, 0); the n elements of row i follow it contiguously.
  T* getRow(std::size_t i) {
    assert(i < getSize());
    return storage_.data() + i * getSize();
  }
  const T* getRow(std::size_t i) const {
    assert(i < getSize());
    return storage_.data() + i * getSize();
  }

  // Every element becomes v.
  void assignValue(const T& v) {
    for (T& e : storage_) e = v;
  }

  // The diagonal elements become v; the others are kept.
  void assignDiagonal(const T& v) {
    const std::size_t n = getSize();
    for (std::size_t i = 0; i < n; ++i) storage_[i * n + i] = v;
  }

  // In place: (i, j) and (j, i) change places for every i < j.
  void transpose() {
    const std::size_t n = getSize();
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) std::swap(storage_[i * n + j], storage_[j * n + i]);
    }
  }

  // The m x m block whose element (i, j) is this matrix's element
  // (row + i, col + j). Elements outside this matrix are 0.
  kvMatrixTNxN getSubMatrix(std::size_t row, std::size_t col, std::size_t m) const {
    const std::size_t n = getSize();
    assert(row <= n && col <= n && m <= n - row && m <= n - col);
    kvMatrixTNxN sub(m);
    const std::size_t rows = row < n ? std::min(m, n - row) : 0;
    const std::size_t cols = col < n ? std::min(m, n - col) : 0;
    for (std::size_t i = 0; i < rows; ++i) {
      for (std::size_t j = 0; j < cols; ++j) sub.storage_[i * m + j] = storage_[(row + i) * n + col + j];
    }
    return sub;
  }

  // Becomes m x m: the old top-left block of up to min(n, m) rows and columns
  // is kept in place, every other element is v.
  void resize(std::size_t m, const T& v) {
    const kvMatrixTNxN old(*this);
    storage_.assign(elementCount(m), v);
    dimension_ = m;
    const std::size_t keep = std::min(old.getSize(), m);
    for (std::size_t i = 0; i < keep; ++i) {
      for (std::size_t j = 0; j < keep; ++j) storage_[i * m + j] = old.storage_[i * old.getSize() + j];
    }
  }

 protected:
  // n * n, or std::length_error when that does not fit.
  static std::size_t elementCount(std::size_t n) {
    if (n != 0 && n > std::numeric_limits<std::size_t>::max() / n) {
      throw std::length_error("vector<T> too long");
    }
    return n * n;
  }

  V storage_;
  std::uint64_t dimension_;
};

#endif  // ZIVURUV_NUMERIC_KVMATRIXTNXN_H_
