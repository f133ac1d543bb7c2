// Copyright 2026 The ziVuruv Authors.
//
// bbox3d.h
// -----------------------------------------------------------------------------
//
// `bbox3d`: the axis-aligned spatial box [p1, p2] with a flag telling whether
// it holds anything yet.
//
// Representation: the lower corner p1 (smallest x, y, z), the upper corner p2
// (largest x, y, z) and the flag. An empty box has both corners at the origin.
// Every operation that writes corners keeps p1 <= p2 on every axis, except
// `enlarge` with a negative amount.
//
// Growing: `enclose` of a point or a box into an empty box first takes that
// point or box as it is, then grows; enclosing an empty box changes nothing.
//
// Comparisons: `within`, `overlap` and `overlapCompletly` work on the stored
// corners and do not look at the flag. `within` accepts points outside by
// less than the global accuracy; `overlap` counts touching boxes as
// overlapping; `overlapCompletly` compares exactly against the box grown by
// its margin.
//
// Cuts: the box is cut through its boundary representation (six face planes,
// twelve edges, see box_solid). Degenerate outcomes:
//   * every cut of an empty box, and `intersects` with an undefined plane,
//     gives false and writes nothing;
//   * the line chord needs two distinct crossings of the face planes inside
//     the box: a line touching the box at one point only gives false;
//   * the plane section needs more than two distinct points; the section by
//     the plane of a face is that face: its four corners, once each, in order
//     around the face.
// The section points are appended to the caller's polygon, never cleared.

#ifndef ZIVURUV_SPATIAL_BBOX3D_H_
#define ZIVURUV_SPATIAL_BBOX3D_H_

#include <vector>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"

class oriented_bbox3d;
class polygon3d;

class ZIVURUV_API bbox3d {
 public:
  // An empty box.
  bbox3d() : bbox3d(false) {}
  // Corners at the origin, the flag as given.
  explicit bbox3d(bool initialised) : initialised_(initialised) {}
  // The box spanned by a and b.
  bbox3d(const pos3d& a, const pos3d& b) : initialised_(true) { setBox(a, b); }
  // The cube [p - d, p + d].
  bbox3d(const pos3d& p, double d) : initialised_(false) { enclose(p, d); }
  // The box spanned by the ends of l.
  explicit bbox3d(const line3d& l) : initialised_(true) { setBox(l.end1(), l.end2()); }
  // The box spanned by the ends of l, grown by d on every side.
  bbox3d(const line3d& l, double d);
  // The box of the points, each grown by d; empty for no points.
  bbox3d(const std::vector<pos3d>& points, double d);
  bbox3d(const bbox3d&) = default;
  bbox3d& operator=(const bbox3d&) = default;

  const pos3d& p1() const { return p1_; }
  const pos3d& p2() const { return p2_; }
  bool initialised() const { return initialised_; }

  // Grows the box to take the cube [p - d, p + d].
  void enclose(const pos3d& p, double d) {
    if (!initialised_) {
      p1_ = p2_ = p;
      initialised_ = true;
    }
    p1_ = pos3d(lower(p1_.x(), p.x() - d), lower(p1_.y(), p.y() - d), lower(p1_.z(), p.z() - d));
    p2_ = pos3d(upper(p2_.x(), p.x() + d), upper(p2_.y(), p.y() + d), upper(p2_.z(), p.z() + d));
  }
  // Grows the box to take other; an empty other changes nothing.
  void enclose(const bbox3d& other);
  // Grows the box to take the eight corners of the oriented box ob; an empty
  // ob changes nothing.
  void enclose(const oriented_bbox3d& ob);

  // Moves p1 by -d and p2 by +d on every axis, empty or not.
  bbox3d& enlarge(const double& d) {
    p1_ = pos3d(p1_.x() - d, p1_.y() - d, p1_.z() - d);
    p2_ = pos3d(p2_.x() + d, p2_.y() + d, p2_.z() + d);
    return *this;
  }

  // The middle of the box.
  pos3d center() const { return (p1_ + p2_) / 2.0; }
  // The extents; 0 for an empty box.
  double dim_x() const { return initialised_ ? p2_.x() - p1_.x() : 0.0; }
  double dim_y() const { return initialised_ ? p2_.y() - p1_.y() : 0.0; }
  double dim_z() const { return initialised_ ? p2_.z() - p1_.z() : 0.0; }

  // p lies in the box grown by the accuracy.
  bool within(const pos3d& p) const;
  // The boxes share at least one point (touching counts).
  bool overlap(const bbox3d& other) const {
    return !(p1_.x() > other.p2_.x() || other.p1_.x() > p2_.x() || p1_.y() > other.p2_.y() ||
             other.p1_.y() > p2_.y() || p1_.z() > other.p2_.z() || other.p1_.z() > p2_.z());
  }
  // other lies inside this box grown by d.
  bool overlapCompletly(const bbox3d& other, double d) const;

  // The plane cuts or touches the box.
  bool intersects(const plane3d& pl) const;
  // Appends the corners of the section of the box by the plane to section.
  bool intersect(const plane3d& pl, polygon3d& section) const;
  // The part of the line inside the box, in the direction of l; with
  // segmentOnly, of the segment l.
  bool intersect(const line3d& l, line3d& chord, bool segmentOnly) const;

  // Same flag, and both empty or both corners equal (tolerant).
  bool operator==(const bbox3d& o) const;
  bool operator!=(const bbox3d& o) const { return !(*this == o); }
  // Non-empty boxes before empty ones; then by p1, then by p2 (tolerant).
  bool operator<(const bbox3d& o) const;

 private:
  // The smaller of a and b; b on a tie.
  static double lower(double a, double b) { return a < b ? a : b; }
  // The larger of a and b; b on a tie.
  static double upper(double a, double b) { return a > b ? a : b; }

  // Replaces the extent by the box spanned by a and b.
  void setBox(const pos3d& a, const pos3d& b) {
    if (!initialised_) {
      p1_ = p2_ = a;
      initialised_ = true;
    }
    p1_ = pos3d(lower(a.x(), b.x()), lower(a.y(), b.y()), lower(a.z(), b.z()));
    p2_ = pos3d(upper(a.x(), b.x()), upper(a.y(), b.y()), upper(a.z(), b.z()));
  }

  pos3d p1_;
  pos3d p2_;
  bool initialised_;
};

#endif  // ZIVURUV_SPATIAL_BBOX3D_H_
