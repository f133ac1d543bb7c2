// Copyright 2026 The ziVuruv Authors.
//
// plane3d.h
// -----------------------------------------------------------------------------
//
// `plane3d`: the infinite oriented plane A*x + B*y + C*z = D.
//
// Representation: four contiguous doubles A, B, C, D. (A, B, C) is the normal;
// every plane built from points, or from a point and a normal, has a unit
// normal, so D is its signed distance from the origin along the normal. A
// plane built from raw coefficients keeps them as given, and `dist`,
// `project` and `side` then work in the units of that normal. The normal
// decides `side`; unary minus gives the same plane with the other orientation.
//
// Undefined plane: all four values 0, from the default constructor and from
// every failed construction; `defined()` is false exactly then. Constructions
// fail for
//   * three points with two of them closer than the accuracy, or collinear
//     (10 x the smallest corner sine below the accuracy);
//   * a normal shorter than the accuracy;
//   * a least-squares cloud of fewer than three points, of points that all
//     coincide, or of points with no preferred normal (collinear, or spread
//     evenly in every direction: the two smallest eigenvalues of the scatter
//     differ by no more than 1e-12 of its trace);
//   * NaN or infinite input.
//
// Degenerate outcomes: `intersect` returns false and leaves its output
// untouched for an undefined plane, a line or plane parallel within the
// accuracy, and non-finite results. `mirror` of an undefined plane returns the
// point itself. The mean `distance` of an empty list is 0; so is
// `maxDistance`. `ComputeOnePoint` and `ComputeThreePoints` leave their
// outputs untouched when no coefficient squared exceeds the accuracy.
//
// Rotations keep the orientation: the rotated plane's normal is the rotated
// normal, and a turn by 0 returns the same plane (normalised).

#ifndef ZIVURUV_SPATIAL_PLANE3D_H_
#define ZIVURUV_SPATIAL_PLANE3D_H_

#include <vector>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/line3d.h"

class trans3d;

class ZIVURUV_API plane3d {
 public:
  // The undefined plane.
  plane3d() : e_{0.0, 0.0, 0.0, 0.0} {}
  // The plane through three points, normal by the right-hand rule p1 -> p2 -> p3.
  plane3d(const pos3d& p1, const pos3d& p2, const pos3d& p3);
  // The plane through p with normal n (normalised).
  plane3d(const pos3d& p, const vec3d& n);
  // A, B, C, D = e[0..3], taken as they are.
  explicit plane3d(const double* const e) : e_{e[0], e[1], e[2], e[3]} {}
  // The least-squares plane through a point cloud, found alike at any scale
  // and distance from the origin.
  explicit plane3d(const std::vector<pos3d>& points);
  plane3d(const plane3d&) = default;
  plane3d& operator=(const plane3d&) = default;
  virtual ~plane3d();

  // The normal (A, B, C).
  vec3d normal() const { return vec3d(e_[0], e_[1], e_[2]); }
  // The right-hand side D.
  double D() const { return e_[3]; }
  // Writes A, B, C, D into e[0..3].
  void equation(double* const e) const {
    for (int i = 0; i < 4; ++i) e[i] = e_[i];
  }
  // A, B, C, D as one array.
  const double* equation() const { return e_; }
  // |A| + |B| + |C| > 0.
  bool defined() const;

  // The unsigned distance of p from the plane.
  double dist(const pos3d& p) const;
  // The sign of A*x + B*y + C*z - D, exactly: 1, 0 or -1.
  int side(const pos3d& p) const;
  // The foot of the perpendicular from p.
  pos3d project(const pos3d& p) const;
  // Moves every point to its foot; true if any moved.
  bool project(std::vector<pos3d>& points) const;
  // The mirror image of p (p itself for an undefined plane).
  pos3d mirror(const pos3d& p) const;
  // The mean distance of the points.
  double distance(std::vector<pos3d> points) const;
  // The largest distance of the points.
  double maxDistance(std::vector<pos3d> points) const;

  // The parameter t at which the unbounded line l crosses the plane.
  bool intersect(const line3d& l, double& t) const;
  // The line shared with other, with a unit direction N x M.
  bool intersect(const plane3d& other, line3d& line) const;
  // The line shared with other through the dominant component of N x M; the
  // direction is N x M itself.
  bool intersect2(const plane3d& other, line3d& line) const;

  // A point of the plane on the axis of the dominant coefficient.
  void ComputeOnePoint(pos3d& p) const;
  // Three non-collinear points of the plane.
  void ComputeThreePoints(pos3d& p1, pos3d& p2, pos3d& p3) const;

  // Turns the plane by angle (radians, right-hand rule) about axis through
  // the origin.
  void RotateWRTAxis(vec3d axis, double angle);
  // Turns the plane by angle about axis through point.
  void RotateWRTPointAxis(pos3d point, vec3d axis, double angle);

  // The same plane with the other orientation.
  plane3d operator-() const;
  // All four values equal within the accuracy.
  bool operator==(const plane3d& o) const;
  bool operator!=(const plane3d& o) const { return !(*this == o); }
  // Decided by the first of A, B, C, D that differs by the accuracy or more.
  bool operator<(const plane3d& o) const;

 private:
  // In one pass over the points: their centroid c, the unit (the largest
  // coordinate offset of a point from c) and the scatter sums Sxx, Sxy, Sxz,
  // Syy, Syz, Szz about c with the offsets measured in that unit. False, with
  // nothing written, when the unit is not positive and finite (coincident,
  // NaN or infinite points).
  static bool construct_matrix(const std::vector<pos3d>& points, pos3d& c, double& unit,
                               double s[6]);
  // det S, the sum of the principal 2x2 minors and the trace of S.
  static void construct_characteristic_polynomial(const double s[6], double c[3]);
  // The smallest root of c0 - c1*l + c2*l^2 - l^3, by bisection; bracketed
  // turns false when rounding left no sign change to bisect, and the value
  // returned then means nothing.
  static double compute_min_eigenvalue(const double c[3], bool& bracketed);
  // A solution of (S - lambda*I) v = 0, normalised.
  static vec3d compute_eigenvector(const double s[6], double lambda);

  // Replaces the plane by its image under the rotation r.
  void turn(const trans3d& r);
  // Takes the unit normal n and the point p of the plane; the plane stays
  // undefined unless n is not zero and every value is finite.
  void setThrough(const vec3d& n, const pos3d& p);

  double e_[4];
};

#endif  // ZIVURUV_SPATIAL_PLANE3D_H_
