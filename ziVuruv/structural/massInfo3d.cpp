// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/structural/massInfo3d.h"

#include <cmath>
#include <limits>

#include "kivra/List.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

namespace {

// asPoint and asVector copy the three components across, so that positions can be passed through
// locsys3d's transform_to and transform_from, which are called here with vectors.
pos3d asPoint(const vec3d& v) { return pos3d(v.x(), v.y(), v.z()); }
vec3d asVector(const pos3d& p) { return vec3d(p.x(), p.y(), p.z()); }

}  // namespace

// Only the three translational diagonal terms receive m; the coupling and inertia entries are left
// as the zero body has them, so the centre of gravity is p itself.
massInfo3d::massInfo3d(const pos3d& p, double m) : refPos_(p) {
  for (int i = 0; i < 3; ++i) m_(i, i) = m;
}

// The moments of a solid cuboid about its centre, m(b² + c²)/12, are written in the local axes and
// then turned into global ones. For extents 1, 2, 3 and m = 12: 13, 10 and 5. The coupling block
// stays zero because p is both the reference point and the centre of gravity, which rotate needs,
// since it turns only the inertia block.
massInfo3d::massInfo3d(const pos3d& p, double m, const bbox3d& box, const locsys3d& axes)
    : refPos_(p) {
  for (int i = 0; i < 3; ++i) m_(i, i) = m;
  const double dx = box.p2().x() - box.p1().x();
  const double dy = box.p2().y() - box.p1().y();
  const double dz = box.p2().z() - box.p1().z();
  m_(3, 3) = (dy * dy + dz * dz) * m / 12;
  m_(4, 4) = (dx * dx + dz * dz) * m / 12;
  m_(5, 5) = (dx * dx + dy * dy) * m / 12;
  rotate(axes, true);
}

// The mass equals the length and the inertia is first laid out as if the bar ran along the local x
// axis: nothing about x, L³/12 about y and z. For L = 2 that is 8/12. The second direction handed
// to locsys3d is global z, or global y when the bar is parallel to z, so the two directions given
// are never parallel.
massInfo3d::massInfo3d(const line3d& l) {
  const pos3d& e1 = l.end1();
  const pos3d& e2 = l.end2();
  const double len = l.length();
  refPos_ = pos3d((e1.x() + e2.x()) * 0.5, (e1.y() + e2.y()) * 0.5, (e1.z() + e2.z()) * 0.5);
  for (int i = 0; i < 3; ++i) m_(i, i) = len;
  m_(4, 4) = len * len / 12 * len;
  m_(5, 5) = m_(4, 4);
  // A bar of zero length is the zero body at its point: no axes to turn.
  if (len == 0.0) return;
  const vec3d x(e1, e2);
  const vec3d z = x.isParallel(vec3d(0, 0, 1)) ? vec3d(0, 1, 0) : vec3d(0, 0, 1);
  rotate(locsys3d(x, z), true);
}

massInfo3d::massInfo3d(const triangle3d& t) {
  const double area = t.area();
  // Also a NaN area: the zero body rather than a matrix of NaN.
  if (!(std::fabs(area) >= ziVuruvBase::accuracy())) return;
  // The reference point is set only after the area check, so a degenerate triangle keeps the
  // origin.
  refPos_ = t.centroid();

  const double len[3] = {t.line(0).length(), t.line(1).length(), t.line(2).length()};
  // k picks the longest side; on ties the lower index wins. The code takes len[k] as the length of
  // the base from b0 to b1, with t[k] as the apex, and a long base keeps h = 2A/b away from a
  // division by a short side.
  unsigned int k = 0;
  if (len[2] > len[0] && len[2] > len[1]) {
    k = 2;
  } else if (len[1] > len[0]) {
    k = 1;
  }
  const pos3d& b0 = t[k + 1];
  const pos3d& b1 = t[k + 2];
  const pos3d& apex = t[k];
  const double b = len[k];
  const vec3d x = normalise(vec3d(b0, b1));
  const vec3d toApex(b0, apex);
  const vec3d u = normalise(toApex);
  const vec3d z = x.cross(u);

  // h is the height over the base and a is the distance along the base from b0 to the foot of the
  // apex. For b = 2, h = 1, a = 0: ixx = 2/36, iyy = 8/36, and the polar term is 10/36.
  const double h = 2 * area / b;
  const double a = toApex.length() * x.dot(u);
  const double ixx = b * h * h * h / 36;
  const double iyy = (b * b * b * h - a * b * b * h + a * a * b * h) / 36;
  const double product = (b * b * h * h - 2 * a * b * h * h) / 72;

  for (int i = 0; i < 3; ++i) m_(i, i) = area;
  m_(3, 3) = ixx;
  m_(4, 4) = iyy;
  // For a plane lamina the moment about the normal (local z) is the sum of the two in-plane
  // moments.
  m_(5, 5) = ixx + iyy;
  m_(3, 4) = product;
  m_(4, 3) = product;
  rotate(locsys3d(x, z), true);
}

massInfo3d::massInfo3d(const polygon3d& p) {
  double area = 0.0;
  // The reference point is set to the centre of area before triangulating, so a polygon that fails
  // to triangulate still keeps it. Each triangle is then moved onto it by addMassInfo.
  p.area_cog(area, refPos_);
  List<triangle3d> triangles;
  if (!p.triangulate(triangles)) return;
  for (const triangle3d& t : triangles) addMassInfo(massInfo3d(t));
}

