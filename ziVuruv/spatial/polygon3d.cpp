// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/polygon3d.h"

#include <cmath>
#include <map>
#include <vector>

#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/polygon2dEarClipping.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

// The corner hits of a segment must add up to this before a corner counts as
// the crossing.
const int kMinCornerHits = 5;

// p lies within the point tolerance of its foot on pl (false for NaN).
bool onPlane(const plane3d& pl, const pos3d& p) {
  return p.dist(pl.project(p)) <= kvModelTolerances::point_tolerance();
}

}  // namespace

polygon3d::~polygon3d() = default;

bool polygon3d::operator==(const polygon3d& o) const {
  if (corners_.size() != o.corners_.size()) return false;
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    if (!corners_[i].isEqual(o.corners_[i])) return false;
  }
  return true;
}

bbox3d polygon3d::bounding() const {
  bbox3d box;
  for (const pos3d& c : corners_) box.enclose(c, 0.0);
  return box;
}

void polygon3d::normal(int i, double& nx, double& ny, double& nz) const {
  const int n = static_cast<int>(corners_.size());
  nx = ny = nz = 0.0;
  // A corner needs a successor and a predecessor other than itself.
  if (n < 2) return;
  const int last = n - 1;
  if (i < 0) i = 0;
  if (i > last) i = last;
  const pos3d& a = corners_[i];
  const pos3d& b = corners_[i == last ? 0 : i + 1];
  const pos3d& c = corners_[i == 0 ? last : i - 1];
  const vec3d v = vec3d(a, b) * vec3d(a, c);
  nx = v.x();
  ny = v.y();
  nz = v.z();
}

double polygon3d::area() const {
  const std::size_t n = corners_.size();
  if (n < 3) return 0.0;
  const pos3d& c0 = corners_[0];
  vec3d s;
  for (std::size_t k = 2; k < n; ++k) s += vec3d(c0, corners_[k - 1]) * vec3d(c0, corners_[k]);
  return s.length() / 2;
}

void polygon3d::area_cog(double& area, pos3d& cog) const {
  area = 0.0;
  cog = pos3d();
  const std::size_t n = corners_.size();
  if (n < 3) return;
  // Offsets from the lower corner of the box are all non-negative.
  const pos3d o = bounding().p1();
  const pos3d& c0 = corners_[0];
  vec3d w_total;
  vec3d sx;
  vec3d sy;
  vec3d sz;
  for (std::size_t k = 2; k < n; ++k) {
    const vec3d a(c0, corners_[k - 1]);
    const vec3d b(c0, corners_[k]);
    const vec3d w = a * b;
    w_total += w;
    // The centroid of the fan triangle is the crossing of two medians.
    const line3d m1(c0 + a * 0.5, corners_[k]);
    const line3d m2(c0 + b * 0.5, corners_[k - 1]);
    double s = 0.0;
    double t = 0.0;
    m1.intersect(m2, s, t);
    const pos3d g = m1.interpolate(s);
    sx += w * (g.x() - o.x());
    sy += w * (g.y() - o.y());
    sz += w * (g.z() - o.z());
  }
  const double a = w_total.length() / 2;
  if (!(a > 0)) return;
  cog =
      pos3d(sx.length() / 2 / a + o.x(), sy.length() / 2 / a + o.y(), sz.length() / 2 / a + o.z());
  area = a;
}

bool polygon3d::isPlanar(plane3d& plane) const {
  const std::size_t n = corners_.size();
  if (n < 3) return false;
  vec3d longest;
  double longestLength = -1.0;
  std::size_t m = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const pos3d& ci = corners_[i];
    const pos3d& cj = corners_[(i + 1) % n];
    const pos3d& ck = corners_[(i + 2) % n];
    const vec3d ni = vec3d(ci, cj) * vec3d(cj, ck);
    const double len = ni.length();
    if (i == 0 || len > longestLength) {
      longest = ni;
      longestLength = len;
      m = i;
    }
  }
  longest.normalise();
  plane = plane3d(corners_[m], longest);
  if (!plane.defined()) return false;
  for (const pos3d& c : corners_) {
    if (!onPlane(plane, c)) return false;
  }
  return true;
}

