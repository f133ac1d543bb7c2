// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/oriented_bbox3d.h"


#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/spatial/box_solid.h"
#include "ziVuruv/spatial/polygon3d.h"

namespace {

// The margin within which a triangle counts as inside the box.
const double kInsideMargin = 1e-6;

// o + a * k.
pos3d along(const pos3d& o, double a, const vec3d& k) { return o + k * a; }

}  // namespace

// For each axis, pk is end2's local coordinate from end1. p1 steps by min(pk, 0) - d and p2 by
// max(pk, 0) + d. For ends At(1,2,0) and At(0,0,1) with d = 0.25, pk is (-1, -2, 1), so p1 =
// At(-0.25, -0.25, -0.25) and the extents are 1.5, 2.5, 1.5. No sortCorners is called, so a large
// negative d leaves a negative extent.
oriented_bbox3d::oriented_bbox3d(const line3d& l, const locsys3d& axes, double d)
    : axes_(axes), initialised_(true) {
  const pos3d& a = l.end1();
  // The axis pointers refer to the stored copy axes_, which the initialiser list has already
  // filled.
  const vec3d* k[3] = {&axes_.x(), &axes_.y(), &axes_.z()};
  p1_ = a;
  p2_ = a;
  for (int i = 0; i < 3; ++i) {
    const double pk = project(a, *k[i], l.end2());
    p1_ = along(p1_, (pk < 0.0 ? pk : 0.0) - d, *k[i]);
    p2_ = along(p2_, (pk > 0.0 ? pk : 0.0) + d, *k[i]);
  }
}

oriented_bbox3d::oriented_bbox3d(const pos3d& centre, const vec3d& diagonal, const locsys3d& axes)
    : axes_(axes), initialised_(true) {
  // The diagonal is given in local components, so it is carried to global before halving. A
  // negative component makes an extent negative, which sortCorners then repairs.
  const vec3d half = axes.transform_from(diagonal) * 0.5;
  p1_ = centre - half;
  p2_ = centre + half;
  sortCorners();
}

oriented_bbox3d::~oriented_bbox3d() = default;

void oriented_bbox3d::setBox(const pos3d& a, const pos3d& b, const locsys3d& axes) {
  initialised_ = true;
  axes_ = axes;
  const vec3d* k[3] = {&axes_.x(), &axes_.y(), &axes_.z()};
  p1_ = a;
  p2_ = a;
  for (int i = 0; i < 3; ++i) {
    const double pk = project(a, *k[i], b);
    p1_ = along(p1_, pk < 0.0 ? pk : 0.0, *k[i]);
    p2_ = along(p2_, pk > 0.0 ? pk : 0.0, *k[i]);
  }
}

void oriented_bbox3d::sortCorners() {
  if (!initialised_) return;
  // Only a negative extent triggers the rebuild. setBox then re-spans the box from the current
  // corners, giving the local lower and upper corners.
  if (dim_x() < 0.0 || dim_y() < 0.0 || dim_z() < 0.0) {
    // setBox writes the fields it reads from: pass copies.
    const pos3d a = p1_;
    const pos3d b = p2_;
    const locsys3d axes = axes_;
    setBox(a, b, axes);
  }
}

// These are coordinates from p1 along each axis, in units of that axis; a zero axis gives 0.
void oriented_bbox3d::local(const pos3d& q, double out[3]) const {
  out[0] = project(p1_, axes_.x(), q);
  out[1] = project(p1_, axes_.y(), q);
  out[2] = project(p1_, axes_.z(), q);
}

void oriented_bbox3d::dims(double out[3]) const {
  out[0] = dim_x();
  out[1] = dim_y();
  out[2] = dim_z();
}

