// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/cartesian3d.h"


#include "ziVuruv/transform/coordsysCopy.h"

// The global system itself is defined with the library's load-time objects.

cartesian3d::~cartesian3d() = default;

// The point is not used because a Cartesian frame has the same directions everywhere. out is a
// copy of M inverted, so it undoes the placement too. If M is singular, out is M itself.
bool cartesian3d::globalToLocal(const pos3d& /*p*/, trans3d& out) const {
  out = m_;
  out.invert();
  return true;
}

// Inverts a local copy so that the const object's M stays unchanged. The inverse is recomputed on
// every call.
pos3d cartesian3d::globalToLocal(const pos3d& p) const {
  trans3d inverse(m_);
  inverse.invert();
  return inverse * p;
}

bool cartesian3d::localToGlobal(const pos3d& /*p*/, trans3d& out) const {
  out = m_;
  return true;
}

pos3d cartesian3d::localToGlobal(const pos3d& p) const { return m_ * p; }

pos3d cartesian3d::origo() const {
  const vec3d o = m_.origo_vec();
  return pos3d(o.x(), o.y(), o.z());
}

// Only the x and z axis images of M are passed on. The y image and any scaling do not reach the
// returned system.
locsys3d cartesian3d::locsys() const { return locsys3d(m_.x_vec(), m_.z_vec()); }

// Slot 3 of m_ holds the translation. Writing it in place leaves the three axis images, and so the
// axes, as they were.
void cartesian3d::setOrigo(const pos3d& p) {
  double* translation = m_[3];
  translation[0] = p.x();
  translation[1] = p.y();
  translation[2] = p.z();
}

// Slots 0 to 2 of m_ take the axes of s without normalising them, and the translation slot is not
// touched.
void cartesian3d::setLocsys(const locsys3d& s) {
  const vec3d axes[3] = {s.x(), s.y(), s.z()};
  for (int i = 0; i < 3; ++i) {
    double* image = m_[i];
    image[0] = axes[i].x();
    image[1] = axes[i].y();
    image[2] = axes[i].z();
  }
}

coordsys3d* cartesian3d::clone(bool persistent) const {
  return ziVuruv_detail::copySystem(*this, persistent);
}

// t acts after M, so a local point is placed first and then moved. For example, a translation by
// (1, 1, 1) takes an origin at (7, 8, 9) to (8, 9, 10).
coordsys3d& cartesian3d::transform(const trans3d& t) {
  m_ = t * m_;
  return *this;
}

coordsys3d::coord_unit cartesian3d::getCoordinateUnit(int /*i*/) const { return LENGTH_UNIT; }

std::string cartesian3d::getCoordinateName(int i) const {
  switch (i) {
    case 0:
      return "x";
    case 1:
      return "y";
    case 2:
      return "z";
    default:
      return std::string();
  }
}
