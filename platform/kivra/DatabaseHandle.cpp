// Copyright 2026 The ziVuruv Authors.

#include "kivra/DatabaseHandle.h"

#include <atomic>
#include <limits>
#include <new>

namespace Ostrel::Kivra::Core {
namespace {

std::atomic<long> g_live{0};

}  // namespace

void* DatabaseHandle::StaticAllocArray(std::size_t count, std::size_t size, void* /*near*/,
                                       const std::type_info& /*type*/) {
  if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) throw std::bad_alloc();
  // Zero-byte requests still get a distinct block so that free is uniform.
  void* block = ::operator new(count * size == 0 ? 1 : count * size);
  g_live.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void DatabaseHandle::StaticFreeArray(void* block) {
  if (block == nullptr) return;
  g_live.fetch_sub(1, std::memory_order_relaxed);
  ::operator delete(block);
}

long DatabaseHandle::liveBlocks() { return g_live.load(std::memory_order_relaxed); }

}  // namespace Ostrel::Kivra::Core
