// Copyright 2026 The ziVuruv Authors.
//
// polygon2dEdge.h (internal)
// -----------------------------------------------------------------------------
//
// The per-edge steps of the polygon tests, shared by `polygon2d` and the ring
// copies that the ear clipping works on, so that both compute the same doubles
// in the same order.

#ifndef ZIVURUV_PLANE_POLYGON2DEDGE_H_
#define ZIVURUV_PLANE_POLYGON2DEDGE_H_

#include <algorithm>
#include <cmath>

#include "ziVuruv/points/pos2d.h"

namespace ziVuruv_detail {

// One edge a -> b of the signed crossing count of the horizontal ray from p
// towards +x: true when p lies on the edge (exact hits, or a crossing within
// 1e-14); otherwise adds the edge's crossings to k (+2 upward, -2 downward,
// half of that where the ray passes through an end).
inline bool crossingStep(const pos2d& p, const pos2d& a, const pos2d& b, int& k) {
  const double px = p.x();
  const double py = p.y();
  const double ax = a.x();
  const double ay = a.y();
  const double bx = b.x();
  const double by = b.y();
  if (!(px <= std::max(ax, bx) && std::min(ay, by) <= py && py <= std::max(ay, by))) return false;
  if (ay == by) return px >= std::min(ax, bx);
  if (ay == py) {
    if (ax > px) k += by > ay ? 1 : -1;
    return ax == px;
  }
  if (by == py) {
    if (bx > px) k += by > ay ? 1 : -1;
    return bx == px;
  }
  const double x = ((ax - bx) * ay + (by - ay) * ax - (ax - bx) * py) / (by - ay);
  if (std::fabs(x - px) < 1e-14) return true;
  if (x > px) k += by > ay ? 2 : -2;
  return false;
}

// The segment a-b written as n.q = c, for the diagonal test.
struct DiagonalLine {
  DiagonalLine(const pos2d& a, const pos2d& b)
      : nx(b.y() - a.y()), ny(a.x() - b.x()), c(nx * a.x() + ny * a.y()), a(a), b(b) {}

  // Whether the segment touches or crosses the edge v-w (inclusive).
  bool touches(const pos2d& v, const pos2d& w) const {
    // The side of the segment's line first: it needs no more than the
    // segment's own line, and turns most edges away.
    if (!((nx * w.x() + ny * w.y() - c) * (nx * v.x() + ny * v.y() - c) <= 0)) return false;
    const double mx = w.y() - v.y();
    const double my = v.x() - w.x();
    const double e = mx * v.x() + my * v.y();
    return (mx * b.x() + my * b.y() - e) * (mx * a.x() + my * a.y() - e) <= 0;
  }

  // As `touches`, except that an edge lying on the segment's line blocks only
  // where it overlaps the segment (a common point at least).
  bool touchesWhereOverlapping(const pos2d& v, const pos2d& w) const {
    const double mx = w.y() - v.y();
    const double my = v.x() - w.x();
    const double e = mx * v.x() + my * v.y();
    const double sb = mx * b.x() + my * b.y() - e;
    const double sa = mx * a.x() + my * a.y() - e;
    const double rw = nx * w.x() + ny * w.y() - c;
    const double rv = nx * v.x() + ny * v.y() - c;
    if (!(sb * sa <= 0 && rw * rv <= 0)) return false;
    const bool collinear = (rw == 0 && rv == 0) || (sb == 0 && sa == 0);
    if (!collinear) return true;
    // Positions along the segment, scaled by its squared length.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double tv = (v.x() - a.x()) * dx + (v.y() - a.y()) * dy;
    const double tw = (w.x() - a.x()) * dx + (w.y() - a.y()) * dy;
    return std::max(tv, tw) >= 0 && std::min(tv, tw) <= dx * dx + dy * dy;
  }

  double nx, ny, c;
  pos2d a, b;
};

// Whether two points are the same exactly (a repeated vertex).
inline bool sameVertex(const pos2d& p, const pos2d& q) { return p.x() == q.x() && p.y() == q.y(); }

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_PLANE_POLYGON2DEDGE_H_
