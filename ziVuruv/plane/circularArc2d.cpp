// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/circularArc2d.h"

#include <cmath>
#include <new>
#include <typeinfo>

#include "ziVuruv/library/kvPi.h"
#include "ziVuruv/plane/arcParameter.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/cylindrical3d.h"
#include "ziVuruv/transform/locsys3d.h"

circularArc2d::circularArc2d(const pos2d& c, const pos2d& s, const pos2d& e)
    : m_centre(c), m_end1(s), m_end2(e) {
  // Without a radius, or without a direction to move the end point along,
  // the arc ends where it starts.
  if (isPoint() || e == c) {
    m_end2 = m_end1;
    return;
  }
  // Radially onto the circle. Along the line from the centre through e this
  // is the farther crossing with the circle; it is taken directly, as the
  // crossing test's absolute threshold would make small circles touch.
  const vec2d d = e - c;
  const double k = radius() / d.length();
  m_end2 = pos2d(c.x() + d.x() * k, c.y() + d.y() * k);

  const vec2d a = m_end1 - c;
  const vec2d b = m_end2 - c;
  const double theta = a.angle(b);
  m_angle = a.cross(b) > 0 ? theta : 2 * kPi - theta;
}

circularArc2d::circularArc2d(const pos2d& c, const pos2d& s, const double& a)
    : m_centre(c), m_end1(s), m_end2(s), m_angle(a) {
  if (isPoint()) {
    m_angle = 0.0;
    return;
  }
  m_end2 = pos(1.0);
}

cylindrical3d circularArc2d::frame() const {
  const vec3d x(m_end1.x() - m_centre.x(), m_end1.y() - m_centre.y(), 0.0);
  return cylindrical3d(pos3d(m_centre.x(), m_centre.y(), 0.0), locsys3d(x, vec3d(0, 0, 1)));
}

pos2d circularArc2d::pos(const double& t) {
  if (isPoint()) return m_centre;
  const pos3d p = frame().localToGlobal(pos3d(radius(), m_angle * t, 0.0));
  return pos2d(p.x(), p.y());
}

vec2d circularArc2d::tangent(const double& t) {
  if (isPoint()) return vec2d();
  const pos2d p = pos(t);
  const double phi = std::atan2(p.y() - m_centre.y(), p.x() - m_centre.x());
  if (m_angle >= 0) return vec2d(-std::sin(phi), std::cos(phi));
  return vec2d(std::sin(phi), -std::cos(phi));
}

double circularArc2d::param(const pos2d& p) const {
  if (isPoint()) return 0.0;
  const double theta = frame().globalToLocal(pos3d(p.x(), p.y(), 0.0)).y();
  return ziVuruv_detail::arcParameter(theta, m_angle);
}

segment2d* circularArc2d::clone(stxStrategyInterface* s) const {
  // The placement allocation is noexcept: null storage constructs nothing.
  return new (s, typeid(circularArc2d)) circularArc2d(*this);
}

int circularArc2d::intersectCircleLine(line2d& l, double* const t) const {
  const vec2d d = l.end2() - l.end1();
  const vec2d f = l.end1() - m_centre;
  const double dd = d.dot(d);
  if (!(dd > 0)) return 0;  // a point is no line
  const double r = radius();
  const double c = f.cross(d);
  const double delta = 4 * dd * r * r - 4 * c * c;
  if (delta > 1e-6) {
    const double w = std::sqrt(delta);
    t[0] = (-2 * d.dot(f) - w) * 0.5 / dd;
    t[1] = (w - 2 * d.dot(f)) * 0.5 / dd;
    return 2;
  }
  if (std::fabs(delta) < 1e-6) {
    t[0] = t[1] = -d.dot(f) / dd;
    return 1;
  }
  return 0;
}
