// Copyright 2026 The ziVuruv Authors.
//
// io.h
// -----------------------------------------------------------------------------
//
// Includes every public header of the text and picture library: well-known
// text in and out, SVG pictures.

#ifndef ZIVURUV_IO_IO_H_
#define ZIVURUV_IO_IO_H_

#include "ziVuruv/io/ioExport.h"
#include "ziVuruv/io/svgWriter.h"
#include "ziVuruv/io/wktGeometry.h"
#include "ziVuruv/io/wktReader.h"
#include "ziVuruv/io/wktWriter.h"

#endif  // ZIVURUV_IO_IO_H_
