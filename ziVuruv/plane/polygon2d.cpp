// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/polygon2d.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/library/kvPi.h"
#include "ziVuruv/plane/polygon2dEarClipping.h"
#include "ziVuruv/plane/polygon2dEdge.h"
#include "ziVuruv/plane/polygon2d_intersection.h"
#include "ziVuruv/plane/segmentDistance2d.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/triangle3d.h"

using ziVuruv_detail::crossingStep;
using ziVuruv_detail::DiagonalLine;
using ziVuruv_detail::segmentDistance2d;
using ziVuruv_detail::sameVertex;

polygon2d::polygon2d(const polygon2d& p, bool reversed) : m_noProjection(p.m_noProjection) {
  if (reversed) {
    m_points.assign(p.m_points.rbegin(), p.m_points.rend());
  } else {
    m_points = p.m_points;
  }
}

polygon2d::~polygon2d() = default;

polygon2d::const_iterator polygon2d::next(const_iterator it) const {
  ++it;
  return it == m_points.end() ? m_points.begin() : it;
}

polygon2d::const_iterator polygon2d::prev(const_iterator it) const {
  if (it == m_points.begin()) it = m_points.end();
  return --it;
}

pos2d polygon2d::operator[](int i) const {
  const long long n = static_cast<long long>(m_points.size());
  if (n == 0) return pos2d();
  const long long k = (n + (i % n)) % n;
  // Walk from the nearer end of the list.
  if (k <= n / 2) return *std::next(m_points.begin(), static_cast<std::ptrdiff_t>(k));
  return *std::prev(m_points.end(), static_cast<std::ptrdiff_t>(n - k));
}

bbox2d polygon2d::bounding() const {
  bbox2d box(false);
  for (const pos2d& v : m_points) box.enclose(v, 0.0);
  return box;
}

// The shoelace sums are taken relative to the first vertex: products of
// absolute coordinates far from the origin would swamp the area.
double polygon2d::area() const {
  if (m_points.empty()) return 0.0;
  const pos2d& o = m_points.front();
  double s = 0.0;
  for (const_iterator it = m_points.begin(); it != m_points.end(); ++it) {
    const vec2d p = *it - o;
    const vec2d q = *next(it) - o;
    s += p.x() * q.y() - q.x() * p.y();
  }
  return std::fabs(s) * 0.5;
}

pos2d polygon2d::center() const {
  if (m_points.empty()) return pos2d();
  const pos2d& o = m_points.front();
  double a2 = 0.0;
  double cx = 0.0;
  double cy = 0.0;
  double magnitude = 0.0;
  for (const_iterator it = m_points.begin(); it != m_points.end(); ++it) {
    const vec2d p = *it - o;
    const vec2d q = *next(it) - o;
    const double c = p.x() * q.y() - q.x() * p.y();
    a2 += c;
    magnitude += std::fabs(c);
    cx += (p.x() + q.x()) * c;
    cy += (p.y() + q.y()) * c;
  }
  // An area that cancels down to rounding noise (lobes of opposite winding)
  // weighs nothing: dividing by it would throw the centre to infinity.
  const double noise =
      static_cast<double>(m_points.size()) * std::numeric_limits<double>::epsilon() * magnitude;
  if (std::fabs(a2) > noise) {
    const pos2d c(o.x() + cx / a2 / 3.0, o.y() + cy / a2 / 3.0);
    if (std::isfinite(c.x()) && std::isfinite(c.y())) return c;
  }
  // No area to weigh by: the mean of the vertices.
  double sx = 0.0;
  double sy = 0.0;
  for (const pos2d& v : m_points) {
    sx += v.x();
    sy += v.y();
  }
  const double n = static_cast<double>(m_points.size());
  return pos2d(sx / n, sy / n);
}

double polygon2d::normal() const {
  if (m_points.size() < 3) return 0.0;
  double s = 0.0;
  for (const_iterator it = m_points.begin(); it != m_points.end(); ++it) {
    const pos2d& v = *it;
    s += (*prev(it) - v).cross(*next(it) - v);
  }
  return s;
}

int polygon2d::orientation() const {
  const const_iterator p = lowerLeftmost();
  if (p == m_points.end()) return -1;
  // Repeats of the vertex (a ring given closed repeats its first one) make no
  // turn: the nearest different neighbours do.
  const_iterator u = prev(p);
  while (u != p && sameVertex(*u, *p)) u = prev(u);
  const_iterator w = next(p);
  while (w != p && sameVertex(*w, *p)) w = next(w);
  const double c = (*p - *u).cross(*w - *p);
  return c > 0 ? 1 : -1;
}

