// Copyright 2026 The ziVuruv Authors.
//
// polygon2dGrid.h (internal)
// -----------------------------------------------------------------------------
//
// Uniform grids over the plane for the polygon algorithms' indexes: the cell of
// a coordinate, and the cells near a segment. Both err on the side of more
// cells: a grid may only ever make a search look at more, never at fewer.

#ifndef ZIVURUV_PLANE_POLYGON2DGRID_H_
#define ZIVURUV_PLANE_POLYGON2DGRID_H_

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ziVuruv/points/pos2d.h"

namespace ziVuruv_detail {

// The cell of coordinate v in a row of `cells` cells from v0, 1 / inv wide;
// coordinates beyond either end fall in the end cells.
inline int cellOf(double v, double v0, double inv, int cells) {
  if (!(v > v0)) return 0;
  const double d = (v - v0) * inv;
  return d < cells ? static_cast<int>(d) : cells - 1;
}

// Calls f with every cell of the grid (nx by ny cells of 1 / invW by 1 / invH
// from (x0, y0)) that holds a point within w of the segment p-q in x and in y.
// Rounding is allowed for by a slight widening; cells too many do no harm.
template <class F>
void forCellsNear(const pos2d& p, const pos2d& q, double w, double x0, double y0, double invW,
                  double invH, int nx, int ny, F f) {
  const double scale = std::fabs(p.x()) + std::fabs(p.y()) + std::fabs(q.x()) + std::fabs(q.y()) +
                       (invW > 0 ? 1.0 / invW : 0.0) + (invH > 0 ? 1.0 / invH : 0.0);
  const double wide = w + 1e-9 * scale;
  const double inf = std::numeric_limits<double>::infinity();
  const int r0 = cellOf(std::min(p.y(), q.y()) - wide, y0, invH, ny);
  const int r1 = cellOf(std::max(p.y(), q.y()) + wide, y0, invH, ny);
  if (r0 == r1) {
    // One row: the whole segment.
    const int c0 = cellOf(std::min(p.x(), q.x()) - wide, x0, invW, nx);
    const int c1 = cellOf(std::max(p.x(), q.x()) + wide, x0, invW, nx);
    for (int c = c0; c <= c1; ++c) f(r0 * nx + c);
    return;
  }
  const double h = invH > 0 ? 1.0 / invH : 0.0;
  const double overDy = 1.0 / (q.y() - p.y());
  for (int r = r0; r <= r1; ++r) {
    // The part of the segment whose height comes within `wide` of the row.
    double xa = std::min(p.x(), q.x());
    double xb = std::max(p.x(), q.x());
    if (p.y() != q.y() && invH > 0) {
      const double lo = r == 0 ? -inf : y0 + r * h - wide;
      const double hi = r == ny - 1 ? inf : y0 + (r + 1) * h + wide;
      // Widened a little more for the rounding of these quotients.
      double t0 = (lo - p.y()) * overDy;
      double t1 = (hi - p.y()) * overDy;
      if (t1 < t0) std::swap(t0, t1);
      t0 = std::clamp(t0, 0.0, 1.0);
      t1 = std::clamp(t1, 0.0, 1.0);
      const double xt0 = p.x() + (q.x() - p.x()) * t0;
      const double xt1 = p.x() + (q.x() - p.x()) * t1;
      xa = std::min(xt0, xt1) - 1e-9 * scale;
      xb = std::max(xt0, xt1) + 1e-9 * scale;
    }
    const int c0 = cellOf(xa - wide, x0, invW, nx);
    const int c1 = cellOf(xb + wide, x0, invW, nx);
    for (int c = c0; c <= c1; ++c) f(r * nx + c);
  }
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_PLANE_POLYGON2DGRID_H_
