// Copyright 2026 The ziVuruv Authors.
//
// polygon2d.h
// -----------------------------------------------------------------------------
//
// `polygon2d`: a closed ring of plane vertices. The edge after the last vertex
// runs back to the first; the first vertex is not repeated. Successor of the
// last vertex is the first, predecessor of the first is the last, and
// `operator[]` wraps the same way (-1 is the last vertex, n the first).
//
// Nothing is imposed on the ring: either orientation, duplicate vertices,
// collinear runs and self-intersections are all accepted, and most operations
// find the orientation for themselves. The vertices live in a persistent list
// (database allocator); `m_noProjection` records whether the ring was filled
// without projection from a plane and is only carried along by copies.
//
// Conventions: counter-clockwise is positive. `orientation` is +1 for a
// counter-clockwise ring, decided by the turn at the lowest-leftmost vertex
// between its nearest neighbours at other positions (a vertex repeated right
// after itself, like the first corner repeated at the end of a ring given
// closed, makes no turn); `normal()` is the corner sum, negative for a convex
// counter-clockwise ring. Area and centroid are summed relative to the first
// vertex, so rings far from the origin measure as well as near it.
// Comparisons are exact unless a tolerance is named.
//
// Ear clipping works on the ring without its repeated vertices (a vertex equal
// to the one before it), clipping the first corner that turns the ring's way,
// whose chord touches no other edge and whose chord midpoint lies strictly
// inside. An edge on a chord's line counts as touching it; only when that
// leaves no ear does one more pass let such an edge block a chord just where
// it overlaps it, so rings clipped under the first rule are clipped the same.
//
// Point containment: `pointInPolygon` counts signed crossings (nonzero winding
// rule) and reports the boundary only for exact hits and crossings within
// 1e-14; `within` widens or shrinks the polygon by the global accuracy.
//
// Degenerate outcomes:
//   * empty ring: `operator[]` gives the origin, `area` 0, `center` the
//     origin, `orientation` -1, `angles` an empty vector, `bounding` the empty
//     box, `distanceToBoundary` 1e10, `pointInPolygon` -1, `lowerLeftmost`
//     the end iterator and `lowerLeftmostIndex` 0;
//   * a ring of one or two vertices, or one whose lowest-leftmost vertex has
//     collinear neighbours, has orientation -1;
//   * a ring of zero area, or whose signed area cancels down to rounding
//     noise, has as `center` the mean of its vertices;
//   * `pop_back` on an empty ring does nothing;
//   * `triangulateEarClipping` returns false for fewer than three vertices
//     at different positions and when it runs out of ears (a corner with
//     collinear neighbours is never an ear); it makes no triangle at a
//     repeated vertex; triangles appended before a failure stay in the list;
//   * `intersect` returns false when the polygons share no area; regions
//     narrower than the accuracy (shared edges, touching corners) are not
//     reported.

#ifndef ZIVURUV_PLANE_POLYGON2D_H_
#define ZIVURUV_PLANE_POLYGON2D_H_

#include <cstddef>
#include <list>
#include <vector>

#include "kivra/DatabaseAllocator.h"
#include "kivra/List.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/plane/bbox2d.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/points/pos2d.h"

class triangle3d;
class plane3d;
class polygon3d;

class ZIVURUV_API polygon2d {
 public:
  using point_list = std::list<pos2d, Ostrel::Kivra::Core::DatabaseAllocator<pos2d>>;
  using iterator = point_list::iterator;
  using const_iterator = point_list::const_iterator;

  // An empty ring, not filled by projection.
  polygon2d() = default;
  polygon2d(const polygon2d& p) = default;
  polygon2d(polygon2d&& p) noexcept = default;
  // A copy of p, in reverse vertex order when `reversed` is true.
  polygon2d(const polygon2d& p, bool reversed);
  polygon2d& operator=(const polygon2d& p) = default;
  polygon2d& operator=(polygon2d&& p) noexcept = default;
  virtual ~polygon2d();

  // The number of vertices.
  std::size_t size() const { return m_points.size(); }
  // A copy of vertex number i, wrapped into the ring; the origin for an empty
  // ring.
  pos2d operator[](int i) const;

  iterator begin() { return m_points.begin(); }
  iterator end() { return m_points.end(); }
  const_iterator begin() const { return m_points.begin(); }
  const_iterator end() const { return m_points.end(); }

  // Appends a vertex.
  void push_back(const pos2d& p) { m_points.push_back(p); }
  // Removes the last vertex, if any.
  void pop_back() {
    if (!m_points.empty()) m_points.pop_back();
  }
  // Inserts a vertex before pos.
  void insert(iterator pos, const pos2d& p) { m_points.insert(pos, p); }
  // Reverses the vertex order.
  void reverse() { m_points.reverse(); }

  // The box of all vertices; the empty box for an empty ring.
  bbox2d bounding() const;
  // The enclosed area (shoelace), never negative.
  double area() const;
  // The area centroid; the vertex mean for a ring of zero area.
  pos2d center() const;
  // The signed corner sum: negative for a convex counter-clockwise ring, 0 for
  // fewer than three vertices.
  double normal() const;
  // +1 for a counter-clockwise ring, -1 otherwise.
  int orientation() const;
  // The interior angle at every vertex, in radians, in vertex order.
  std::vector<double> angles() const;
  // The edge from *it to its ring successor; false at the end iterator or for
  // fewer than two vertices.
  bool get_line(const_iterator it, line2d& l) const;
  // The vertex with the smallest y, then the smallest x, the first of exact
  // duplicates; the end iterator for an empty ring.
  iterator lowerLeftmost();
  const_iterator lowerLeftmost() const;
  // The position of that vertex; 0 for an empty ring.
  int lowerLeftmostIndex() const;
  // The smallest distance from p to an edge; 1e10 for an empty ring or when
  // all edges are farther.
  double distanceToBoundary(const pos2d& p) const;
  // +1 inside, 0 on the boundary, -1 outside (nonzero winding rule).
  int pointInPolygon(const pos2d& p) const;
  // Inside the polygon grown by the accuracy (`boundary` true) or shrunk by
  // it (`boundary` false).
  bool within(const pos2d& p, bool boundary) const;
  // Whether the segment from *a to *b touches no edge that is not incident to
  // a or b (by ring position). Says nothing about inside or outside.
  bool isDiagonal(iterator& a, iterator& b) const;
  // Appends the triangles of an ear clipping to out, in the winding of the
  // ring at z = 0; out is not cleared.
  bool triangulateEarClipping(List<triangle3d>& out) const;
  // Appends the regions common to this polygon and o to out; false when there
  // are none.
  bool intersect(const polygon2d& o, List<polygon2d>& out) const;

 private:
  // The ring successor and predecessor.
  const_iterator next(const_iterator it) const;
  const_iterator prev(const_iterator it) const;

  bool m_noProjection = true;
  point_list m_points;

 public:
  // A spatial polygon on a coordinate plane: each corner of q loses the
  // coordinate along which the normal of pl is largest (the later axis on a
  // tie) and keeps the other two in axis order, so the winding follows the
  // sign of that normal component. With noProjection the ring stays empty.
  polygon2d(const plane3d& pl, const polygon3d& q, bool noProjection);
  // Lifts every vertex back onto pl along the axis dropped by the plane
  // constructor and appends it to out; nothing with noProjection or an
  // undefined plane.
  void project(const plane3d& pl, polygon3d& out, bool noProjection) const;
};

#endif  // ZIVURUV_PLANE_POLYGON2D_H_
