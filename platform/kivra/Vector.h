// Copyright 2026 The ziVuruv Authors.
//
// Vector.h
// -----------------------------------------------------------------------------
//
// `Vector<T>`: the host framework's transient growable array, used for
// arguments and results. It has the layout and every operation of
// `std::vector<T>`.

#ifndef KIVRA_VECTOR_H_
#define KIVRA_VECTOR_H_

#include <vector>

template <class T>
class Vector : public std::vector<T> {
 public:
  using std::vector<T>::vector;
};

#endif  // KIVRA_VECTOR_H_
