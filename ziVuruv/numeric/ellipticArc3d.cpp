// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/ellipticArc3d.h"

#include <cmath>
#include <utility>

#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/library/kvPi.h"
#include "ziVuruv/spatial/plane3d.h"

namespace {

// v scaled to unit length; zero stays zero. Unlike `vec3d::normalise` this
// does not leave vectors shorter than the accuracy as they are.
vec3d unit(const vec3d& v) {
  const double len = v.length();
  return len > 0 ? v * (1.0 / len) : vec3d();
}

bool isPoint(const vec3d& v) { return isZero(v.length()); }

}  // namespace

ellipticArc3d::ellipticArc3d(const pos3d& c, const pos3d& p1, const pos3d& p2, bool p1First) {
  const plane3d pl(c, p1, p2);
  if (!pl.defined()) return;
  throughTwoPoints(c, p1, p2, pl.normal(), false, p1First);
}

ellipticArc3d::ellipticArc3d(const pos3d& c, const pos3d& p1, const pos3d& p2, const vec3d& n,
                             bool p1First) {
  const vec3d u(c, p1);
  const vec3d v(c, p2);
  if (isPoint(n) || isPoint(u) || isPoint(v) || n.isParallel(u)) return;
  throughTwoPoints(c, p1, p2, unit(n), u.isParallel(v), p1First);
}

ellipticArc3d::ellipticArc3d(const pos3d& c, const vec3d& n, const pos3d& p) {
  const vec3d major(c, p);
  if (isPoint(n) || isPoint(major) || n.isParallel(major)) return;
  m_center = c;
  m_normal = n;
  m_majorAxis = major;
  m_ratio = 1.0;
  m_angle1 = 0.0;
  m_angle2 = 2 * kPi;
  m_valid = true;
}

void ellipticArc3d::throughTwoPoints(const pos3d& c, const pos3d& p1, const pos3d& p2,
                                     const vec3d& n, bool parallel, bool p1First) {
  const vec3d u(c, p1);
  const vec3d v(c, p2);
  const double theta = u.angle(v);
  const double a = u.length();
  const double b = v.length();

  // The semi-axis perpendicular to u of the ellipse centred at c that has p1
  // at the end of an axis and passes through p2. Two points on one line
  // through c leave it open: a circle then.
  double s2 = a * a;
  if (!parallel) {
    const double sinT = std::sin(theta);
    const double cosT = std::cos(theta);
    s2 = b * b * a * a * sinT * sinT / (a * a - b * b * cosT * cosT);
  }
  if (!(s2 > 0) || !std::isfinite(s2)) return;
  const vec3d w = unit(n.cross(u)) * std::sqrt(s2);
  double r = w.length() / a;
  if (std::fabs(r - 1) < ziVuruvBase::accuracy()) r = 1;
  if (!(r > 0)) return;

  // Angles grow counter-clockwise about n. A normal against u x v finds p2
  // on the other side of the major axis, so the arc runs the other way round.
  const double sense = parallel || u.cross(v).dot(n) >= 0 ? 1.0 : -1.0;

  vec3d major;
  double ratio = 0.0;
  double angleP1 = 0.0;
  double angleP2 = 0.0;
  if (r <= 1) {
    // p1 lies on the major axis.
    major = u;
    ratio = r;
    angleP2 = sense * theta;
  } else {
    // p1 lies on the minor axis.
    const double phi = theta + kPi / 2;
    const double sinP = std::sin(phi);
    const double cosP = std::cos(phi);
    const double s2p = b * b * a * a * cosP * cosP / (a * a - b * b * sinP * sinP);
    if (!(s2p > 0) || !std::isfinite(s2p)) return;
    major = unit(u.cross(n)) * std::sqrt(s2p);
    ratio = a / major.length();
    if (!(ratio <= 1)) return;
    angleP1 = kPi / 2;
    angleP2 = kPi / 2 + sense * theta;
  }
  if (!p1First) std::swap(angleP1, angleP2);

  m_center = c;
  m_normal = n;
  m_majorAxis = major;
  m_ratio = ratio;
  m_angle1 = angleP1;
  m_angle2 = angleP2;
  m_valid = true;
}

vec3d ellipticArc3d::minorAxis() const {
  return unit(unit(m_normal).cross(m_majorAxis)) * (m_majorAxis.length() * m_ratio);
}

pos3d ellipticArc3d::position(const double& t) const {
  const vec3d A = m_majorAxis;
  const vec3d B = minorAxis();
  const double aa = A.dot(A);
  const double bb = B.dot(B);
  const double c = std::cos(t);
  const double s = std::sin(t);
  const double den = bb * c * c + aa * s * s;
  if (!(den > 0)) return m_center;  // an invalid arc has no axes
  const vec3d d = unit(A) * c + unit(B) * s;
  return m_center + d * std::sqrt(bb * aa / den);
}
