// Copyright 2026 The ziVuruv Authors.
//
// oriented_bbox3d.h
// -----------------------------------------------------------------------------
//
// `oriented_bbox3d`: a box whose edges follow the axes of a local axis system
// rather than the global axes. Boxes are built around points, segments and
// other boxes, grown, transformed, tested for containment and overlap, and cut
// by planes, segments and triangles.
//
// Representation: the origin corner p1 and the opposite corner p2 in global
// coordinates, the axes (`locsys3d`) and a flag that is false while the box is
// empty (an empty box has both corners at the origin). The local coordinate of
// a point q along an axis a from a point o is a.(q - o) / (a.a), so the
// extents dim_x, dim_y, dim_z are the local coordinates of p2 from p1, in
// units of the axis vectors (the library's axis systems are unit; they are
// not normalised here). An axis of length zero gives the local coordinate 0
// along it (a flat box), never NaN. The box is the set
// p1 + u x + v y + w z with 0 <= u <= dim_x, 0 <= v <= dim_y, 0 <= w <= dim_z.
//
// The extents are signed. Every construction and operation that places the
// corners itself keeps them non-negative: the corners are the local lower and
// upper corners. This includes a diagonal with negative components and a
// transformation that mirrors (the re-orthonormalised axes stay right-handed,
// so the corners are sorted again along them). Only a segment box with a
// negative margin larger than half its extent has a negative extent, and
// then contains nothing.
//
// Overlap of boxes with different axes is decided by the corners only: the
// boxes overlap when a corner of either lies within the other. Two boxes that
// cross like a plus sign, with no corner of either inside the other, do NOT
// overlap by this test; callers rely on this cheap test, so it is kept.
// Likewise `overlapCompletly` of boxes with different axes tests the corners
// within the accuracy and ignores its margin.
//
// Degenerate outcomes:
//   * `within`, `overlap` and `overlapCompletly` work on the stored corners
//     and do not look at the flag; a point with a NaN coordinate is never
//     within.
//   * Enclosing an empty box changes nothing (in either kind of box); a first
//     point enclosed into an empty box gets its margin like every other; an
//     empty box enclosing another box takes that box as it is, axes
//     included.
//   * Every cut of an empty box gives false and writes nothing. The segment
//     chord needs two distinct crossings of the face planes within the box;
//     these are exact comparisons, so in turned axes a segment touching
//     only a corner or an edge may give a chord as short as rounding. The
//     plane section needs more than two distinct points, and the plane of
//     a face gives that face's four corners. A flat box has undefined planes
//     for its degenerate faces, which then cut nothing.
//   * The triangle cut appends the triangle itself when it lies inside the
//     box (with a margin of 1e-6), gives false when the triangle's box in
//     these axes does not overlap this box, or when the triangle is
//     degenerate, and otherwise appends the triangles of the common regions
//     of the triangle and the plane section of the box in the triangle's
//     plane.
// Section points and triangles are appended to the caller's containers,
// never cleared.
//
// Comparisons: `==` needs equal flags, and either both boxes empty or both
// corners equal (tolerant) and equal axes. `<` puts every non-empty box before
// the empty ones (an empty box is less than nothing); otherwise p1, then p2
// decide in the tolerant point order; the axes are not compared.

#ifndef ZIVURUV_SPATIAL_ORIENTED_BBOX3D_H_
#define ZIVURUV_SPATIAL_ORIENTED_BBOX3D_H_

#include "kivra/List.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/trans3d.h"

class polygon3d;

