// Copyright 2026 The ziVuruv Authors.
//
// polygon3d.h
// -----------------------------------------------------------------------------
//
// `polygon3d`: a closed polygon in space given by its corners in order; the
// edge from the last corner back to the first is implied.
//
// Representation: the corners in a database-allocated vector, so that a
// polygon can live in the object store. Every point is accepted and kept as
// given: duplicates, collinear runs, non-planar and non-finite corners. A
// closing duplicate of the first corner is neither expected nor removed.
//
// Plane: operations that need one find it with `isPlanar`: the longest cross
// product of two consecutive edges gives the normal (so its orientation is
// the turn at that corner, which can be a reflex one), and every corner must
// lie within the point tolerance of the installed tolerance set of it.
// Containment and triangulation turn the polygon into the XY plane (normal
// onto +z, corner 0 at z = 0), work on the plane polygon and map back.
//
// Degenerate outcomes (never a crash, a loop or a read out of range):
//   * fewer than three corners: area 0, centre of area at the origin, no
//     plane, no triangles, no containment, no line crossing;
//   * `normal(i)` of fewer than two corners is the zero vector;
//   * a polygon that is not planar (or whose corners are collinear, or hold
//     NaN or infinite coordinates) has no plane: `isPlanar`,
//     `rotateToXYPlane`, `within`, the triangulation and the polygon
//     intersection without a plane give false;
//   * the line crossing with the plane uses the first three corners that span
//     a plane, so a polygon starting with collinear corners still has one;
//   * the stretches of a line inside the polygon end when no crossing lies
//     further along the line.
// Failures leave list outputs as they were: results are only appended, never
// cleared. `isPlanar` writes its plane even when it returns false;
// `rotateToXYPlane` may have filled its outputs before it fails.

#ifndef ZIVURUV_SPATIAL_POLYGON3D_H_
#define ZIVURUV_SPATIAL_POLYGON3D_H_

#include <cstddef>
#include <vector>

#include "kivra/List.h"
#include "kivra/Vector.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/numeric/pVector.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/transform/trans3d.h"

class polygon2d;

class ZIVURUV_API polygon3d {
 public:
  // No corners.
  polygon3d() { corners_.reserve(1); }
  explicit polygon3d(const std::vector<pos3d>& points) : corners_(points.begin(), points.end()) {}
  explicit polygon3d(const Vector<pos3d>& points) : corners_(points.begin(), points.end()) {}
  explicit polygon3d(const List<pos3d>& points) : corners_(points.begin(), points.end()) {}
  // The three corners of t.
  explicit polygon3d(const triangle3d& t) : corners_{t[0], t[1], t[2]} {}
  polygon3d(const polygon3d&) = default;
  polygon3d& operator=(const polygon3d&) = default;
  virtual ~polygon3d();

  // Appends a corner.
  void push_back(const pos3d& p) { corners_.push_back(p); }
  // Appends the corner (xyz[0], xyz[1], xyz[2]).
  void push_back(const double* xyz) { corners_.push_back(pos3d(xyz[0], xyz[1], xyz[2])); }
  // Removes every corner.
  void clear() { corners_.clear(); }
  std::size_t size() const { return corners_.size(); }
  const pVector<pos3d>& corners() const { return corners_; }
  // Appends every corner to out.
  void corners(Vector<pos3d>& out) const {
    out.insert(out.end(), corners_.begin(), corners_.end());
  }

  // Same number of corners, corner i equal to corner i (tolerant); no shift
  // or reversal is tried.
  bool operator==(const polygon3d& o) const;
  bool operator!=(const polygon3d& o) const { return !(*this == o); }

  // The box of the corners; empty for no corners.
  bbox3d bounding() const;
  // (B - A) x (C - A) at corner A = corner i (clamped to the corners), B its
  // successor, C its predecessor; not normalised.
  void normal(int i, double& nx, double& ny, double& nz) const;
  // The area: half the length of the fan sum of cross products from corner 0.
  double area() const;
  // The area and the centre of area.
  void area_cog(double& area, pos3d& cog) const;
  // The plane of the polygon, and whether every corner lies on it.
  bool isPlanar(plane3d& plane) const;
  // The polygon moved into the XY plane: the transformation into toXY (which
  // callers start as the identity), the (x, y) of the moved corners into flat.
  bool rotateToXYPlane(polygon2d& flat, trans3d& toXY) const;
  // p lies in the polygon's plane and in the polygon; `boundary` decides for
  // points on or near the edges.
  bool within(const pos3d& p, bool boundary) const;
  // Appends the triangles of an ear clipping to out; a corner repeated right
  // after itself (a polygon given closed) makes no triangle.
  bool triangulateEarClipping(List<triangle3d>& out) const;
  // The same as triangulateEarClipping.
  bool triangulate(List<triangle3d>& out) const { return triangulateEarClipping(out); }
  // Two edges cross each other away from their ends.
  bool self_intersects() const;
  // 1 and the crossing of the unbounded line l with the polygon's plane in p,
  // or 0; whether p lies inside the polygon is not tested.
  int intersect(const line3d& l, pos3d& p) const;
  // The next crossing of the boundary along the segment l after l.end1.
  bool intersectLine(const line3d& l, pos3d& p) const;
  // Appends the stretches of l that lie inside the polygon.
  bool intersect(const line3d& l, List<line3d>& pieces) const;
  // Appends the common regions of this polygon and other, both lying in plane.
  bool intersect(const polygon3d& other, const plane3d& plane, List<polygon3d>& out) const;
  // The same, in the plane of this polygon.
  bool intersect(const polygon3d& other, List<polygon3d>& out) const;

 private:
  pVector<pos3d> corners_;
};

#endif  // ZIVURUV_SPATIAL_POLYGON3D_H_
