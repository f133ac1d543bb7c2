# The host-platform layer: object store, database allocator, program and
# storage strategy, transient sequences.
set(KIVRA_PLATFORM_HEADERS
  platform/kivra/DatabaseAllocator.h
  platform/kivra/DatabaseHandle.h
  platform/kivra/kvProgram.h
  platform/kivra/List.h
  platform/kivra/ListOf.h
  platform/kivra/objectstore.h
  platform/kivra/platformExport.h
  platform/kivra/stxStrategyInterface.h
  platform/kivra/Vector.h
)
set(KIVRA_PLATFORM_SOURCES
  platform/kivra/DatabaseHandle.cpp
  platform/kivra/kvProgram.cpp
  platform/kivra/objectstore.cpp
  platform/kivra/stxStrategyInterface.cpp
)
set(KIVRA_PLATFORM_TEST_SOURCES
  platform/kivra/platform_test.cc
)
