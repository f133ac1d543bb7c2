// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/spherical3d.h"

#include <cmath>

#include "ziVuruv/transform/cartesian3d.h"
#include "ziVuruv/transform/coordsysCopy.h"

namespace {

// The radial, theta and phi directions at (theta, phi), in the frame of the
// system, as the axis images of a transformation: it turns components in
// these directions into components along the system's axes.
trans3d directionsAt(double theta, double phi) {
  const double ct = std::cos(theta);
  const double st = std::sin(theta);
  const double cp = std::cos(phi);
  const double sp = std::sin(phi);
  return trans3d(vec3d(sp * ct, sp * st, cp), vec3d(-st, ct, 0.0), vec3d(cp * ct, cp * st, -sp),
                 vec3d(0.0, 0.0, 0.0));
}

}  // namespace

spherical3d::~spherical3d() = default;

bool spherical3d::globalToLocal(const pos3d& p, trans3d& out) const {
  const pos3d q = globalToLocal(p);
  if (q.x() == 0.0) return false;
  trans3d placement;
  cartesian3d(m_origin, m_axes).globalToLocal(p, placement);
  // The placement is undone first, then the components are turned into the
  // directions at the point.
  out = directionsAt(q.y(), q.z()).transpose() * placement;
  return true;
}

pos3d spherical3d::globalToLocal(const pos3d& p) const {
  const pos3d c = cartesian3d(m_origin, m_axes).globalToLocal(p);
  const double x = c.x();
  const double y = c.y();
  const double z = c.z();
  const double r = std::sqrt(z * z + y * y + x * x);
  if (r == 0.0) return pos3d(0.0, 0.0, 0.0);
  // |z| <= r holds in exact arithmetic; the bound keeps acos defined even if
  // the quotient rounds past 1.
  const double cosPhi = std::fmax(-1.0, std::fmin(1.0, z / r));
  return pos3d(r, std::atan2(y, x), std::acos(cosPhi));
}

bool spherical3d::localToGlobal(const pos3d& q, trans3d& out) const {
  if (q.x() == 0.0) return false;
  trans3d placement;
  cartesian3d(m_origin, m_axes).localToGlobal(q, placement);
  out = placement * directionsAt(q.y(), q.z());
  return true;
}

pos3d spherical3d::localToGlobal(const pos3d& q) const {
  const double r = q.x();
  const double theta = q.y();
  const double phi = q.z();
  const double sp = std::sin(phi);
  return cartesian3d(m_origin, m_axes)
      .localToGlobal(pos3d(r * sp * std::cos(theta), r * sp * std::sin(theta), r * std::cos(phi)));
}

coordsys3d* spherical3d::clone(bool persistent) const {
  return ziVuruv_detail::copySystem(*this, persistent);
}

coordsys3d& spherical3d::transform(const trans3d& t) {
  m_origin = t * m_origin;
  m_axes.transform(t);
  return *this;
}

coordsys3d::coord_unit spherical3d::getCoordinateUnit(int i) const {
  switch (i) {
    case 0:
      return LENGTH_UNIT;
    case 1:
    case 2:
      return ANGLE_UNIT;
    default:
      return NO_UNIT;
  }
}

std::string spherical3d::getCoordinateName(int i) const {
  switch (i) {
    case 0:
      return "r";
    case 1:
      return "theta";
    case 2:
      return "phi";
    default:
      return std::string();
  }
}
