// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/line2d.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <typeinfo>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/plane/line2dMath.h"
#include "ziVuruv/plane/segmentDistance2d.h"

vec2d line2d::tangent(const double&) {
  vec2d v = m_end2 - m_end1;
  v.normalise();
  return v;
}

double line2d::param(const pos2d& p) const {
  double t = 0.0;
  ziVuruv_detail::lineParam(end1(), end2(), p, t);
  return t;
}

segment2d* line2d::clone(stxStrategyInterface* s) const {
  // The placement allocation is noexcept: null storage constructs nothing.
  return new (s, typeid(line2d)) line2d(*this);
}

double line2d::distance(const pos2d& p) const {
  return ziVuruv_detail::segmentDistance2d(m_end1, m_end2, p);
}

bool line2d::pointOnLine(const pos2d& p, double& t) const {
  const pos2d& a = end1();
  const pos2d& b = end2();
  switch (ziVuruv_detail::lineParam(a, b, p, t)) {
    case ziVuruv_detail::ParamKind::kAtEnd:
      return true;
    case ziVuruv_detail::ParamKind::kDegenerate:
      return false;  // the line is a point, and p is not that point
    case ziVuruv_detail::ParamKind::kProjected:
      break;
  }
  const pos2d q(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t);
  const kvTolerant off(p.dist(q), ziVuruvBase::accuracy());
  return off == 0.0;
}

bool line2d::intersect(const line2d& o, pos2d& p) const {
  return ziVuruv_detail::crossLines(end1(), end2(), o.end1(), o.end2(), p);
}

bool line2d::intersect(const line2d& o, pos2d& p, double& t1, double& t2) const {
  pos2d q;
  if (!intersect(o, q)) return false;
  p = q;
  ziVuruv_detail::lineParam(end1(), end2(), q, t1);
  ziVuruv_detail::lineParam(o.end1(), o.end2(), q, t2);
  return true;
}

bool line2d::overlap(const line2d& o, std::pair<double, double>& r1,
                     std::pair<double, double>& r2) const {
  // A line whose ends coincide is a point: it has no stretch to share.
  if (end1() == end2()) return false;
  const double acc = ziVuruvBase::accuracy();
  // The highs start at the smallest positive double, not below zero.
  kvTolerant lo1(DBL_MAX, acc);
  kvTolerant hi1(DBL_MIN, acc);
  kvTolerant lo2(DBL_MAX, acc);
  kvTolerant hi2(DBL_MIN, acc);
  kvTolerant t(0.0, acc);

  // An end of o on this line: a range point on this line, o's own parameter
  // (0 or 1) on o.
  auto otherEnd = [&](const pos2d& e, double onOther) {
    double tv = 0.0;
    if (!pointOnLine(e, tv)) return;
    t = tv;
    if (!t.clamp(0.0, 1.0)) return;
    if (t < lo1) lo1 = t;
    if (hi1 < t) hi1 = t;
    if (lo2.value() > onOther) lo2 = onOther;
    if (onOther > hi2.value()) hi2 = onOther;
  };
  // An end of this line on o: the mirror image.
  auto ownEnd = [&](const pos2d& e, double onThis) {
    double tv = 0.0;
    if (!o.pointOnLine(e, tv)) return;
    t = tv;
    if (!t.clamp(0.0, 1.0)) return;
    lo1 = std::min(lo1.value(), onThis);
    hi1 = std::max(hi1.value(), onThis);
    if (t < lo2) lo2 = t;
    if (hi2 < t) hi2 = t;
  };
  otherEnd(o.end1(), 0.0);
  otherEnd(o.end2(), 1.0);
  ownEnd(end1(), 0.0);
  ownEnd(end2(), 1.0);

  if (!lo1.clamp(0.0, 1.0) || !hi1.clamp(0.0, 1.0)) return false;
  if (lo1 == hi1) return false;
  r1 = std::make_pair(lo1.value(), hi1.value());
  r2 = std::make_pair(lo2.value(), hi2.value());
  return true;
}
