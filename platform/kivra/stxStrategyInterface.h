// Copyright 2026 The ziVuruv Authors.
//
// stxStrategyInterface.h
// -----------------------------------------------------------------------------
//
// A storage strategy decides where a polymorphic copy made by `clone` lives.
// `allocate` returns storage for one object, or null when it has none; the
// placement `operator new` below is `noexcept`, so a new-expression that gets
// null constructs nothing and yields null.
//
// Storage from any strategy is released with the global `operator delete`, so
// a strategy must hand out blocks from the global `operator new` (or blocks
// that `operator delete` can otherwise release).

#ifndef KIVRA_STXSTRATEGYINTERFACE_H_
#define KIVRA_STXSTRATEGYINTERFACE_H_

#include <cstddef>
#include <typeinfo>

#include "kivra/platformExport.h"

class KIVRA_PLATFORM_API stxStrategyInterface {
 public:
  virtual ~stxStrategyInterface();

  // Storage for one object of `size` bytes and type `type`, or null.
  virtual void* allocate(std::size_t size, const std::type_info& type) noexcept = 0;
};

// The default strategy: ordinary heap storage.
class KIVRA_PLATFORM_API stxHeapStrategy : public stxStrategyInterface {
 public:
  void* allocate(std::size_t size, const std::type_info& type) noexcept override;
};

// Storage for one object under `strategy` (null strategy: the heap); null when
// the strategy has none.
KIVRA_PLATFORM_API void* operator new(std::size_t size, stxStrategyInterface* strategy,
                                      const std::type_info& type) noexcept;

// Called only when a constructor throws after the placement new above. The
// storage belongs to the strategy, so it is not released here.
KIVRA_PLATFORM_API void operator delete(void* p, stxStrategyInterface* strategy,
                                        const std::type_info& type) noexcept;

#endif  // KIVRA_STXSTRATEGYINTERFACE_H_
