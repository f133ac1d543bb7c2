// Copyright 2026 The ziVuruv Authors.
//
// pointAverage.h (internal)
// -----------------------------------------------------------------------------
//
// The mean of a range of points: the coordinate sums divided by the count.
// An empty range has no mean and raises std::logic_error.

#ifndef ZIVURUV_SPATIAL_POINTAVERAGE_H_
#define ZIVURUV_SPATIAL_POINTAVERAGE_H_

#include <stdexcept>
#include <vector>

#include "ziVuruv/points/pos3d.h"

namespace ziVuruv_detail {

// The mean of the points; throws std::logic_error on an empty range.
inline pos3d averagePoint(const std::vector<pos3d>& points) {
  if (points.empty()) throw std::logic_error("average on empty range is illegal");
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  for (const pos3d& p : points) {
    x += p.x();
    y += p.y();
    z += p.z();
  }
  const double n = static_cast<double>(points.size());
  return pos3d(x / n, y / n, z / n);
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_SPATIAL_POINTAVERAGE_H_
