// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/cylindrical3d.h"

#include <cmath>

#include "ziVuruv/transform/cartesian3d.h"
#include "ziVuruv/transform/coordsysCopy.h"

namespace {

// The radial, tangential and axial directions at angle theta, in the frame of
// the system, as the axis images of a transformation: it turns components in
// these directions into components along the system's axes.
trans3d directionsAt(double theta) {
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  return trans3d(vec3d(c, s, 0.0), vec3d(-s, c, 0.0), vec3d(0.0, 0.0, 1.0), vec3d(0.0, 0.0, 0.0));
}

}  // namespace

cylindrical3d::~cylindrical3d() = default;

bool cylindrical3d::globalToLocal(const pos3d& p, trans3d& out) const {
  const pos3d q = globalToLocal(p);
  if (q.x() == 0.0) return false;
  trans3d placement;
  cartesian3d(m_origin, m_axes).globalToLocal(p, placement);
  // The placement is undone first, then the components are turned into the
  // directions at the point.
  out = directionsAt(q.y()).transpose() * placement;
  return true;
}

pos3d cylindrical3d::globalToLocal(const pos3d& p) const {
  const pos3d c = cartesian3d(m_origin, m_axes).globalToLocal(p);
  const double x = c.x();
  const double y = c.y();
  const double r = std::sqrt(y * y + x * x);
  if (r == 0.0) return pos3d(0.0, 0.0, c.z());
  return pos3d(r, std::atan2(y, x), c.z());
}

bool cylindrical3d::localToGlobal(const pos3d& q, trans3d& out) const {
  if (q.x() == 0.0) return false;
  trans3d placement;
  cartesian3d(m_origin, m_axes).localToGlobal(q, placement);
  out = placement * directionsAt(q.y());
  return true;
}

pos3d cylindrical3d::localToGlobal(const pos3d& q) const {
  const double r = q.x();
  const double theta = q.y();
  return cartesian3d(m_origin, m_axes)
      .localToGlobal(pos3d(r * std::cos(theta), r * std::sin(theta), q.z()));
}

coordsys3d* cylindrical3d::clone(bool persistent) const {
  return ziVuruv_detail::copySystem(*this, persistent);
}

coordsys3d& cylindrical3d::transform(const trans3d& t) {
  m_origin = t * m_origin;
  m_axes.transform(t);
  return *this;
}

coordsys3d::coord_unit cylindrical3d::getCoordinateUnit(int i) const {
  switch (i) {
    case 0:
    case 2:
      return LENGTH_UNIT;
    case 1:
      return ANGLE_UNIT;
    default:
      return NO_UNIT;
  }
}

std::string cylindrical3d::getCoordinateName(int i) const {
  switch (i) {
    case 0:
      return "r";
    case 1:
      return "theta";
    case 2:
      return "h";
    default:
      return std::string();
  }
}