namespace {

// The motion that turns the planar polygon p into the XY plane (applied after
// toXY as given), corner 0 at z = 0; false when p is not planar.
bool turnIntoXYPlane(const polygon3d& p, trans3d& toXY) {
  plane3d plane;
  if (!p.isPlanar(plane)) return false;
  vec3d u = plane.normal();
  u.normalise();
  const vec3d z(0, 0, 1);
  const double angle = u.angle(z);
  const vec3d axis = u * z;
  // A normal along -z has no axis to turn about: the polygon is only moved.
  if (!axis.isZero()) toXY = rotate(axis, angle);
  const pos3d q = toXY * p.corners()[0];
  toXY = translate(vec3d(0, 0, -q.z())) * toXY;
  return true;
}

}  // namespace

bool polygon3d::rotateToXYPlane(polygon2d& flat, trans3d& toXY) const {
  if (!turnIntoXYPlane(*this, toXY)) return false;
  for (const pos3d& c : corners_) {
    const pos3d m = toXY * c;
    flat.push_back(pos2d(m.x(), m.y()));
  }
  return true;
}

bool polygon3d::within(const pos3d& p, bool boundary) const {
  polygon2d flat;
  trans3d toXY;
  if (!rotateToXYPlane(flat, toXY)) return false;
  const pos3d q = toXY * p;
  if (!isZero(q.z())) return false;
  return flat.within(pos2d(q.x(), q.y()), boundary);
}

bool polygon3d::triangulateEarClipping(List<triangle3d>& out) const {
  // The polygon in the XY plane, clipped there, the triangles turned back; no
  // plane polygon or list of plane triangles is made on the way.
  trans3d toXY;
  if (!turnIntoXYPlane(*this, toXY)) return false;
  std::vector<pos2d> flat;
  flat.reserve(corners_.size());
  for (const pos3d& c : corners_) {
    const pos3d m = toXY * c;
    flat.push_back(pos2d(m.x(), m.y()));
  }
  if (flat.size() <= 2) return false;
  ziVuruv_detail::EarClipper clipper(flat.begin(), flat.end(), flat.size());
  std::vector<int> triangles;
  triangles.reserve(3 * flat.size());
  if (!clipper.clip(triangles)) {
    // Once more with edges near a chord blocking it, as the plane polygon's
    // ear clipping does.
    triangles.clear();
    clipper = ziVuruv_detail::EarClipper(flat.begin(), flat.end(), flat.size());
    if (!clipper.clip(triangles, true)) return false;
  }
  trans3d back(toXY);
  back.invert();
  auto lifted = [&](int i) {
    const pos2d& p = clipper.point(i);
    return back * pos3d(p.x(), p.y(), 0.0);
  };
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    out.push_back(triangle3d(lifted(triangles[i]), lifted(triangles[i + 1]), lifted(triangles[i + 2])));
  return true;
}

bool polygon3d::self_intersects() const {
  const std::size_t n = corners_.size();
  std::vector<line3d> edges;
  edges.reserve(n);
  for (std::size_t i = 0; i < n; ++i) edges.emplace_back(corners_[i], corners_[(i + 1) % n]);
  // Nearness to an edge's end is a distance along the edge, compared with the
  // accuracy: on long edges a parameter within the accuracy of 0 or 1 is
  // still far from the corner.
  const double eps = ziVuruvBase::accuracy();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (i == j) continue;
      const line3d& a = edges[i];
      const line3d& b = edges[j];
      double s = 0.0;
      double t = 0.0;
      if (!a.intersect(b, s, t)) continue;
      const double la = a.end1().dist(a.end2());
      const double lb = b.end1().dist(b.end2());
      if (std::fabs(s) * la < eps) {
        s = 0.0;
      } else if (std::fabs(1.0 - s) * la < eps) {
        s = 1.0;
      }
      if (std::fabs(t) * lb < eps || std::fabs(1.0 - t) * lb < eps) continue;
      if (s > 0 && s < 1 && t > 0 && t < 1 && a.interpolate(s).isEqual(b.interpolate(t)))
        return true;
    }
  }
  return false;
}

