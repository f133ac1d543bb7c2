// Copyright 2026 The ziVuruv Authors.
//
// ListOf.h
// -----------------------------------------------------------------------------
//
// `ListOf<T>`: a growable array with a cyclic flag. Elements are appended at
// the end. Indexing with an int first wraps the index into [0, n) when the list
// is cyclic, i -> (n + i % n) % n with the truncating remainder, then checks
// 0 <= i < n and throws std::out_of_range("invalid vector<T> subscript")
// otherwise. An empty list throws for every index, cyclic or not.
//
// `ListOfIntegers` and `ListOfDoubles` are this shape for int and double.

#ifndef KIVRA_LISTOF_H_
#define KIVRA_LISTOF_H_

#include <cstddef>
#include <stdexcept>
#include <vector>

template <class T>
class ListOf {
 public:
  ListOf() = default;
  explicit ListOf(bool cyclic) : cyclic_(cyclic) {}
  ListOf(std::size_t n, const T& value, bool cyclic = false) : items_(n, value), cyclic_(cyclic) {}

  // Whether indexing wraps around.
  bool cyclic() const { return cyclic_; }
  void setCyclic(bool cyclic) { cyclic_ = cyclic; }

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }

  // Appends `value` at the end.
  void append(const T& value) { items_.push_back(value); }
  void push_back(const T& value) { items_.push_back(value); }
  void clear() { items_.clear(); }
  void reserve(std::size_t n) { items_.reserve(n); }

  T& operator[](int i) { return items_[checkedIndex(i)]; }
  const T& operator[](int i) const { return items_[checkedIndex(i)]; }

  typename std::vector<T>::iterator begin() { return items_.begin(); }
  typename std::vector<T>::iterator end() { return items_.end(); }
  typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T>::const_iterator end() const { return items_.end(); }

  const std::vector<T>& items() const { return items_; }

 private:
  std::size_t checkedIndex(int i) const {
    const int n = size();
    if (n == 0) throw std::out_of_range("invalid vector<T> subscript");
    if (cyclic_) i = (n + i % n) % n;
    if (i < 0 || i >= n) throw std::out_of_range("invalid vector<T> subscript");
    return static_cast<std::size_t>(i);
  }

  std::vector<T> items_;
  bool cyclic_ = false;
};

using ListOfIntegers = ListOf<int>;
using ListOfDoubles = ListOf<double>;

#endif  // KIVRA_LISTOF_H_