// All eight corners are built from p1 with the signed extents, so they are the true corners only
// while the extents are non-negative.
void oriented_bbox3d::corners(pos3d out[8]) const {
  const vec3d ex = axes_.x() * dim_x();
  const vec3d ey = axes_.y() * dim_y();
  const vec3d ez = axes_.z() * dim_z();
  const pos3d& o = p1_;
  out[0] = o;
  out[1] = o + ex;
  out[2] = o + ey;
  out[3] = o + ez;
  out[4] = o + ex + ey;
  out[5] = o + ex + ez;
  out[6] = o + ey + ez;
  out[7] = o + ex + ey + ez;
}

// Per axis, the lower bound moves to min(q - d, 0) and the upper to max(q + d, dim). For a box at
// At(.5,.5,.5) with unit extents and the point At(3,0,1), q = (2.5, -0.5, 0.5), so p1 becomes
// At(0.5, 0, 0.5) and the extents become 2.5, 1.5, 1.
void oriented_bbox3d::enclose(const pos3d& p, double d) {
  if (!initialised_) {
    // The point is taken as it is, then grown by the margin below.
    p1_ = p2_ = p;
    initialised_ = true;
  }
  double q[3];
  double dim[3];
  local(p, q);
  dims(dim);
  const vec3d* k[3] = {&axes_.x(), &axes_.y(), &axes_.z()};
  // Both new corners step from the old p1, because q and dim are measured from it. Writing p1_
  // inside the loop would shift that frame.
  pos3d lower = p1_;
  pos3d upper = p1_;
  for (int i = 0; i < 3; ++i) {
    const double lo = q[i] - d < 0.0 ? q[i] - d : 0.0;
    const double hi = q[i] + d > dim[i] ? q[i] + d : dim[i];
    lower = along(lower, lo, *k[i]);
    upper = along(upper, hi, *k[i]);
  }
  p1_ = lower;
  p2_ = upper;
}

void oriented_bbox3d::enclose(const oriented_bbox3d& other) {
  // An empty box has its corners at the origin, which it does not hold.
  if (!other.initialised_) return;
  // An empty box takes the other box as it is, axes included.
  if (!initialised_) setBox(other.p1_, other.p2_, other.axes_);
  pos3d c[8];
  other.corners(c);
  // Each corner is taken without a margin and this box keeps its own axes. For different axes, the
  // result is the box in these axes around the other's corners.
  for (const pos3d& p : c) enclose(p, 0.0);
}

bool oriented_bbox3d::within(const pos3d& p) const {
  const double acc = ziVuruvBase::accuracy();
  double q[3];
  double dim[3];
  local(p, q);
  dims(dim);
  for (int i = 0; i < 3; ++i) {
    // Written so that NaN fails.
    if (!(-q[i] <= acc && q[i] - dim[i] < acc)) return false;
  }
  return true;
}

bool oriented_bbox3d::overlap(const oriented_bbox3d& other) const {
  // With identical axes this is an exact interval test on other's p1 and p2 in local coordinates.
  // Touching counts because the comparisons are >= and <=, and the accuracy is not applied.
  if (axes_ == other.axes_) {
    double a[3];
    double b[3];
    double dim[3];
    local(other.p1_, a);
    local(other.p2_, b);
    dims(dim);
    for (int i = 0; i < 3; ++i) {
      if (!(b[i] >= 0.0 && a[i] <= dim[i])) return false;
    }
    return true;
  }
  // With different axes, only corner containment is tested, within the accuracy.
  pos3d c[8];
  other.corners(c);
  for (const pos3d& p : c) {
    if (within(p)) return true;
  }
  corners(c);
  for (const pos3d& p : c) {
    if (other.within(p)) return true;
  }
  return false;
}

// With the same axes, both of other's corners must lie in [-d, dim + d] on every axis. Otherwise
// every corner must be within, and d is not used.
bool oriented_bbox3d::overlapCompletly(const oriented_bbox3d& other, double d) const {
  if (axes_ == other.axes_) {
    double a[3];
    double b[3];
    double dim[3];
    local(other.p1_, a);
    local(other.p2_, b);
    dims(dim);
    for (int i = 0; i < 3; ++i) {
      const double lo = -d;
      const double hi = dim[i] + d;
      if (!(a[i] >= lo && a[i] <= hi && b[i] >= lo && b[i] <= hi)) return false;
    }
    return true;
  }
  pos3d c[8];
  other.corners(c);
  for (const pos3d& p : c) {
    if (!within(p)) return false;
  }
  return true;
}

