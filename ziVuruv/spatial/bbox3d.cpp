// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/bbox3d.h"


#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/spatial/box_solid.h"
#include "ziVuruv/spatial/oriented_bbox3d.h"
#include "ziVuruv/spatial/polygon3d.h"

namespace {

// v snapped to lo or hi when within the accuracy of it, then tested against
// [lo, hi].
bool withinSnapped(double v, double lo, double hi) {
  kvTolerant k(v, 0.0);
  return k.clamp(lo, hi);
}

}  // namespace

bbox3d::bbox3d(const line3d& l, double d) : initialised_(true) {
  const pos3d& a = l.end1();
  const pos3d& b = l.end2();
  p1_ = pos3d(lower(a.x(), b.x()) - d, lower(a.y(), b.y()) - d, lower(a.z(), b.z()) - d);
  p2_ = pos3d(upper(a.x(), b.x()) + d, upper(a.y(), b.y()) + d, upper(a.z(), b.z()) + d);
}

bbox3d::bbox3d(const std::vector<pos3d>& points, double d) : initialised_(false) {
  for (const pos3d& p : points) enclose(p, d);
}

void bbox3d::enclose(const bbox3d& other) {
  if (!other.initialised_) return;
  if (!initialised_) setBox(other.p1_, other.p2_);
  p1_ = pos3d(lower(p1_.x(), other.p1_.x()), lower(p1_.y(), other.p1_.y()),
              lower(p1_.z(), other.p1_.z()));
  p2_ = pos3d(upper(p2_.x(), other.p2_.x()), upper(p2_.y(), other.p2_.y()),
              upper(p2_.z(), other.p2_.z()));
}

void bbox3d::enclose(const oriented_bbox3d& ob) {
  // An empty box has its corners at the origin, which it does not hold.
  if (!ob.initialised()) return;
  if (!initialised_) setBox(ob.p1(), ob.p1());
  const vec3d ex = ob.locsys().x() * ob.dim_x();
  const vec3d ey = ob.locsys().y() * ob.dim_y();
  const pos3d& a = ob.p1();
  const pos3d& b = ob.p2();
  const pos3d corners[8] = {a, a + ex, a + ey, a + ex + ey, b, b - ex, b - ey, b - ex - ey};
  for (const pos3d& c : corners) enclose(c, 0.0);
}

bool bbox3d::within(const pos3d& p) const {
  return withinSnapped(p.x(), p1_.x(), p2_.x()) && withinSnapped(p.y(), p1_.y(), p2_.y()) &&
         withinSnapped(p.z(), p1_.z(), p2_.z());
}

bool bbox3d::overlapCompletly(const bbox3d& other, double d) const {
  const double lo[3] = {p1_.x() - d, p1_.y() - d, p1_.z() - d};
  const double hi[3] = {p2_.x() + d, p2_.y() + d, p2_.z() + d};
  const double a[3] = {other.p1_.x(), other.p1_.y(), other.p1_.z()};
  const double b[3] = {other.p2_.x(), other.p2_.y(), other.p2_.z()};
  for (int k = 0; k < 3; ++k) {
    if (!(a[k] >= lo[k] && a[k] <= hi[k] && b[k] >= lo[k] && b[k] <= hi[k])) return false;
  }
  return true;
}

bool bbox3d::intersects(const plane3d& pl) const {
  // An undefined plane would put every corner on side 0.
  if (!initialised_ || !pl.defined()) return false;
  const vec3d ex(dim_x(), 0, 0);
  const vec3d ey(0, dim_y(), 0);
  const pos3d corners[8] = {p1_, p1_ + ex, p1_ + ey, p1_ + ex + ey,
                            p2_, p2_ - ex, p2_ - ey, p2_ - (ex + ey)};
  const int s0 = pl.side(corners[0]);
  if (s0 == 0) return true;
  for (int i = 1; i < 8; ++i) {
    if (pl.side(corners[i]) != s0) return true;
  }
  return false;
}

bool bbox3d::intersect(const plane3d& pl, polygon3d& section) const {
  if (!initialised_) return false;
  return box_solid(*this).intersect(pl, section);
}

bool bbox3d::intersect(const line3d& l, line3d& chord, bool segmentOnly) const {
  if (!initialised_) return false;
  double lo = 0.0;
  double hi = 0.0;
  const auto inside = [this](const pos3d& p) { return within(p); };
  if (!box_solid(*this).lineParameters(l, inside, lo, hi)) return false;
  if (segmentOnly) {
    if ((lo >= 1 && hi >= 1) || (lo <= 0 && hi <= 0)) return false;
    if (hi > 1) hi = 1;
    if (lo < 0) lo = 0;
    if (lo == hi) return false;
  }
  chord = line3d(l.interpolate(lo), l.interpolate(hi));
  return true;
}

bool bbox3d::operator==(const bbox3d& o) const {
  if (initialised_ != o.initialised_) return false;
  if (!initialised_) return true;
  return p1_.isEqual(o.p1_) && p2_.isEqual(o.p2_);
}

bool bbox3d::operator<(const bbox3d& o) const {
  if (!initialised_) return false;
  if (!o.initialised_) return true;
  if (!p1_.isEqual(o.p1_)) return p1_ < o.p1_;
  if (p2_.isEqual(o.p2_)) return false;
  return p2_ < o.p2_;
}
