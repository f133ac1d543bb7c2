// Copyright 2026 The ziVuruv Authors.
//
// kvPi.h (internal)
// -----------------------------------------------------------------------------
//
// Each source file that needs pi gets its own copy, computed as 4 * atan(1)
// when the library is loaded.

#ifndef ZIVURUV_LIBRARY_KVPI_H_
#define ZIVURUV_LIBRARY_KVPI_H_

#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

}  // namespace

#endif  // ZIVURUV_LIBRARY_KVPI_H_