// The axes are moved first, then the corners, and the extents are re-read in the new axes.
oriented_bbox3d& oriented_bbox3d::transform(const trans3d& t) {
  axes_.transform(t);
  p1_ = t * p1_;
  p2_ = t * p2_;
  // A mirroring leaves the rebuilt right-handed axes pointing against the box.
  sortCorners();
  return *this;
}

bool oriented_bbox3d::intersect(const plane3d& pl, polygon3d& section) const {
  if (!initialised_) return false;
  return box_solid(*this).intersect(pl, section);
}

// lineParameters gives the box crossings as parameters of l. Both at or beyond 1, or both at or
// before 0, means the box lies wholly past one end. Clamping to [0, 1] keeps the chord on the
// segment. For At(1,.5,-1)..At(1,.5,2) the crossings are 1/3 and 4/3, so the chord runs from w = 0
// to w = 2.
bool oriented_bbox3d::intersect(const line3d& l, line3d& chord) const {
  if (!initialised_) return false;
  double lo = 0.0;
  double hi = 0.0;
  const auto inside = [this](const pos3d& p) { return within(p); };
  if (!box_solid(*this).lineParameters(l, inside, lo, hi)) return false;
  if ((lo >= 1 && hi >= 1) || (lo <= 0 && hi <= 0)) return false;
  if (hi > 1) hi = 1;
  if (lo < 0) lo = 0;
  if (lo == hi) return false;
  chord = line3d(l.interpolate(lo), l.interpolate(hi));
  return true;
}

// The triangle's own box in these axes decides the cheap cases. If it is inside within
// kInsideMargin, the triangle is appended unchanged. If there is no overlap, the result is false.
// Otherwise the box is cut by the triangle's plane, that section is intersected with the triangle,
// and each region is triangulated.
bool oriented_bbox3d::intersect(const triangle3d& t, List<triangle3d>& out) const {
  if (!initialised_) return false;
  oriented_bbox3d tb(axes_, false);
  for (unsigned int i = 0; i < 3; ++i) tb.enclose(t[i], 0.0);
  if (overlapCompletly(tb, kInsideMargin)) {
    out.push_back(t);
    return true;
  }
  if (!overlap(tb)) return false;

  const plane3d plane(t.centroid(), t.normal());
  polygon3d section;
  if (!intersect(plane, section)) return false;
  List<polygon3d> regions;
  if (!polygon3d(t).intersect(section, plane, regions)) return false;
  bool any = false;
  for (const polygon3d& r : regions) {
    // The result is true if at least one region gave triangles; regions that fail to triangulate
    // are skipped.
    if (r.triangulate(out)) any = true;
  }
  return any;
}

bool oriented_bbox3d::operator==(const oriented_bbox3d& o) const {
  // Two empty boxes are equal whatever their axes; the tolerant corner checks apply only to
  // initialised boxes.
  if (initialised_ != o.initialised_) return false;
  if (!initialised_) return true;
  return p1_.isEqual(o.p1_) && p2_.isEqual(o.p2_) && axes_ == o.axes_;
}

bool oriented_bbox3d::operator<(const oriented_bbox3d& o) const {
  if (!initialised_) return false;
  if (!o.initialised_) return true;
  // Tolerantly equal p1 hand the decision to p2. Tolerantly equal p2 give false, so boxes that
  // compare == are never less than each other.
  if (!p1_.isEqual(o.p1_)) return p1_ < o.p1_;
  if (p2_.isEqual(o.p2_)) return false;
  return p2_ < o.p2_;
}
