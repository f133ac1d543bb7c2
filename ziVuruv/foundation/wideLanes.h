// Copyright 2026 The ziVuruv Authors.
//
// wideLanes.h (internal)
// -----------------------------------------------------------------------------
//
// Whether the processor has four-lane (256-bit) double vectors, asked once.
// A few hot loops have a four-lane version beside the portable one; both do
// the same IEEE operations on the same operands in the same order, so the
// choice never changes a result, only the time. Fused multiply-add is never
// enabled: every product is rounded on its own.

#ifndef ZIVURUV_FOUNDATION_WIDELANES_H_
#define ZIVURUV_FOUNDATION_WIDELANES_H_

#include "ziVuruv/foundation/export.h"

// Marks a function compiled for four-lane vectors; it may only run where
// hasWideLanes() is true.
#if defined(__x86_64__) || defined(__i386__)
#define ZIVURUV_WIDE_LANES 1
#define ZIVURUV_WIDE __attribute__((target("avx2")))
#else
#define ZIVURUV_WIDE_LANES 0
#define ZIVURUV_WIDE
#endif

namespace ziVuruv_detail {

// Asks the processor; hasWideLanes() keeps the answer.
ZIVURUV_API bool detectWideLanes();

// True where the processor runs the four-lane versions.
inline bool hasWideLanes() {
  static const bool wide = detectWideLanes();
  return wide;
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_FOUNDATION_WIDELANES_H_
