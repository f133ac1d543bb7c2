// Copyright 2026 The ziVuruv Authors.
//
// gaussJordan.h (internal)
// -----------------------------------------------------------------------------
//
// The one Gauss-Jordan elimination of the library, shared by
// `kvMatrixNxN::invertMatrix` (storage on the heap) and `trans3d::invert`
// (in place on its own storage, fixed at 4 x 4), so that both give the same
// doubles for the same matrix. It works on caller buffers and allocates
// nothing.

#ifndef ZIVURUV_NUMERIC_GAUSSJORDAN_H_
#define ZIVURUV_NUMERIC_GAUSSJORDAN_H_

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "ziVuruv/foundation/export.h"

namespace ziVuruv_detail {

// Inverts the n x n matrix held row by row in `a` (n * n doubles, destroyed)
// and writes the inverse row by row into `inverse` (n * n doubles). Partial
// pivoting by row exchange: in column k the first row at or below k of
// largest non-zero magnitude is the pivot row. Returns false as soon as a
// pivot is exactly 0.0; `inverse` then holds intermediate values.
bool gaussJordanInverse(double* a, double* inverse, std::size_t n);

// The same elimination fixed at 4 x 4, in place on a matrix stored column by
// column (m[j][i] is row i, column j): the same pivots and the same doubles
// as `gaussJordanInverse`. On success m holds the inverse; for an exactly
// zero pivot false is returned and m is left as it was. The rows are held
// in two-lane vectors in locals, so the whole matrix stays in registers;
// lane-wise vector arithmetic rounds exactly as the scalar operations do.
// Columns at or left of the pivot column are never read again and are not
// updated. Processors with four-lane vectors run a four-lane version of the
// same steps (see wideLanes.h); both are exported so that tests can hold
// each to the general elimination.
ZIVURUV_API bool gaussJordanInverse4(double (&m)[4][4]);
// The two-lane version, on every processor.
ZIVURUV_API bool gaussJordanInverse4Portable(double (&m)[4][4]);
// The four-lane version; false, with m untouched, where the processor
// lacks it.
ZIVURUV_API bool gaussJordanInverse4Wide(double (&m)[4][4]);

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_NUMERIC_GAUSSJORDAN_H_
