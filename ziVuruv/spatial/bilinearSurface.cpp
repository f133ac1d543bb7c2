// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/bilinearSurface.h"

#include <cmath>

#include "ziVuruv/foundation/ziVuruvBase.h"

namespace {

// Gauss-Newton steps before giving up.
const int kMaxSteps = 60;

// The normal equations count as singular when det(J^T J) is below this
// fraction of the product of the squared tangent lengths, i.e. when the
// tangents are parallel to within about 1e-6 radians.
const double kParallelTangents = 1e-12;

bool finite(const pos3d& p) {
  return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

}  // namespace

bilinearSurface::bilinearSurface(const polygon3d& q) : defined_(false) {
  if (q.size() != 4) return;
  const pVector<pos3d>& c = q.corners();
  vertex_[0] = c[0];  // V00
  vertex_[2] = c[1];  // V01
  vertex_[3] = c[2];  // V11
  vertex_[1] = c[3];  // V10
  defined_ = true;
}

pos3d bilinearSurface::operator()(double u, double v) const {
  const pos3d& v00 = vertex_[0];
  const vec3d du(v00, vertex_[1]);
  const vec3d dv(v00, vertex_[2]);
  const vec3d twist = vec3d(vertex_[1], vertex_[3]) - dv;
  return v00 + du * u + dv * v + twist * (u * v);
}

void bilinearSurface::tangents(double u, double v, vec3d& pu, vec3d& pv) const {
  const vec3d du(vertex_[0], vertex_[1]);
  const vec3d dv(vertex_[0], vertex_[2]);
  const vec3d twist = vec3d(vertex_[1], vertex_[3]) - dv;
  pu = du + twist * v;
  pv = dv + twist * u;
}

plane3d bilinearSurface::getClosestPlane() const {
  const pos3d& v00 = vertex_[0];
  const pos3d& v10 = vertex_[1];
  const pos3d& v01 = vertex_[2];
  const pos3d& v11 = vertex_[3];
  const pos3d c = (v00 + v10 + v01 + v11) * 0.25;

  const vec3d a(v00, v01);
  const vec3d b(v00, v10);
  const vec3d e(v01, v11);
  const vec3d f(v10, v11);
  const vec3d n1 = a.cross(b);
  const vec3d n2 = e.cross(-a);
  const vec3d n3 = (-b).cross(f);
  const vec3d n4 = (-f).cross(-e);
  vec3d n = (n1 + n2 + n3 + n4) * 0.25;
  const double len = n.length();
  // A zero mean normal stays zero, which makes the plane undefined.
  if (len > 0.0) n = vec3d(n.x() / len, n.y() / len, n.z() / len);
  return plane3d(c, n);
}

bool bilinearSurface::getParameters(const pos3d& p, double& u, double& v) {
  if (!finite(p)) return false;
  for (const pos3d& c : vertex_) {
    if (!finite(c)) return false;
  }
  double s = 0.5;
  double t = 0.5;
  for (int step = 0; step < kMaxSteps; ++step) {
    const vec3d r((*this)(s, t), p);
    vec3d pu, pv;
    tangents(s, t, pu, pv);
    const double a = pu.dot(pu);
    const double b = pu.dot(pv);
    const double c = pv.dot(pv);
    const double det = a * c - b * b;
    if (!(det > kParallelTangents * a * c) || !(det > 0.0)) return false;
    const double gu = pu.dot(r);
    const double gv = pv.dot(r);
    const double ds = (c * gu - b * gv) / det;
    const double dt = (a * gv - b * gu) / det;
    s += ds;
    t += dt;
    if (!std::isfinite(s) || !std::isfinite(t)) return false;
    if (std::fabs(ds) + std::fabs(dt) < 1e-14 * (1.0 + std::fabs(s) + std::fabs(t))) break;
  }
  if (!(*this)(s, t).isEqual(p)) return false;
  u = s;
  v = t;
  return true;
}
