// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/bbox2d.h"

#include <algorithm>

#include "ziVuruv/plane/line2d.h"

bbox2d::bbox2d(const line2d& l) { setBox(l.end1(), l.end2()); }

bbox2d::bbox2d(const line2d& l, double m) {
  const pos2d& a = l.end1();
  const pos2d& b = l.end2();
  const double xmin = std::min(a.x(), b.x());
  const double ymin = std::min(a.y(), b.y());
  const double xmax = std::max(a.x(), b.x());
  const double ymax = std::max(a.y(), b.y());
  setBox(pos2d(xmin - m, ymin - m), pos2d(xmax + m, ymax + m));
}

bbox2d::~bbox2d() = default;

bbox2d bbox2d::intersect(const bbox2d& o) const {
  const pos2d lo(std::max(m_p1.x(), o.m_p1.x()), std::max(m_p1.y(), o.m_p1.y()));
  const pos2d hi(std::min(m_p2.x(), o.m_p2.x()), std::min(m_p2.y(), o.m_p2.y()));
  // The test is strict, so boxes that only touch give an initialised box of zero width or height.
  if (hi.x() < lo.x() || hi.y() < lo.y()) return bbox2d(false);
  return bbox2d(lo, hi);
}

bool bbox2d::operator==(const bbox2d& o) const {
  if (m_init != o.m_init) return false;
  // Two empty boxes are equal whatever their corners hold.
  if (!m_init) return true;
  return m_p1 == o.m_p1 && m_p2 == o.m_p2;
}

bool bbox2d::operator<(const bbox2d& o) const {
  // An empty box is never less, and any initialised box is less than an empty one. Initialised
  // boxes compare by p1, then p2.
  if (!m_init) return false;
  if (!o.m_init) return true;
  if (m_p1 != o.m_p1) return m_p1 < o.m_p1;
  if (m_p2 != o.m_p2) return m_p2 < o.m_p2;
  return false;
}
