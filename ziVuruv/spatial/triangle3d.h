// Copyright 2026 The ziVuruv Authors.
//
// triangle3d.h
// -----------------------------------------------------------------------------
//
// `triangle3d`: a spatial triangle, three corners c0, c1, c2.
//
// Representation: edge i is the edge opposite corner i, running c1 -> c2 for
// i = 0, c2 -> c0 for i = 1 and c0 -> c1 for i = 2. The triangle's plane is
// the three-point plane through c0, c1, c2 (normal by the right-hand rule).
//
// Point classification (`pointInTriangle`):
//    1     strictly inside (all barycentric weights positive);
//    0     on the boundary of the closed triangle;
//   -1     in the plane but outside the closed triangle, including points on an
//          edge's line beyond the ends of that edge;
//   -100   off the plane by the accuracy or more, or no barycentric system;
//   -1000  degenerate triangle (coincident or collinear corners): no plane.
//
// Degenerate outcomes: a degenerate triangle has a zero normal, projects and
// contains nothing and is cut by nothing. An undefined plane cuts no triangle.
// `distanceToTheBoundary` measures to the edges' unbounded lines; `within` with
// the boundary counted accepts outside points only within the accuracy of the
// edges themselves. Every operation that fails returns false, writes none of
// its outputs and appends nothing to its list, but one: a segment that
// pierces the triangle's plane outside the triangle gets the crossing point
// written by `intersect(line3d, pos3d)`.

#ifndef ZIVURUV_SPATIAL_TRIANGLE3D_H_
#define ZIVURUV_SPATIAL_TRIANGLE3D_H_

#include "kivra/List.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"

class ZIVURUV_API triangle3d {
 public:
  // All corners at the origin.
  triangle3d() = default;
  triangle3d(const pos3d& a, const pos3d& b, const pos3d& c) : corner_{a, b, c} {}
  triangle3d(const triangle3d&) = default;
  triangle3d& operator=(const triangle3d&) = default;

  // Corner i mod 3.
  pos3d& operator[](unsigned int i) { return corner_[i % 3]; }
  const pos3d& operator[](unsigned int i) const { return corner_[i % 3]; }

  // Edge i mod 3, the edge opposite corner i, in the direction of the ring.
  line3d line(unsigned int i) const { return line3d(corner_[(i + 1) % 3], corner_[(i + 2) % 3]); }

  // Half the length of (c1 - c0) x (c2 - c0).
  double area() const;
  // The unit normal of the triangle's plane; zero for a degenerate triangle.
  vec3d normal() const;
  // The crossing of two medians (the corners' mean when they do not cross).
  pos3d centroid() const;
  // The smallest distance from p to the three unbounded edge lines.
  double distanceToTheBoundary(const pos3d& p) const;
  // 1 inside, 0 on the boundary, -1 outside, -100 off the plane, -1000 no plane.
  int pointInTriangle(const pos3d& p) const;
  // p lies on the side of edge i (taken mod 3) where corner i lies, or on the
  // edge's line.
  bool inside(const pos3d& p, int i) const;
  // Containment; `boundary` decides for points on or near the edges.
  bool within(const pos3d& p, bool boundary) const;
  // The foot of p on the triangle's plane and its distance from p.
  bool project(const pos3d& p, pos3d& foot, double& distance) const;
  // The point of the triangle nearest to p and its distance.
  bool nearestPoint(const pos3d& p, pos3d& q, double& distance) const;
  // The triangle lies in the plane (parallel normals, c0 on the plane).
  bool inPlane(const plane3d& pl) const;

  // The plane cuts or touches the triangle.
  bool intersect(const plane3d& pl) const;
  // Where the segment l first meets the triangle; where it pierces the plane
  // outside the triangle, p is that crossing and the result false.
  bool intersect(const line3d& l, pos3d& p) const;
  // Splits the triangle along a line lying in its plane; appends the pieces.
  bool intersect(const line3d& l, List<triangle3d>& out) const;
  // Splits the triangle by a plane; appends the pieces.
  bool intersect(const plane3d& pl, List<triangle3d>& out) const;
  // Appends the segment along which the plane cuts the triangle.
  bool intersect(const plane3d& pl, List<line3d>& out) const;

 private:
  // The three-point plane through the corners.
  plane3d plane() const { return plane3d(corner_[0], corner_[1], corner_[2]); }
  // Splits at the parameters s[i] where a cutter met edge i (cut[i] false
  // where it did not); shared by the line and the plane forms.
  bool split(const bool cut[3], const double s[3], List<triangle3d>& out) const;

  pos3d corner_[3];
};

#endif  // ZIVURUV_SPATIAL_TRIANGLE3D_H_
