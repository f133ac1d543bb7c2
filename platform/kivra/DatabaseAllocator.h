// Copyright 2026 The ziVuruv Authors.
//
// DatabaseAllocator.h
// -----------------------------------------------------------------------------
//
// A standard-conforming allocator that draws its storage from
// `DatabaseHandle`. Persistent classes keep their variable-length members in
// `std::list` and `std::vector` with this allocator. All instances are
// interchangeable: a block allocated by one may be freed by any other.
//
// `allocate(n)` with n above `max_size()` raises std::length_error with the
// text "vector<T> too long" before asking the handle for storage.

#ifndef KIVRA_DATABASEALLOCATOR_H_
#define KIVRA_DATABASEALLOCATOR_H_

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "kivra/DatabaseHandle.h"

namespace Ostrel::Kivra::Core {

template <class T>
class DatabaseAllocator {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using propagate_on_container_move_assignment = std::true_type;
  using is_always_equal = std::true_type;

  DatabaseAllocator() noexcept = default;
  template <class U>
  DatabaseAllocator(const DatabaseAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

  T* allocate(std::size_t n) {
    if (n > max_size()) throw std::length_error("vector<T> too long");
    return static_cast<T*>(DatabaseHandle::StaticAllocArray(n, sizeof(T), this, typeid(T)));
  }

  void deallocate(T* p, std::size_t) noexcept { DatabaseHandle::StaticFreeArray(p); }

  static constexpr std::size_t max_size() noexcept {
    return std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T);
  }

  template <class U>
  bool operator==(const DatabaseAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Ostrel::Kivra::Core

#endif  // KIVRA_DATABASEALLOCATOR_H_