class ZIVURUV_API oriented_bbox3d {
 public:
  // An empty box in the global axes.
  oriented_bbox3d() : oriented_bbox3d(false) {}
  // Corners at the origin, the global axes, the flag as given.
  explicit oriented_bbox3d(bool initialised) : initialised_(initialised) {}
  // Corners at the origin, the given axes, the flag as given.
  explicit oriented_bbox3d(const locsys3d& axes, bool initialised = false)
      : axes_(axes), initialised_(initialised) {}
  // The axis-aligned box b in the global axes, with b's flag.
  explicit oriented_bbox3d(const bbox3d& b)
      : p1_(b.p1()), p2_(b.p2()), initialised_(b.initialised()) {}
  // The box in the given axes spanned by a and b.
  oriented_bbox3d(const pos3d& a, const pos3d& b, const locsys3d& axes) { setBox(a, b, axes); }
  // The box in the given axes spanned by the ends of l.
  oriented_bbox3d(const line3d& l, const locsys3d& axes) { setBox(l.end1(), l.end2(), axes); }
  // The box in the given axes spanned by the ends of l, grown by d on every
  // side along the axes.
  oriented_bbox3d(const line3d& l, const locsys3d& axes, double d);
  // The box around centre whose diagonal has the local components diagonal.
  oriented_bbox3d(const pos3d& centre, const vec3d& diagonal, const locsys3d& axes);
  oriented_bbox3d(const oriented_bbox3d&) = default;
  oriented_bbox3d& operator=(const oriented_bbox3d&) = default;
  virtual ~oriented_bbox3d();

  const pos3d& p1() const { return p1_; }
  const pos3d& p2() const { return p2_; }
  const locsys3d& locsys() const { return axes_; }
  bool initialised() const { return initialised_; }

  // The signed extents along the axes; 0 for an empty box.
  double dim_x() const { return initialised_ ? project(p1_, axes_.x(), p2_) : 0.0; }
  double dim_y() const { return initialised_ ? project(p1_, axes_.y(), p2_) : 0.0; }
  double dim_z() const { return initialised_ ? project(p1_, axes_.z(), p2_) : 0.0; }

  // Grows the box along its axes to take p with margin d.
  void enclose(const pos3d& p, double d);
  // Grows the box to take the corners of other; an empty other changes nothing.
  void enclose(const oriented_bbox3d& other);

  // Every local coordinate of p from p1 lies in [0, dim] within the accuracy.
  bool within(const pos3d& p) const;
  // The boxes overlap (same axes: the intervals; different axes: a corner of
  // either lies within the other).
  bool overlap(const oriented_bbox3d& other) const;
  // other lies inside this box (same axes: grown by d; different axes: every
  // corner within, d unused).
  bool overlapCompletly(const oriented_bbox3d& other, double d) const;

  // Carries the box along by t. Returns this box.
  oriented_bbox3d& transform(const trans3d& t);

  // Appends the corners of the section of the box by the plane to section.
  bool intersect(const plane3d& pl, polygon3d& section) const;
  // The part of the segment l inside the box, in the direction of l.
  bool intersect(const line3d& l, line3d& chord) const;
  // Appends the part of the triangle inside the box to out, as triangles.
  bool intersect(const triangle3d& t, List<triangle3d>& out) const;

  bool operator==(const oriented_bbox3d& o) const;
  bool operator!=(const oriented_bbox3d& o) const { return !(*this == o); }
  bool operator<(const oriented_bbox3d& o) const;

 private:
  // The local coordinate of q along a from o; 0 along a zero axis.
  static double project(const pos3d& o, const vec3d& a, const pos3d& q) {
    const double aa = a.dot(a);
    if (aa == 0.0) return 0.0;
    return a.dot(vec3d(o, q)) / aa;
  }

  // The box in the given axes spanned by a and b: initialised, corners the
  // local lower and upper corners of the segment a-b.
  void setBox(const pos3d& a, const pos3d& b, const locsys3d& axes);
  // Sorts the corners again when an extent is negative.
  void sortCorners();
  // The corners from p1: o, o+ex, o+ey, o+ez, o+ex+ey, o+ex+ez, o+ey+ez,
  // o+ex+ey+ez.
  void corners(pos3d out[8]) const;
  // The local coordinates of q from p1.
  void local(const pos3d& q, double out[3]) const;
  // The extents as an array.
  void dims(double out[3]) const;

  pos3d p1_;
  pos3d p2_;
  locsys3d axes_;
  bool initialised_ = false;
};

#endif  // ZIVURUV_SPATIAL_ORIENTED_BBOX3D_H_
