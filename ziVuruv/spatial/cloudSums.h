// Copyright 2026 The ziVuruv Authors.
//
// cloudSums.h (internal)
// -----------------------------------------------------------------------------
//
// The one pass over a point cloud that the least-squares plane starts from:
// the coordinate sums, the box of the points, and the sums of the offsets
// e = p - k from the first point k and of their products. Every sum is a
// running sum in point order, started at 0.0, so the portable and the
// four-lane versions give the same doubles bit for bit.

#ifndef ZIVURUV_SPATIAL_CLOUDSUMS_H_
#define ZIVURUV_SPATIAL_CLOUDSUMS_H_

#include <cstddef>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"

namespace ziVuruv_detail {

struct CloudSums {
  double sum[3];                  // of x, y, z
  double lo[3];                   // the smallest x, y, z (lo < p ? lo : p from the first point)
  double hi[3];                   // the largest x, y, z (hi > p ? hi : p)
  double e[3];                    // of the offsets ex, ey, ez
  double xx, yy, zz, xy, xz, yz;  // of the products of the offsets
};

// The sums over the n > 0 points from `points`, the four-lane version where
// the processor has it.
ZIVURUV_API void cloudSums(const pos3d* points, std::size_t n, CloudSums& s);
// The two-lane version, on every processor.
ZIVURUV_API void cloudSumsPortable(const pos3d* points, std::size_t n, CloudSums& s);
// The four-lane version; false, with s untouched, where the processor lacks it.
ZIVURUV_API bool cloudSumsWide(const pos3d* points, std::size_t n, CloudSums& s);

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_SPATIAL_CLOUDSUMS_H_
