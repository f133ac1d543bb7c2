// Copyright 2026 The ziVuruv Authors.
//
// ioExport.h
// -----------------------------------------------------------------------------
//
// `ZIVURUV_IO_API` marks the exported interface of the text and picture
// library (`ziVuruv::io`), a shared library of its own beside the geometry
// library. Every other symbol is hidden.

#ifndef ZIVURUV_IO_IOEXPORT_H_
#define ZIVURUV_IO_IOEXPORT_H_

#if defined(_WIN32)
#  if defined(ZIVURUV_IO_BUILDING)
#    define ZIVURUV_IO_API __declspec(dllexport)
#  else
#    define ZIVURUV_IO_API __declspec(dllimport)
#  endif
#else
#  define ZIVURUV_IO_API __attribute__((visibility("default")))
#endif

#endif  // ZIVURUV_IO_IOEXPORT_H_