std::vector<double> polygon2d::angles() const {
  std::vector<double> result;
  if (m_points.empty()) return result;
  result.reserve(m_points.size());
  const int o = orientation();
  for (const_iterator it = m_points.begin(); it != m_points.end(); ++it) {
    const pos2d& p = *it;
    vec2d u = *prev(it) - p;
    vec2d v = *next(it) - p;
    u.normalise();
    v.normalise();
    const double d = std::clamp(u.dot(v), -1.0, 1.0);
    const double s = std::clamp(-u.cross(v), -1.0, 1.0);
    double a = std::fabs(std::acos(d));
    if (o * s < 0) a = 2.0 * kPi - a;
    result.push_back(a);
  }
  return result;
}

bool polygon2d::get_line(const_iterator it, line2d& l) const {
  if (it == m_points.end() || m_points.size() < 2) return false;
  l = line2d(*it, *next(it));
  return true;
}

polygon2d::const_iterator polygon2d::lowerLeftmost() const {
  const_iterator best = m_points.begin();
  for (const_iterator it = best; it != m_points.end(); ++it) {
    if (it->y() < best->y() || (it->y() == best->y() && it->x() < best->x())) best = it;
  }
  return best;
}

polygon2d::iterator polygon2d::lowerLeftmost() {
  const const_iterator best = static_cast<const polygon2d*>(this)->lowerLeftmost();
  return m_points.erase(best, best);  // the same position as a mutable iterator
}

int polygon2d::lowerLeftmostIndex() const {
  return static_cast<int>(std::distance(m_points.begin(), lowerLeftmost()));
}

double polygon2d::distanceToBoundary(const pos2d& p) const {
  double d = std::pow(10.0, 10.0);
  for (const_iterator it = m_points.begin(); it != m_points.end(); ++it) {
    const double e = segmentDistance2d(*it, *next(it), p);
    if (e < d) d = e;
  }
  return d;
}

namespace {

// Calls stop(a, b) for the edges a -> b of a non-empty ring until one returns
// true; returns whether one did. The list is walked from both ends at once,
// the first half of the open edges forward and the second half backward
// (two independent chains of node loads instead of one long one), and the
// closing edge comes last. For callers whose answer does not depend on the
// order of the edges.
template <class Points, class Stop>
bool anyEdgeFromBothEnds(const Points& points, Stop stop) {
  const std::size_t open = points.size() - 1;  // the edges but the closing one
  const std::size_t forward = open / 2;
  const std::size_t backward = open - forward;
  auto f = points.begin();
  auto r = std::prev(points.end());
  const pos2d& last = *r;
  std::size_t i = 0;
  for (; i < forward; ++i) {
    const pos2d& fa = *f;
    const pos2d& fb = *++f;
    if (stop(fa, fb)) return true;
    const pos2d& rb = *r;
    const pos2d& ra = *--r;
    if (stop(ra, rb)) return true;
  }
  for (; i < backward; ++i) {
    const pos2d& rb = *r;
    const pos2d& ra = *--r;
    if (stop(ra, rb)) return true;
  }
  return stop(last, points.front());
}

}  // namespace

int polygon2d::pointInPolygon(const pos2d& p) const {
  if (m_points.empty()) return -1;
  // An edge whose height range misses p's is skipped before the full step,
  // which would skip it too; the count does not depend on the order.
  const double py = p.y();
  int k = 0;
  const bool onEdge = anyEdgeFromBothEnds(m_points, [&](const pos2d& a, const pos2d& b) {
    if (!(std::min(a.y(), b.y()) <= py && py <= std::max(a.y(), b.y()))) return false;
    return crossingStep(p, a, b, k);
  });
  if (onEdge) return 0;
  return k != 0 ? 1 : -1;
}

bool polygon2d::within(const pos2d& p, bool boundary) const {
  const int r = pointInPolygon(p);
  if (r == 0) return boundary;
  if (r < 0 && !boundary) return false;
  if (r > 0 && boundary) return true;
  // Both remaining answers ask only whether the distance to the boundary is
  // tolerantly zero, i.e. below the accuracy (it is never negative): the
  // first edge that near settles it. An empty ring has no edge: its distance
  // stays 1e10.
  const double eps = ziVuruvBase::accuracy();
  bool near = std::pow(10.0, 10.0) < eps;
  if (!near && !m_points.empty()) {
    near = anyEdgeFromBothEnds(m_points, [&](const pos2d& a, const pos2d& b) {
      return segmentDistance2d(a, b, p) < eps;
    });
  }
  return r < 0 ? near : !near;
}

