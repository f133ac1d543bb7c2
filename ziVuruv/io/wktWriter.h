// Copyright 2026 The ziVuruv Authors.
//
// wktWriter.h
// -----------------------------------------------------------------------------
//
// `wktWriter`: writes `wktGeometry` values as well-known text.
//
// Form: the upper-case kind, ` Z` for coordinates with z, then `EMPTY` or
// the parenthesised body, one space after each comma:
// `POLYGON Z ((0 0 2, 2 0 2, 1 1 2, 0 0 2))`. A polygon ring is closed by a
// copy of its first vertex; MULTIPOINT members stand in their own
// parentheses; an empty member of a multi kind is written `EMPTY`.
//
// Numbers are written in the shortest form that reads back to the same
// double (`std::to_chars`), so reading written text gives back the geometry
// bit for bit, -0.0 included. Non-finite numbers, which no reader accepts,
// are written as `nan`, `inf` and `-inf`.

#ifndef ZIVURUV_IO_WKTWRITER_H_
#define ZIVURUV_IO_WKTWRITER_H_

#include <string>

#include "ziVuruv/io/ioExport.h"
#include "ziVuruv/io/wktGeometry.h"

class ZIVURUV_IO_API wktWriter {
 public:
  // The text of g.
  static std::string write(const wktGeometry& g);
  // Appends the text of g to out.
  static void write(const wktGeometry& g, std::string& out);
  // Appends the shortest text of v that reads back to v.
  static void number(double v, std::string& out);
};

#endif  // ZIVURUV_IO_WKTWRITER_H_
