// Copyright 2026 The ziVuruv Authors.
//
// wktReader.h
// -----------------------------------------------------------------------------
//
// `wktReader`: reads well-known text into `wktGeometry` values.
//
// Accepted text: the seven kinds in upper, lower or mixed case; a `Z` tag
// (`POLYGON Z ((0 0 2, ...))`) or, without the tag, three numbers in every
// position (`POLYGON((0 0 2, ...))`); `EMPTY` for any kind and for members of
// a multi kind; MULTIPOINT members with or without their own parentheses;
// numbers in decimal or exponent form with an optional sign; any white space
// (spaces, tabs, line ends) between tokens. Several geometries may follow one
// another, separated by white space: a file of one geometry a line.
//
// Rejected, with a message naming the line and column (both from 1, the
// column counted in bytes) where the fault was found:
//   * a polygon with holes (more than one ring), since the library's polygons
//     have none; a ring that is not closed or has fewer than two positions;
//   * `M` and `ZM` coordinates, positions of other than two or three numbers
//     and a position whose number count differs from the geometry's first;
//   * numbers that are not finite: `nan`, `inf` and values beyond the double
//     range (a value below the smallest subnormal reads as zero);
//   * collections nested deeper than `maxDepth`, unknown kinds, missing or
//     extra punctuation, and any other text.
// A failed read leaves its output untouched; nothing is half read.
//
// Numbers are converted with `std::from_chars`, so text written by
// `wktWriter` reads back to the same doubles.

#ifndef ZIVURUV_IO_WKTREADER_H_
#define ZIVURUV_IO_WKTREADER_H_

#include <string>
#include <string_view>
#include <vector>

#include "ziVuruv/io/ioExport.h"
#include "ziVuruv/io/wktGeometry.h"

// Where and why a read failed.
struct ZIVURUV_IO_API wktError {
  int line = 0;
  int column = 0;
  std::string message;

  // "line L, column C: message".
  std::string text() const;
};

class ZIVURUV_IO_API wktReader {
 public:
  // The deepest nesting of geometry collections accepted.
  static constexpr int maxDepth = 32;

  // Reads the one geometry that text holds (white space around it allowed).
  static bool read(std::string_view text, wktGeometry& out, wktError& error);
  // Reads every geometry of text and appends them to out; an empty text
  // holds none.
  static bool readAll(std::string_view text, std::vector<wktGeometry>& out, wktError& error);
};

#endif  // ZIVURUV_IO_WKTREADER_H_
