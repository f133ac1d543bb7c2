// Copyright 2026 The ziVuruv Authors.
//
// preparedPolygon2d.h
// -----------------------------------------------------------------------------
//
// `preparedPolygon2d`: a read-only index over the edges of one `polygon2d`
// for answering many point-in-polygon queries on it. It gives exactly the
// answers of `polygon2d::pointInPolygon` (+1 inside, 0 on the boundary, -1
// outside, nonzero winding rule, the same doubles per edge), only faster when
// the polygon has many edges.
//
// Representation: the edges copied out of the ring, grouped by horizontal
// bands of the polygon's box. A band lists every edge whose height range
// meets it, sorted by the edge's largest x, so that a query reads only the
// edges of its own band that lie (partly) to the right of the point; those
// are the only edges the crossing count can see. The polygon's box answers
// points above, below or right of it at once.
//
// The index is a snapshot: it does not follow later changes of the polygon,
// and it is not a persistent type. A ring holding a coordinate that is not
// finite is not banded: every query then runs over all edges.
//
// Degenerate outcomes: an empty ring gives -1 for every point, as does a
// point with a NaN coordinate.

#ifndef ZIVURUV_PLANE_PREPAREDPOLYGON2D_H_
#define ZIVURUV_PLANE_PREPAREDPOLYGON2D_H_

#include <cstddef>
#include <vector>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos2d.h"

class polygon2d;

class ZIVURUV_API preparedPolygon2d {
 public:
  // Indexes the edges of p as they are now.
  explicit preparedPolygon2d(const polygon2d& p);

  // +1 inside, 0 on the boundary, -1 outside: polygon2d::pointInPolygon.
  int pointInPolygon(const pos2d& p) const;

 private:
  struct Edge {
    double ax, ay, bx, by;
  };

  std::vector<Edge> m_edges;            // every band's edges, band after band
  std::vector<std::size_t> m_bandStart;  // band b is m_edges[start[b], start[b + 1])
  double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
  double m_bandScale = 0;  // bands per unit of height
  int m_bands = 0;         // 0: not banded, every edge in ring order
};

#endif  // ZIVURUV_PLANE_PREPAREDPOLYGON2D_H_
