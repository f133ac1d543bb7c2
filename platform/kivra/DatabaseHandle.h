// Copyright 2026 The ziVuruv Authors.
//
// DatabaseHandle.h
// -----------------------------------------------------------------------------
//
// The storage source behind the database allocator. A persistent container asks
// it for blocks of `count * size` bytes; where a block is placed is the
// handle's decision (this stand-in uses the heap). The handle counts the blocks
// it has handed out and not yet taken back, so that tests can show that every
// block is returned.

#ifndef KIVRA_DATABASEHANDLE_H_
#define KIVRA_DATABASEHANDLE_H_

#include <cstddef>
#include <typeinfo>

#include "kivra/platformExport.h"

namespace Ostrel::Kivra::Core {

class KIVRA_PLATFORM_API DatabaseHandle {
 public:
  // A block of `count * size` bytes, never null (throws std::bad_alloc when
  // the request cannot be met). `near` is the container that will own it.
  static void* StaticAllocArray(std::size_t count, std::size_t size, void* near,
                                const std::type_info& type);

  // Releases a block from StaticAllocArray.
  static void StaticFreeArray(void* block);

  // The number of blocks handed out and not yet released.
  static long liveBlocks();
};

}  // namespace Ostrel::Kivra::Core

#endif  // KIVRA_DATABASEHANDLE_H_
