// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/ellipticArc2d.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <typeinfo>

#include "ziVuruv/numeric/romberg.h"
#include "ziVuruv/plane/arcParameter.h"

ellipticArc2d::ellipticArc2d(const pos2d& c, const vec2d& r1, const double& endAngle,
                             const double& startAngle, const double& ratio)
    : m_centre(c), m_r1(r1), m_ratio(ratio), m_startAngle(startAngle), m_endAngle(endAngle) {
  m_end1 = pos(0.0);
  m_end2 = pos(1.0);
}

pos2d ellipticArc2d::at(double phi) const {
  const vec2d b = r2();
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  return pos2d(m_centre.x() + m_r1.x() * c + b.x() * s, m_centre.y() + m_r1.y() * c + b.y() * s);
}

pos2d ellipticArc2d::pos(const double& t) { return at(angle() * t + m_startAngle); }

vec2d ellipticArc2d::tangent(const double& t) {
  const double phi = angle() * t + m_startAngle;
  return normalise(m_r1 * -std::sin(phi) + r2() * std::cos(phi));
}

double ellipticArc2d::length() const {
  const vec2d b = r2();
  const double aa = m_r1.dot(m_r1);
  const double bb = b.dot(b);
  const double sweep = angle();
  const double scale = std::sqrt(std::max(aa, bb)) * std::fabs(sweep);
  if (!(scale > 0)) return 0.0;
  // The speed |d pos / d phi| over the swept eccentric angles; r1 and r2 are
  // perpendicular, so its square is |r1|^2 sin^2 + |r2|^2 cos^2.
  auto speed = [aa, bb](double phi) {
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    return std::sqrt(aa * s * s + bb * c * c);
  };
  const double from = std::min(m_startAngle, m_endAngle);
  const double to = std::max(m_startAngle, m_endAngle);
  // The speed repeats every half turn, and for a slender ellipse it bends
  // sharply, over angles of about the axis ratio, where the arc passes the
  // ends of the long axis. Romberg's error estimate only sees such a bend once
  // the step resolves it, so rows with a coarser step are not accepted (and 64
  // intervals at least, so that no sampling falls in step with the period).
  // A bend narrower than 2^20 steps changes the length by far less than 1e-6.
  const double slender = std::sqrt(std::min(aa, bb) / std::max(aa, bb));
  int minHalvings = 6;
  while (minHalvings < ziVuruv_detail::kRombergMaxHalvings &&
         std::ldexp(to - from, -minHalvings) > slender / 8) {
    ++minHalvings;
  }
  // Once the step resolves the speed, the table's error estimate lies far
  // above the true error: this tolerance gives well below 1e-6 relative.
  const ziVuruv_detail::RombergResult r =
      ziVuruv_detail::romberg(speed, from, to, 1e-9 * scale, minHalvings);
  return sweep < 0 ? -r.value : r.value;
}

double ellipticArc2d::param(const pos2d& p) const {
  const vec2d b = r2();
  const double aa = m_r1.dot(m_r1);
  const double bb = b.dot(b);
  if (!(aa > 0)) return 0.0;
  const vec2d q = p - m_centre;
  // p - centre = r1 cos(phi) + r2 sin(phi) with r1 and r2 perpendicular.
  const double c = q.dot(m_r1) / aa;
  const double s = bb > 0 ? q.dot(b) / bb : 0.0;
  const double phi = std::atan2(s, c);
  return ziVuruv_detail::arcParameter(phi - m_startAngle, angle());
}

segment2d* ellipticArc2d::clone(stxStrategyInterface* s) const {
  // The placement allocation is noexcept: null storage constructs nothing.
  return new (s, typeid(ellipticArc2d)) ellipticArc2d(*this);
}
