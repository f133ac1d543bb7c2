// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/triangle3d.h"

#include <cmath>
#include <limits>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

namespace {

// Distances to the boundary start from this value.
const double kFarAway = 1e10;

// Snaps t to 0 or 1 within the accuracy; true when it then lies in [0, 1].
bool snapToUnit(double& t) {
  kvTolerant k(t, 0.0);
  if (!k.clamp(0.0, 1.0)) return false;
  t = k.value();
  return true;
}

// t lies in (0, 1) by more than the accuracy at both ends.
bool interior(double t) {
  const double eps = ziVuruvBase::accuracy();
  return t - 0.0 > eps && 1.0 - t > eps;
}

}  // namespace

double triangle3d::area() const {
  return (vec3d(corner_[0], corner_[1]) * vec3d(corner_[0], corner_[2])).length() / 2;
}

vec3d triangle3d::normal() const { return plane().normal(); }

pos3d triangle3d::centroid() const {
  const line3d median1(corner_[0], line(0).interpolate(0.5));
  const line3d median2(corner_[1], line(1).interpolate(0.5));
  double s = 0.0;
  double t = 0.0;
  if (median1.intersect(median2, s, t)) return median1.interpolate(s);
  const pos3d& a = corner_[0];
  const pos3d& b = corner_[1];
  const pos3d& c = corner_[2];
  return pos3d((a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3,
               (a.z() + b.z() + c.z()) / 3);
}

double triangle3d::distanceToTheBoundary(const pos3d& p) const {
  double nearest = kFarAway;
  for (unsigned int i = 0; i < 3; ++i) {
    const double d = line(i).distance(p, line3d::infinite);
    if (d < nearest) nearest = d;
  }
  return nearest;
}

int triangle3d::pointInTriangle(const pos3d& p) const {
  const plane3d pl = plane();
  if (!pl.defined()) return -1000;
  if (!isZero(pl.dist(p))) return -100;

  const vec3d v(corner_[2], p);
  const vec3d e0(corner_[2], corner_[0]);
  const vec3d e1(corner_[2], corner_[1]);
  const double d00 = e0 % e0;
  const double d11 = e1 % e1;
  const double d01 = e0 % e1;
  const double d0 = v % e0;
  const double d1 = v % e1;
  const double den = d11 * d00 - d01 * d01;
  if (den == 0) return -100;
  const double u = (d11 * d0 - d01 * d1) / den;  // weight of c0
  const double w = (d00 * d1 - d01 * d0) / den;  // weight of c1
  if (u > 0 && w > 0 && u + w < 1) return 1;
  // On the boundary only within the closed triangle: a zero weight on an
  // edge's line beyond its ends is outside.
  if (u >= 0 && w >= 0 && u + w <= 1) return 0;
  return -1;
}

bool triangle3d::inside(const pos3d& p, int i) const {
  // Any index names a corner, counted round the ring in either direction.
  const int k = ((i % 3) + 3) % 3;
  const pos3d& a = corner_[(k + 1) % 3];
  const pos3d& b = corner_[(k + 2) % 3];
  const vec3d edge(b, a);
  return ((edge * vec3d(p, a)) % (edge * vec3d(corner_[k], a))) >= 0;
}

bool triangle3d::within(const pos3d& p, bool boundary) const {
  switch (pointInTriangle(p)) {
    case -1: {
      if (!boundary) return false;
      // Outside points count when they touch the edges themselves.
      double nearest = kFarAway;
      for (unsigned int i = 0; i < 3; ++i) {
        const double d = line(i).distance(p, line3d::segment);
        if (d < nearest) nearest = d;
      }
      return isZero(nearest);
    }
    case 0:
      return boundary;
    case 1:
      return boundary || !isZero(distanceToTheBoundary(p));
    default:
      return false;
  }
}

bool triangle3d::project(const pos3d& p, pos3d& foot, double& distance) const {
  const plane3d pl = plane();
  if (!pl.defined()) return false;
  foot = pl.project(p);
  distance = vec3d(foot, p).length();
  return true;
}

bool triangle3d::nearestPoint(const pos3d& p, pos3d& q, double& distance) const {
  const plane3d pl = plane();
  if (!pl.defined()) return false;
  const pos3d onPlane = pl.project(p);
  if (within(onPlane, false)) {
    q = onPlane;
    distance = vec3d(onPlane, p).length();
    return true;
  }

  const double eps = ziVuruvBase::accuracy();
  double best = std::numeric_limits<double>::max();
  pos3d bestPoint;
  bool found = false;
  const auto consider = [&](const pos3d& candidate, double d) {
    if (best - d > eps) {
      best = d;
      bestPoint = candidate;
      found = true;
    }
  };
  for (unsigned int k = 0; k < 3; ++k) {
    const line3d edge(corner_[k], corner_[(k + 1) % 3]);
    pos3d foot;
    double d = 0.0;
    double t = 0.0;
    edge.project(p, foot, d, t);
    if (t >= 0 && t <= 1) consider(foot, d);
    consider(corner_[k], vec3d(corner_[k], p).length());
  }
  // Only non-finite distances leave every candidate out.
  if (!found) return false;
  q = bestPoint;
  distance = best;
  return true;
}

bool triangle3d::inPlane(const plane3d& pl) const {
  return normal().isParallel(pl.normal()) && corner_[0].isEqual(pl.project(corner_[0]));
}

bool triangle3d::intersect(const plane3d& pl) const {
  if (!pl.defined()) return false;
  const int s0 = pl.side(corner_[0]);
  const int s1 = pl.side(corner_[1]);
  const int s2 = pl.side(corner_[2]);
  if (s0 == 1 && s1 == 1 && s2 == 1) return false;
  if (s0 == -1 && s1 == -1 && s2 == -1) return false;
  return true;
}

bool triangle3d::intersect(const line3d& l, pos3d& p) const {
  double t = 0.0;
  if (plane().intersect(l, t) && snapToUnit(t)) {
    // The segment pierces the plane: that point alone decides, and it is
    // written even when it misses the triangle.
    p = l.interpolate(t);
    return within(p, false);
  }

  // The segment runs in the plane (or stops short of it): its first meeting
  // with an edge, along the segment.
  const double eps = ziVuruvBase::accuracy();
  double best = 2.0;
  pos3d bestPoint;
  for (unsigned int i = 0; i < 3; ++i) {
    const line3d edge(corner_[i], corner_[(i + 1) % 3]);
    double tl = 0.0;
    double se = 0.0;
    if (!l.intersect(edge, tl, se)) continue;
    if (!snapToUnit(se) || !snapToUnit(tl)) continue;
    if (!(best - tl > eps)) continue;
    const pos3d candidate = l.interpolate(tl);
    if (!within(candidate, true)) continue;
    best = tl;
    bestPoint = candidate;
  }
  if (!snapToUnit(best)) return false;
  p = bestPoint;
  return true;
}

bool triangle3d::split(const bool cut[3], const double s[3], List<triangle3d>& out) const {
  double param[3];
  bool hit[3];
  int hits = 0;
  for (int i = 0; i < 3; ++i) {
    param[i] = s[i];
    hit[i] = cut[i] && snapToUnit(param[i]);
    if (hit[i]) ++hits;
  }

  if (hits == 3) {
    // The cutter runs through a corner and the interior of the opposite edge.
    for (unsigned int i = 0; i < 3; ++i) {
      if (!interior(param[i])) continue;
      const pos3d p = line(i).interpolate(param[i]);
      out.push_back(triangle3d(corner_[i], corner_[(i + 1) % 3], p));
      out.push_back(triangle3d(p, corner_[(i + 2) % 3], corner_[i]));
      return true;
    }
    return false;
  }

  if (hits == 2) {
    const int first = hit[0] ? 0 : 1;
    if (!interior(param[first])) return false;
    for (int i = 0; i < 3; ++i) {
      if (!hit[i]) param[i] = 0.5;  // the missed edge is split at its midpoint
    }
    const pos3d p[3] = {line(0).interpolate(param[0]), line(1).interpolate(param[1]),
                        line(2).interpolate(param[2])};
    for (int k = 0; k < 3; ++k) {
      out.push_back(triangle3d(corner_[k], p[(k + 2) % 3], p[(k + 1) % 3]));
    }
    out.push_back(triangle3d(p[0], p[1], p[2]));
    return true;
  }
  return false;
}

bool triangle3d::intersect(const line3d& l, List<triangle3d>& out) const {
  // Degenerate triangles are not split.
  if (!plane().defined()) return false;
  bool cut[3];
  double s[3];
  for (unsigned int i = 0; i < 3; ++i) {
    double t = 0.0;
    s[i] = 0.0;
    cut[i] = line(i).intersect(l, s[i], t);
  }
  return split(cut, s, out);
}

bool triangle3d::intersect(const plane3d& pl, List<triangle3d>& out) const {
  if (!plane().defined()) return false;
  bool cut[3];
  double s[3];
  for (unsigned int i = 0; i < 3; ++i) {
    s[i] = 0.0;
    cut[i] = pl.intersect(line(i), s[i]);
  }
  return split(cut, s, out);
}

bool triangle3d::intersect(const plane3d& pl, List<line3d>& out) const {
  if (!pl.defined() || !plane().defined()) return false;
  if (inPlane(pl)) return false;

  double param[3];
  bool hit[3];
  int hits = 0;
  for (unsigned int i = 0; i < 3; ++i) {
    param[i] = 0.0;
    hit[i] = pl.intersect(line(i), param[i]) && snapToUnit(param[i]);
    if (hit[i]) ++hits;
  }

  if (hits == 3) {
    for (unsigned int i = 0; i < 3; ++i) {
      if (!interior(param[i])) continue;
      out.push_back(line3d(line(i).interpolate(param[i]), corner_[i]));
      return true;
    }
  } else if (hits == 2) {
    const int first = hit[0] ? 0 : 1;
    const int second = hit[2] ? 2 : 1;
    if (interior(param[first])) {
      out.push_back(
          line3d(line(first).interpolate(param[first]), line(second).interpolate(param[second])));
      return true;
    }
    // Both crossings at corners: the plane may hold the edge between them.
  }

  for (unsigned int i = 0; i < 3; ++i) {
    const line3d edge = line(i);
    if (edge.end1().isEqual(pl.project(edge.end1())) &&
        edge.end2().isEqual(pl.project(edge.end2()))) {
      out.push_back(edge);
      return true;
    }
  }
  return false;
}