// The coupling block is not touched by rotate. The matrix is therefore first moved to the centre
// of gravity in local coordinates, which zeroes the coupling, then its inertia is turned into the
// global axes. Finally it is moved back out to p from the global centre cg, which rebuilds the
// coupling in global terms.
massInfo3d::massInfo3d(const pos3d& p, const matrix66& m, const locsys3d& axes) : m_(m) {
  // Work about p's local coordinates, where the given matrix holds.
  refPos_ = asPoint(axes.transform_to(asVector(p)));
  const pos3d c = getCog();
  translate(refPos_, c, true);
  rotate(axes, true);
  refPos_ = p;
  const pos3d cg = asPoint(axes.transform_from(asVector(c)));
  translate(cg, p, false);
}

// This reuses addMassInfo, which moves a body through its centre of gravity, by adding this body
// to a zero body at p.
void massInfo3d::setRefPos(const pos3d& p) {
  massInfo3d moved(p);
  moved.addMassInfo(*this);
  *this = moved;
}

double massInfo3d::getMassTerm(int i, int j) const {
  // Indices are 1-based; anything outside 1..6 yields NaN rather than an out-of-range read.
  if (i < 1 || i > 6 || j < 1 || j > 6) return std::numeric_limits<double>::quiet_NaN();
  return m_(i - 1, j - 1);
}

// The coupling block stores M(2,4) = -m rx, M(0,5) = -m ry and M(1,3) = -m rz, so subtracting each
// over m gives refPos + r. For unit masses at x = 0 and x = 2 summed at the origin, M(2,4) = -2, m
// = 2, and the result is x = 1. The test !(m > 0) also catches zero, negative and NaN mass.
pos3d massInfo3d::getCog() const {
  const double m = getMass();
  if (!(m > 0)) return refPos_;
  return refPos_ - pos3d(m_(2, 4) / m, m_(0, 5) / m, m_(1, 3) / m);
}

// Mass and coupling scale alike, so the centre of gravity is unchanged.
void massInfo3d::scaleMassInfo(double f) {
  for (int j = 0; j < 6; ++j) {
    for (int i = 0; i < 6; ++i) m_(i, j) *= f;
  }
}

// The copy goes first from its own reference point to its centre of gravity, removing the
// parallel-axis share, and then out to this reference point, adding it. The parallel-axis rule
// holds only for moves that start or end at the centre of gravity. A massless body adds nothing,
// since every term in translate is multiplied by its mass.
void massInfo3d::addMassInfo(const massInfo3d& other) {
  const pos3d c = other.getCog();
  massInfo3d copy(other);
  copy.translate(other.refPos_, c, true);
  copy.translate(c, refPos_, false);
  for (int j = 0; j < 6; ++j) {
    for (int i = 0; i < 6; ++i) m_(i, j) += copy.m_(i, j);
  }
}

// The copy is made with identity axes, so rotate does nothing. The body is then moved to the
// centre of gravity, and only then is the inertia turned into the given axes, because rotate
// ignores the coupling block.
void massInfo3d::getLocalMassInfo(const locsys3d& axes, massInfo3d& out) const {
  out = massInfo3d(refPos_, m_, locsys3d());
  out.setRefPos(getCog());
  out.rotate(axes, false);
}

void massInfo3d::translate(const pos3d& from, const pos3d& to, bool remove) {
  // Moving by d shifts the coupling terms the same way in either direction; only the inertia
  // change depends on remove. Moving towards the centre of gravity subtracts m d², moving away
  // adds it. For a unit mass moved from (2,0,0) to the origin, with d = (-2,0,0) and remove false:
  // M(1,5) becomes 2, M(2,4) becomes -2, and M(4,4) and M(5,5) each become 4.
  const vec3d d(from, to);
  if (d.isEqual(vec3d(0, 0, 0))) return;
  const double dx = d.x();
  const double dy = d.y();
  const double dz = d.z();
  const double m = m_(2, 2);
  m_(0, 4) -= m * dz;
  m_(0, 5) += m * dy;
  m_(1, 3) += m * dz;
  m_(1, 5) -= m * dx;
  m_(2, 3) -= m * dy;
  m_(2, 4) += m * dx;
  const double s = remove ? -m : m;
  m_(3, 3) += s * (dy * dy + dz * dz);
  m_(4, 4) += s * (dx * dx + dz * dz);
  m_(5, 5) += s * (dx * dx + dy * dy);
  // Products are stored with a negative sign, so adding m dx dy to a product means subtracting it
  // here.
  m_(3, 4) -= s * dx * dy;
  m_(3, 5) -= s * dx * dz;
  m_(4, 5) -= s * dy * dz;
  // Only upper-triangle entries were changed above; symmetrise mirrors them down.
  symmetrise();
}

// Only the 3 x 3 inertia block is transformed, J' = Rᵀ J R. The translational diagonal is
// unchanged by a rotation, and the coupling block is left as it is, so callers rotate only about
// the centre of gravity, where the coupling is zero.
void massInfo3d::rotate(const locsys3d& axes, bool toGlobal) {
  if (axes.isIdentity()) return;
  const matrix2d<3, 3, double> a = axes.matrix();
  // R as given, or its transpose towards the global axes.
  double r[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r[i][j] = toGlobal ? a(j, i) : a(i, j);
  }
  // J R, then R^T (J R).
  double jr[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      jr[i][j] = m_(3 + i, 3) * r[0][j] + m_(3 + i, 4) * r[1][j] + m_(3 + i, 5) * r[2][j];
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      m_(3 + i, 3 + j) = r[0][i] * jr[0][j] + r[1][i] * jr[1][j] + r[2][i] * jr[2][j];
    }
  }
  symmetrise();
}

void massInfo3d::symmetrise() {
  // The lower triangle is always overwritten from the upper one, so writes below the diagonal do
  // not survive.
  for (int j = 1; j < 6; ++j) {
    for (int i = 0; i < j; ++i) m_(j, i) = m_(i, j);
  }
}
