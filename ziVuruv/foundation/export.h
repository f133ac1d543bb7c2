// Copyright 2026 The ziVuruv Authors.
//
// export.h
// -----------------------------------------------------------------------------
//
// `ZIVURUV_API` marks the exported interface of the shared library. Every other
// symbol is hidden.

#ifndef ZIVURUV_FOUNDATION_EXPORT_H_
#define ZIVURUV_FOUNDATION_EXPORT_H_

#if defined(_WIN32)
#  if defined(ZIVURUV_BUILDING)
#    define ZIVURUV_API __declspec(dllexport)
#  else
#    define ZIVURUV_API __declspec(dllimport)
#  endif
#else
#  define ZIVURUV_API __attribute__((visibility("default")))
#endif

#endif  // ZIVURUV_FOUNDATION_EXPORT_H_
