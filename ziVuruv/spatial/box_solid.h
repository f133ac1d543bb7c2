// Copyright 2026 The ziVuruv Authors.
//
// box_solid.h
// -----------------------------------------------------------------------------
//
// `box_solid` (internal, not exported): the boundary representation of a box
// used to cut it by lines and planes: 8 corners, 12 edges and 6 faces that
// know their neighbours.
//
// Corners, for a box with lower corner p1, upper corner p2 and extents
// dx, dy, dz: c0 = p1, c1 = p1 + (dx, 0, 0), c2 = p1 + (0, dy, 0),
// c3 = p1 + (dx, dy, 0), c4 = p2 - (dx, dy, 0), c5 = p2 - (0, dy, 0),
// c6 = p2 - (dx, 0, 0), c7 = p2: c0..c3 the bottom, c4..c7 the top. An
// oriented box numbers its corners the same way along its own axes, with
// ex = dim_x * x and ey = dim_y * y in place of (dx, 0, 0) and (0, dy, 0).
//
// Edges (end1 -> end2): e0 c0-c1, e1 c1-c3, e2 c3-c2, e3 c2-c0, e4 c5-c4,
// e5 c7-c5, e6 c6-c7, e7 c6-c4, e8 c3-c7, e9 c5-c1, e10 c4-c0, e11 c2-c6.
//
// Faces (edges in walking order; neighbour across each edge):
//   0 bottom  edges 2, 3, 0, 1    neighbours 5, 3, 4, 1
//   1 x = p2  edges 8, 1, 9, 5    neighbours 5, 0, 4, 2
//   2 top     edges 6, 5, 4, 7    neighbours 5, 1, 4, 3
//   3 x = p1  edges 11, 7, 10, 3  neighbours 5, 2, 4, 0
//   4 y = p1  edges 0, 10, 4, 9   neighbours 0, 3, 2, 1
//   5 y = p2  edges 6, 11, 2, 8   neighbours 2, 3, 0, 1
// The plane of a face passes through the first ends of its first three edges,
// in that order; a flat box has undefined planes for its degenerate faces.
//
// The plane section walks from face to face across the edges the plane
// crosses and collects the crossing points, each once; when the plane is the
// plane of a face, the section is that face's four corners in order around
// the face. Fewer than three points give no section.

#ifndef ZIVURUV_SPATIAL_BOX_SOLID_H_
#define ZIVURUV_SPATIAL_BOX_SOLID_H_

#include <cstdint>

#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"

class bbox3d;
class oriented_bbox3d;
class polygon3d;

class box_solid {
 public:
  // One face: its edges in walking order, the face across each of them, and
  // its own index.
  struct face_record {
    std::uint32_t edge[4];
    std::uint32_t neighbour[4];
    std::uint32_t index;
  };

  // The solid of an axis-aligned box (its stored corners, empty or not).
  explicit box_solid(const bbox3d& box);
  // The solid of an oriented box (its stored corners and axes).
  explicit box_solid(const oriented_bbox3d& box);
  virtual ~box_solid();

  // Face i (0..5).
  const face_record& face(unsigned int i) const { return face_[i]; }
  // Edge i (0..11).
  const line3d& edge(unsigned int i) const { return edge_[i]; }
  // Corner i (0..7).
  const pos3d& corner(unsigned int i) const { return corner_[i]; }
  // The plane through the first ends of the first three edges of face i.
  plane3d facePlane(unsigned int i) const;

  // Appends the section points with the plane to section; false, appending
  // nothing, when there are fewer than three.
  bool intersect(const plane3d& pl, polygon3d& section) const;

  // The smallest and largest parameter on l of its crossings with the face
  // planes that `inside` (a test of a point, within the box) accepts; false
  // when there are not two different ones.
  template <class Inside>
  bool lineParameters(const line3d& l, Inside inside, double& lo, double& hi) const {
    bool any = false;
    for (unsigned int i = 0; i < 6; ++i) {
      double t = 0.0;
      if (!facePlane(i).intersect(l, t) || !inside(l.interpolate(t))) continue;
      if (!any || t < lo) lo = t;
      if (!any || hi < t) hi = t;
      any = true;
    }
    return any && lo < hi;
  }

 private:
  // Fills edges and faces from the corners.
  void build();

  pos3d corner_[8];
  line3d edge_[12];
  face_record face_[6];
};

#endif  // ZIVURUV_SPATIAL_BOX_SOLID_H_