int polygon3d::intersect(const line3d& l, pos3d& p) const {
  if (corners_.size() < 3) return 0;
  std::vector<pos3d> kept;
  kept.reserve(corners_.size());
  for (const pos3d& c : corners_) {
    if (kept.empty() || c.dist(kept.back()) > 0) kept.push_back(c);
  }
  if (kept.size() < 3) return 0;
  // The plane through the first corner, the first corner apart from it and
  // the first corner after that which spans a plane with both: the first
  // three kept corners unless these are collinear.
  plane3d plane;
  const double eps = ziVuruvBase::accuracy();
  std::size_t second = 1;
  while (second < kept.size() && !(kept[0].dist(kept[second]) >= eps)) ++second;
  for (std::size_t third = second + 1; third < kept.size() && !plane.defined(); ++third) {
    plane = plane3d(kept[0], kept[second], kept[third]);
  }
  double t = 0.0;
  if (!plane.intersect(l, t)) return 0;
  p = l.interpolate(t);
  return 1;
}

bool polygon3d::intersectLine(const line3d& l, pos3d& p) const {
  const std::size_t n = corners_.size();
  kvTolerant best(1.0, ziVuruvBase::accuracy());
  bool found = false;
  std::map<pos3d, int> cornerHits;
  for (std::size_t i = 0; i < n; ++i) {
    const line3d e(corners_[i], corners_[(i + 1) % n]);
    double s = 0.0;
    double t = 0.0;
    if (!e.intersect(l, s, t)) continue;
    kvTolerant ks(s, 0.0);
    if (!ks.clamp(0.0, 1.0)) continue;
    s = ks.value();
    if (s == 0.0 || s == 1.0) {
      ++cornerHits[e.interpolate(s)];
    } else if (kvTolerant(t, 0.0) > 0.0 && best > t && !l.interpolate(t).isEqual(l.end1())) {
      best = t;
      found = true;
    }
  }
  if (found) {
    p = l.interpolate(best.value());
    return true;
  }
  int sum = 0;
  const pos3d* mostHit = nullptr;
  int most = 0;
  for (const auto& [point, count] : cornerHits) {
    sum += count;
    if (mostHit == nullptr || count > most) {
      mostHit = &point;
      most = count;
    }
  }
  if (sum < kMinCornerHits || mostHit == nullptr) return false;
  p = *mostHit;
  return true;
}

bool polygon3d::intersect(const line3d& l, List<line3d>& pieces) const {
  plane3d plane;
  if (isPlanar(plane) &&
      !(l.end1().isEqual(plane.project(l.end1())) && l.end2().isEqual(plane.project(l.end2())))) {
    return false;
  }
  bool appended = false;
  bool inside = within(l.end1(), false);
  pos3d start = l.end1();
  line3d cur = l;
  // Every crossing must lie further along l than the one before; the corner
  // fallback of intersectLine does not look at the position along the line
  // and would otherwise hand back the same corner again and again.
  // A line meets each edge and each corner at most once: more crossings than
  // that can only be rounding repeating itself.
  double reached = 0.0;
  const std::size_t maxCrossings = 2 * corners_.size();
  pos3d p;
  for (std::size_t k = 0; k < maxCrossings && intersectLine(cur, p); ++k) {
    const double along = l.projectionParameter(p);
    if (!(along > reached)) break;
    reached = along;
    if (inside) {
      pieces.push_back(line3d(start, p));
      appended = true;
      inside = false;
    } else {
      start = p;
      inside = true;
    }
    cur = line3d(p, cur.end2());
  }
  return appended;
}

bool polygon3d::intersect(const polygon3d& other, const plane3d& plane,
                          List<polygon3d>& out) const {
  // Lifting back onto an undefined plane would divide by zero.
  if (!plane.defined()) return false;
  for (const pos3d& c : other.corners_) {
    if (!onPlane(plane, c)) return false;
  }
  const polygon2d a(plane, *this, false);
  const polygon2d b(plane, other, false);
  List<polygon2d> regions;
  if (!a.intersect(b, regions)) return false;
  for (const polygon2d& r : regions) {
    out.push_back(polygon3d());
    r.project(plane, out.back(), false);
  }
  return true;
}

bool polygon3d::intersect(const polygon3d& other, List<polygon3d>& out) const {
  plane3d plane;
  if (!isPlanar(plane)) return false;
  return intersect(other, plane, out);
}
