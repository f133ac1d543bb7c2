// Copyright 2026 The ziVuruv Authors.

#include "kivra/stxStrategyInterface.h"

#include <new>

stxStrategyInterface::~stxStrategyInterface() = default;

void* stxHeapStrategy::allocate(std::size_t size, const std::type_info& /*type*/) noexcept {
  // The nothrow form yields null when memory runs out instead of throwing, which keeps to the
  // noexcept contract.
  return ::operator new(size, std::nothrow);
}

void* operator new(std::size_t size, stxStrategyInterface* strategy,
                   const std::type_info& type) noexcept {
  // A null strategy means the heap.
  if (strategy == nullptr) return ::operator new(size, std::nothrow);
  return strategy->allocate(size, type);
}

// Releases nothing, so if a constructor throws, the block stays with the strategy.
void operator delete(void* /*p*/, stxStrategyInterface* /*strategy*/,
                     const std::type_info& /*type*/) noexcept {}
