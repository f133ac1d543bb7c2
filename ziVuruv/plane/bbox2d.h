// Copyright 2026 The ziVuruv Authors.
//
// bbox2d.h
// -----------------------------------------------------------------------------
//
// `bbox2d`: the axis-aligned rectangle of the plane, from the lower corner
// `p1()` (minimum x and y) to the upper corner `p2()` (maximum x and y).
//
// A box knows whether it has been given any extent: an uninitialised box is the
// empty box, and the first point enclosed defines it. The operations that set
// the corners from points keep p1 <= p2 in each coordinate. A freshly built
// empty box has both corners at the origin; the corners of an empty box mean
// nothing, and the geometric tests (`overlap`, `overlapCompletly`, `within`,
// `intersect`) do not look at the flag, so callers test `initialised()` first.
//
// Comparisons are inclusive and without tolerance, except `within` with its
// accuracy band and `==`, which compares corners as points (global accuracy).
// Two empty boxes are equal whatever their corners hold; empty boxes sort after
// every initialised box. `intersect` of boxes that only touch gives an
// initialised box of zero width or height; of disjoint boxes, the empty box.

#ifndef ZIVURUV_PLANE_BBOX2D_H_
#define ZIVURUV_PLANE_BBOX2D_H_

#include <algorithm>
#include <cmath>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/points/pos2d.h"

class line2d;

class ZIVURUV_API bbox2d {
 public:
  // Both corners at the origin; initialised when `init` is true.
  explicit bbox2d(bool init = false) : m_init(init) {}
  // The box spanned by two points.
  bbox2d(const pos2d& a, const pos2d& b) { setBox(a, b); }
  // The box spanned by the ends of l.
  explicit bbox2d(const line2d& l);
  // The box spanned by the ends of l, widened by m on every side.
  bbox2d(const line2d& l, double m);
  bbox2d(const bbox2d&) = default;
  bbox2d& operator=(const bbox2d&) = default;
  virtual ~bbox2d();

  const pos2d& p1() const { return m_p1; }
  const pos2d& p2() const { return m_p2; }
  bool initialised() const { return m_init; }

  // Grows the box to hold the square of half-side m around p; an empty box
  // becomes that square.
  void enclose(const pos2d& p, double m) {
    if (!m_init) {
      m_p1 = p;
      m_p2 = p;
      m_init = true;
    }
    if (p.x() - m <= m_p1.x()) m_p1.x(p.x() - m);
    if (m_p2.x() <= p.x() + m) m_p2.x(p.x() + m);
    if (p.y() - m <= m_p1.y()) m_p1.y(p.y() - m);
    if (m_p2.y() <= p.y() + m) m_p2.y(p.y() + m);
  }

  // Whether the boxes share a point (inclusive).
  bool overlap(const bbox2d& o) const {
    return m_p1.x() <= o.m_p2.x() && o.m_p1.x() <= m_p2.x() && m_p1.y() <= o.m_p2.y() &&
           o.m_p1.y() <= m_p2.y();
  }

  // Whether o lies inside this box widened by t on every side (inclusive).
  bool overlapCompletly(const bbox2d& o, double t) const {
    return m_p1.x() <= o.m_p1.x() + t && m_p1.x() <= o.m_p2.x() + t && o.m_p1.x() - t <= m_p2.x() &&
           o.m_p2.x() - t <= m_p2.x() && m_p1.y() <= o.m_p1.y() + t && m_p1.y() <= o.m_p2.y() + t &&
           o.m_p1.y() - t <= m_p2.y() && o.m_p2.y() - t <= m_p2.y();
  }

  // Whether p lies in the closed box; with `tolerant`, also within the
  // accuracy outside its sides.
  bool within(const pos2d& p, bool tolerant) const {
    return inRange(p.x(), m_p1.x(), m_p2.x(), tolerant) &&
           inRange(p.y(), m_p1.y(), m_p2.y(), tolerant);
  }

  // The common part of the two boxes; the empty box when they are disjoint.
  bbox2d intersect(const bbox2d& o) const;

  // Equal flags, and for initialised boxes equal corners (global accuracy).
  bool operator==(const bbox2d& o) const;
  bool operator!=(const bbox2d& o) const { return !(*this == o); }
  // Initialised boxes by lower, then upper corner; empty boxes last.
  bool operator<(const bbox2d& o) const;

 private:
  // Marks the box initialised and spans it between a and b.
  void setBox(const pos2d& a, const pos2d& b) {
    m_init = true;
    m_p1 = pos2d(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    m_p2 = pos2d(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
  }

  static bool inRange(double v, double lo, double hi, bool tolerant) {
    if (lo <= v && v <= hi) return true;
    if (!tolerant) return false;
    const double acc = ziVuruvBase::accuracy();
    return std::fabs(v - lo) < acc || std::fabs(v - hi) < acc;
  }

  pos2d m_p1;
  pos2d m_p2;
  bool m_init = false;
};

#endif  // ZIVURUV_PLANE_BBOX2D_H_
