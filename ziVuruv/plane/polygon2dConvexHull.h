// Copyright 2026 The ziVuruv Authors.
//
// polygon2dConvexHull.h
// -----------------------------------------------------------------------------
//
// `polygon2dConvexHull`: the convex hull of a plane polygon, kept as a
// polygon, with polar angles about its centroid, a fan triangulation and the
// minimum-area enclosing rectangle.
//
// Representation: the inherited vertex ring, counter-clockwise after
// construction. It is not just the ring of hull corners: every input vertex is
// carried onto the hull edge that spans it, at the share of the boundary
// length between the edge's two hull vertices that it has along the input, so
// a simple input of n vertices gives a hull of n vertices in the input's
// cyclic order (reversed for a clockwise input). Hull vertices land on
// themselves; for a counter-clockwise input the ring starts at the image of
// the lowest-leftmost input vertex.
//
// The hull vertices are found by a Graham scan about the lowest-leftmost
// vertex, the others sorted by the angle of their direction from it, then by
// distance. No tolerance is used: vertices on a straight hull edge and exact
// duplicates of hull vertices stay hull vertices, and only a strict right turn
// drops a vertex (with its exact duplicates: a duplicate never keeps an inner
// vertex on the hull). The input's sense is the turn at the lowest-leftmost
// vertex, taken between its nearest neighbours at other points, so a ring
// closed by repeating its first vertex keeps its sense; a zero turn counts as
// clockwise. Among duplicate hull vertices the one with the smallest index
// stands for the point and the others are carried along the boundary like
// inner vertices. The rectangle
// tries one orientation per hull edge and keeps the first of equal smallest
// areas.
//
// Degenerate outcomes:
//   * fewer than two input vertices: std::out_of_range "invalid vector<T>
//     subscript" is thrown;
//   * a ring that crosses itself may join, between two hull vertices met one
//     after the other along it, hull vertices that are not neighbours on the
//     hull; the vertices of such a stretch are not carried over (only its
//     first vertex, a hull vertex, stays), so every hull corner stays and the
//     ring is still convex, counter-clockwise and holds every input point,
//     but it may have fewer vertices than the input;
//   * input vertices that lie between two hull vertices joined only by edges
//     of length 0 (duplicates) are placed on the first of the two; a ring
//     whose vertices all coincide gives n copies of that point;
//   * NaN or infinite coordinates never fail; they spread into the result;
//   * a hull with no vertices (all removed by the caller) has no rectangle:
//     `MinAreaBoundingBox` sets the area to -1.0 and leaves the corners and
//     the angle alone;
//   * a `corners` list that is not cyclic and has fewer than four entries
//     makes `MinAreaBoundingBox` throw "invalid vector<T> subscript" before it
//     writes anything; a cyclic one wraps, so with fewer than four entries
//     later corners overwrite earlier ones.

#ifndef ZIVURUV_PLANE_POLYGON2DCONVEXHULL_H_
#define ZIVURUV_PLANE_POLYGON2DCONVEXHULL_H_

#include "kivra/List.h"
#include "kivra/ListOf.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/points/pos2d.h"

class triangle3d;

class ZIVURUV_API polygon2dConvexHull : public polygon2d {
 public:
  // The hull of p. The flag has no effect.
  polygon2dConvexHull(const polygon2d& p, bool b);
  polygon2dConvexHull(const polygon2dConvexHull& h) = default;
  polygon2dConvexHull& operator=(const polygon2dConvexHull& h) = default;
  ~polygon2dConvexHull() override;

  // The polar angle of every vertex about the centroid, in (0, 2 pi]; a vertex
  // straight to the right of the centroid gives 2 pi.
  ListOfDoubles PolarAngles() const;
  // Appends the fan (P[i], P[i + 1], centroid) for every vertex i, at z = 0.
  void Triangulation(List<triangle3d>& out) const;
  // The smallest enclosing rectangle aligned with a hull edge: its corners in
  // entries 0 ... 3 of `corners` (clockwise, corners 0 and 3 on the winning
  // edge's line), its area and the direction angle of that edge.
  void MinAreaBoundingBox(ListOf<pos2d>& corners, double& area, double& angle) const;

 private:
  // Appends p's hull vertex indices to `hull`, counter-clockwise from the
  // lowest-leftmost vertex.
  static void ComputeConvexHull(const polygon2d& p, ListOfIntegers& hull);
  // p turned clockwise by a about the origin.
  static pos2d rotate(const pos2d& p, double a);
};

#endif  // ZIVURUV_PLANE_POLYGON2DCONVEXHULL_H_
