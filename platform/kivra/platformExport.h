// Copyright 2026 The ziVuruv Authors.
//
// platformExport.h
// -----------------------------------------------------------------------------
//
// Symbol visibility for the host-platform layer (object store, database
// allocator, program and storage strategy). The layer is a shared library of
// its own so that the geometry library and its host share one store.

#ifndef KIVRA_PLATFORM_EXPORT_H_
#define KIVRA_PLATFORM_EXPORT_H_

#if defined(_WIN32)
#  if defined(KIVRA_PLATFORM_BUILDING)
#    define KIVRA_PLATFORM_API __declspec(dllexport)
#  else
#    define KIVRA_PLATFORM_API __declspec(dllimport)
#  endif
#else
#  define KIVRA_PLATFORM_API __attribute__((visibility("default")))
#endif

#endif  // KIVRA_PLATFORM_EXPORT_H_
