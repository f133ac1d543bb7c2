// Copyright 2026 The ziVuruv Authors.
//
// pVector.h
// -----------------------------------------------------------------------------
//
// `pVector<T>`: a growable contiguous array of T whose storage is drawn from,
// and returned to, the framework's database allocator, so that it can be a
// member of a persistent object. It is a standard vector in every other
// respect: indexing, size, resize with a fill value, insertion of n copies.
//
// Indexing at or beyond the size is a caller error and is not checked (as for
// std::vector). Growing past the allocator's maximum raises std::length_error
// "vector<T> too long". `pVector<double>` is a registered persistent type; the
// spatial polygon keeps its corners in a `pVector<pos3d>`.

#ifndef ZIVURUV_NUMERIC_PVECTOR_H_
#define ZIVURUV_NUMERIC_PVECTOR_H_

#include <vector>

#include "kivra/DatabaseAllocator.h"

template <class T>
class pVector : public std::vector<T, Ostrel::Kivra::Core::DatabaseAllocator<T>> {
 public:
  using base_type = std::vector<T, Ostrel::Kivra::Core::DatabaseAllocator<T>>;
  using base_type::base_type;
};

#endif  // ZIVURUV_NUMERIC_PVECTOR_H_
