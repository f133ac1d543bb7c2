// Copyright 2026 The ziVuruv Authors.
//
// line3d.h
// -----------------------------------------------------------------------------
//
// `line3d`: a spatial straight line held as a directed segment end1 -> end2.
//
// Representation: two points. The direction d = end2 - end1 is not normalised;
// a point's parameter t is measured in units of d, so t = 0 is end1, t = 1 is
// end2 and t = 0.5 the midpoint whatever the length. The same object is read
// as the bounded segment, as the unbounded line through the ends, or as the
// parametrised line; each operation says which reading it uses.
//
// Assumptions: coordinates are finite. Distances and parameters are compared
// with the global accuracy of ziVuruvBase unless a literal threshold is named.
//
// Degenerate outcomes:
//   * A line whose ends coincide (|d| < 1e-10) projects every point onto end1:
//     the parameter is 0, the foot is end1 and every distance is the distance
//     to end1 (both readings of `distance`, `project`, `projectionParameter`).
//   * `intersect` returns false for lines shorter than the accuracy, for
//     parallel lines (the first form) and for a near-singular system; its
//     outputs are then untouched. NaN or infinite coordinates make it false.
//   * The mean `distance` of an empty list is 0; so is `maxDistance`.
//   * The least-squares fit through fewer than two points is the default line
//     (both ends at the origin); through points that all coincide it is the
//     zero-length line at their mean.
//
// Threads: the two-parameter `intersect` narrows the global accuracy to 0.001
// for one parallelism test and restores it on every path, exceptions
// included; no other thread may compare against the accuracy meanwhile.

#ifndef ZIVURUV_SPATIAL_LINE3D_H_
#define ZIVURUV_SPATIAL_LINE3D_H_

#include <vector>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"

class ZIVURUV_API line3d {
 public:
  // Which reading `distance(p, r)` measures to; every non-zero value acts as
  // `infinite`.
  enum Representation { segment = 0, infinite = 1 };

  // Both ends at the origin.
  line3d() = default;
  // The line from a to b.
  line3d(const pos3d& a, const pos3d& b) : end1_(a), end2_(b) {}
  line3d(const line3d&) = default;
  line3d& operator=(const line3d&) = default;
  // The least-squares line through the points, from near the first to near
  // the last.
  explicit line3d(const std::vector<pos3d>& points);
  virtual ~line3d();

  const pos3d& end1() const { return end1_; }
  const pos3d& end2() const { return end2_; }

  // The distance between the ends.
  double length() const { return end1_.dist(end2_); }

  // end1 + t * (end2 - end1); t is not limited to [0, 1].
  pos3d interpolate(double t) const {
    return pos3d((end2_.x() - end1_.x()) * t + end1_.x(), (end2_.y() - end1_.y()) * t + end1_.y(),
                 (end2_.z() - end1_.z()) * t + end1_.z());
  }

  // The parameter of the foot of the perpendicular from p on the unbounded line.
  double projectionParameter(const pos3d& p) const;

  // The foot of the perpendicular from p, its distance from p and its parameter.
  void project(const pos3d& p, pos3d& foot, double& distance, double& t) const;

  // Moves every point to its foot on the unbounded line; true if any moved.
  bool project(std::vector<pos3d>& points) const;

  // The distance from p to the segment or to the unbounded line.
  double distance(const pos3d& p, Representation r) const;

  // The mean distance of the points from the unbounded line.
  double distance(const std::vector<pos3d>& points) const;

  // The largest distance of the points from the unbounded line.
  double maxDistance(const std::vector<pos3d>& points) const;

  // The parameters s on this line and t on other of the points of closest
  // approach of the two unbounded lines.
  bool intersect(const line3d& other, double& s, double& t) const;

  // Replaces this line by its crossing point with other, or by the stretch
  // the two share when they are parallel.
  bool intersect(const line3d& other);

  // Lengthens the segment to reach p when p lies on the unbounded line.
  bool enclose(const pos3d& p, double tolerance);

  // Both ends equal, in order (a reversed line is not equal).
  bool operator==(const line3d& o) const {
    return end1_.isEqual(o.end1_) && end2_.isEqual(o.end2_);
  }
  bool operator!=(const line3d& o) const { return !(*this == o); }
  // Ordered by the first ends, then by the second ends.
  bool operator<(const line3d& o) const {
    if (!end1_.isEqual(o.end1_)) return end1_ < o.end1_;
    return end2_ < o.end2_;
  }

 private:
  pos3d end1_;
  pos3d end2_;
};

#endif  // ZIVURUV_SPATIAL_LINE3D_H_