bool polygon2d::isDiagonal(iterator& a, iterator& b) const {
  const const_iterator ca = a;
  const const_iterator cb = b;
  const DiagonalLine line(*ca, *cb);
  for (const_iterator v = m_points.begin(); v != m_points.end(); ++v) {
    const const_iterator w = next(v);
    if (v == ca || v == cb || w == ca || w == cb) continue;
    if (line.touches(*v, *w)) return false;
  }
  return true;
}

bool polygon2d::intersect(const polygon2d& o, List<polygon2d>& out) const {
  polygon2d_intersection engine(*this, o);
  if (!engine.worthRunning()) return false;
  engine.limit_regions();
  engine.find_intersection_points();
  return engine.trace_regions(out);
}

namespace {

triangle3d atZeroHeight(const pos2d& a, const pos2d& b, const pos2d& c) {
  return triangle3d(pos3d(a.x(), a.y(), 0.0), pos3d(b.x(), b.y(), 0.0), pos3d(c.x(), c.y(), 0.0));
}

// Appends the clipped triangles, at z = 0.
void append(const ziVuruv_detail::EarClipper& clipper, const std::vector<int>& triangles,
            List<triangle3d>& out) {
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    out.push_back(atZeroHeight(clipper.point(triangles[i]), clipper.point(triangles[i + 1]),
                               clipper.point(triangles[i + 2])));
  }
}

}  // namespace

bool polygon2d::triangulateEarClipping(List<triangle3d>& out) const {
  if (m_points.size() <= 2) return false;
  std::vector<int> triangles;
  triangles.reserve(3 * m_points.size());
  ziVuruv_detail::EarClipper clipper(m_points.begin(), m_points.end(), m_points.size());
  bool ok = clipper.clip(triangles);
  if (!ok) {
    // With real coordinates, points that are collinear on paper are so only
    // within rounding, and the exact chord test can let a chord run through
    // a vertex, pinching the ring so that no ear is left later. Once more
    // from the start, with edges that come within the accuracy of a chord
    // blocking it.
    triangles.clear();
    ziVuruv_detail::EarClipper again(m_points.begin(), m_points.end(), m_points.size());
    ok = again.clip(triangles, true);
    append(again, triangles, out);
    return ok;
  }
  append(clipper, triangles, out);
  return true;
}

namespace {

// The coordinate a spatial polygon drops on its way into the plane: 0 for x,
// 1 for y, 2 for z; the later axis wins a tie.
int droppedAxis(const plane3d& pl) {
  const vec3d n = pl.normal();
  const double a = std::fabs(n.x());
  const double b = std::fabs(n.y());
  const double c = std::fabs(n.z());
  if (a > b && a > c) return 0;
  if (b > c) return 1;
  return 2;
}

}  // namespace

polygon2d::polygon2d(const plane3d& pl, const polygon3d& q, bool noProjection)
    : m_noProjection(noProjection) {
  if (noProjection) return;
  const int drop = droppedAxis(pl);
  for (const pos3d& c : q.corners()) {
    if (drop == 0) {
      m_points.push_back(pos2d(c.y(), c.z()));
    } else if (drop == 1) {
      m_points.push_back(pos2d(c.x(), c.z()));
    } else {
      m_points.push_back(pos2d(c.x(), c.y()));
    }
  }
}

void polygon2d::project(const plane3d& pl, polygon3d& out, bool noProjection) const {
  // An undefined plane has no point above any vertex.
  if (noProjection || !pl.defined()) return;
  const int drop = droppedAxis(pl);
  const double* e = pl.equation();
  const double a = e[0];
  const double b = e[1];
  const double c = e[2];
  const double d = e[3];
  for (const pos2d& v : m_points) {
    const double u = v.x();
    const double w = v.y();
    if (drop == 0) {
      out.push_back(pos3d((d - u * b - w * c) / a, u, w));
    } else if (drop == 1) {
      out.push_back(pos3d(u, (d - u * a - w * c) / b, w));
    } else {
      out.push_back(pos3d(u, w, (d - u * a - w * b) / c));
    }
  }
}
