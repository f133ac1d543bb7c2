// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/polygon2d.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/library/kvPi.h"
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

int polygon2d::pointInPolygon(const pos2d& p) const {
  if (m_points.empty()) return -1;
  // Each edge's end is the next edge's start. An edge whose height range
  // misses p's is skipped before the full step, which would skip it too; the
  // count does not depend on the order, so the closing edge comes last.
  const double py = p.y();
  const auto step = [&](const pos2d& a, const pos2d& b, int& k) {
    if (!(std::min(a.y(), b.y()) <= py && py <= std::max(a.y(), b.y()))) return false;
    return crossingStep(p, a, b, k);
  };
  int k = 0;
  const_iterator it = m_points.begin();
  const pos2d* a = &*it;
  for (++it; it != m_points.end(); ++it) {
    if (step(*a, *it, k)) return 0;
    a = &*it;
  }
  if (step(*a, m_points.front(), k)) return 0;
  return k != 0 ? 1 : -1;
}

bool polygon2d::within(const pos2d& p, bool boundary) const {
  const int r = pointInPolygon(p);
  if (r == 0) return boundary;
  if (r < 0 && !boundary) return false;
  if (r > 0 && boundary) return true;
  // Both remaining answers ask only whether the distance to the boundary is
  // tolerantly zero, i.e. below the accuracy (it is never negative): the
  // first edge that near settles it.
  const double eps = ziVuruvBase::accuracy();
  bool near = std::pow(10.0, 10.0) < eps;  // the distance of a ring with no edge near
  for (const_iterator it = m_points.begin(); !near && it != m_points.end(); ++it) {
    near = segmentDistance2d(*it, *next(it), p) < eps;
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

// The distance from p to the segment a-b.
double segmentDistance(const pos2d& p, const pos2d& a, const pos2d& b) {
  const vec2d d = b - a;
  const double len2 = d.dot(d);
  const double t = len2 > 0 ? std::clamp((p - a).dot(d) / len2, 0.0, 1.0) : 0.0;
  return (p - pos2d(a.x() + t * d.x(), a.y() + t * d.y())).length();
}

// Whether an end of either segment lies within the accuracy of the other.
bool nearEachOther(const pos2d& a, const pos2d& b, const pos2d& v, const pos2d& w) {
  const double eps = ziVuruvBase::accuracy();
  return segmentDistance(v, a, b) < eps || segmentDistance(w, a, b) < eps ||
         segmentDistance(a, v, w) < eps || segmentDistance(b, v, w) < eps;
}

// The ring that the ear clipping cuts down: the polygon's vertices chained
// both ways by index, in the polygon's order, so that removing an ear moves
// nothing and allocates nothing. A vertex that repeats the one before it (the
// last one too, when it repeats the first) is no corner and is left out.
class ClipRing {
 public:
  explicit ClipRing(const polygon2d::point_list& pts) {
    m_pt.reserve(pts.size());
    for (const pos2d& p : pts) {
      if (m_pt.empty() || !sameVertex(p, m_pt.back())) m_pt.push_back(p);
    }
    while (m_pt.size() > 1 && sameVertex(m_pt.back(), m_pt.front())) m_pt.pop_back();
    const int n = static_cast<int>(m_pt.size());
    m_next.resize(m_pt.size());
    m_prev.resize(m_pt.size());
    for (int i = 0; i < n; ++i) {
      m_next[static_cast<std::size_t>(i)] = i + 1 == n ? 0 : i + 1;
      m_prev[static_cast<std::size_t>(i)] = i == 0 ? n - 1 : i - 1;
    }
    m_count = n;
    m_removed.assign(m_pt.size(), 0);
    m_block.assign(m_pt.size(), Block{-1, -1, -1, -1});
  }

  int size() const { return m_count; }
  int first() const { return m_first; }
  // The next vertex in list order, or -1 past the last one.
  int following(int v) const { return next(v) == m_first ? -1 : next(v); }
  int next(int v) const { return m_next[static_cast<std::size_t>(v)]; }
  int prev(int v) const { return m_prev[static_cast<std::size_t>(v)]; }
  const pos2d& at(int v) const { return m_pt[static_cast<std::size_t>(v)]; }

  void remove(int v) {
    const int p = prev(v);
    const int n = next(v);
    m_next[static_cast<std::size_t>(p)] = n;
    m_prev[static_cast<std::size_t>(n)] = p;
    if (v == m_first) m_first = n;
    m_removed[static_cast<std::size_t>(v)] = 1;
    --m_count;
  }

  // As polygon2d::pointInPolygon on the remaining ring.
  int pointInPolygon(const pos2d& p) const {
    int k = 0;
    int v = m_first;
    for (int i = 0; i < m_count; ++i) {
      const int w = next(v);
      if (crossingStep(p, at(v), at(w), k)) return 0;
      v = w;
    }
    return k != 0 ? 1 : -1;
  }

  // As polygon2d::isDiagonal on the remaining ring: -1 when a-b is a
  // diagonal, else the first vertex of an edge that it touches. The edges that
  // blocked chords lately are tried first: one edge (a long one, or one on a
  // line that many chords run along) often blocks many.
  // With `overlapOnly`, an edge on the chord's line blocks only where it
  // overlaps the chord.
  // With `tolerant`, an edge also blocks where it comes within the accuracy
  // of the chord (an end of one near the other).
  int blockingEdge(int a, int b, bool overlapOnly, bool tolerant) {
    const DiagonalLine line(at(a), at(b));
    auto blocks = [&](int v, int w) {
      if (v == a || v == b || w == a || w == b) return false;
      if (overlapOnly ? line.touchesWhereOverlapping(at(v), at(w)) : line.touches(at(v), at(w)))
        return true;
      return tolerant && nearEachOther(at(a), at(b), at(v), at(w));
    };
    for (int v : m_recent) {
      if (v < 0 || m_removed[static_cast<std::size_t>(v)]) continue;
      if (blocks(v, next(v))) return v;
    }
    int v = m_first;
    for (int i = 0; i < m_count; ++i) {
      const int w = next(v);
      if (blocks(v, w)) {
        m_recent[m_nextRecent] = v;
        m_nextRecent = (m_nextRecent + 1) % kRecent;
        return v;
      }
      v = w;
    }
    return -1;
  }

  // Whether the chord of corner v is still known to touch an edge: its
  // neighbours and the edge it touched are those of the last test. A
  // touching edge that is still there keeps the chord from being a diagonal.
  bool knownBlocked(int v) const {
    const Block& b = m_block[static_cast<std::size_t>(v)];
    return b.edge >= 0 && b.u == prev(v) && b.w == next(v) &&
           !m_removed[static_cast<std::size_t>(b.edge)] && next(b.edge) == b.edgeEnd;
  }
  void rememberBlock(int v, int edge) {
    m_block[static_cast<std::size_t>(v)] = Block{prev(v), next(v), edge, next(edge)};
  }

 private:
  struct Block {
    int u, w;           // the corner's neighbours when its chord was tested
    int edge, edgeEnd;  // the edge the chord touched
  };

  std::vector<pos2d> m_pt;
  std::vector<int> m_next;
  std::vector<int> m_prev;
  std::vector<char> m_removed;
  std::vector<Block> m_block;
  static constexpr int kRecent = 8;
  int m_recent[kRecent] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int m_nextRecent = 0;
  int m_first = 0;
  int m_count = 0;
};

triangle3d atZeroHeight(const pos2d& a, const pos2d& b, const pos2d& c) {
  return triangle3d(pos3d(a.x(), a.y(), 0.0), pos3d(b.x(), b.y(), 0.0), pos3d(c.x(), c.y(), 0.0));
}

}  // namespace

namespace {

// Clips ears off the ring until one triangle is left; false when no ear is
// left before. `tolerant` as in ClipRing::blockingEdge.
bool clipEars(const polygon2d::point_list& points, int o, bool tolerant, List<triangle3d>& out) {
  ClipRing ring(points);
  if (ring.size() <= 2) return false;
  int v = ring.first();
  // When the rule as written leaves no ear, one more pass lets an edge on a
  // chord's line block the chord only where it overlaps it; the ear found so
  // is clipped and the written rule applies again.
  bool overlapOnly = false;
  while (ring.size() > 2) {
    if (v < 0) {
      if (overlapOnly) return false;  // no ear left
      overlapOnly = true;
      v = ring.first();
    }
    const int u = ring.prev(v);
    const int w = ring.next(v);
    const pos2d& pu = ring.at(u);
    const pos2d& pv = ring.at(v);
    const pos2d& pw = ring.at(w);
    if (ring.size() == 3) {
      out.push_back(atZeroHeight(pu, pv, pw));
      return true;
    }
    // An ear turns the way the ring does, its chord crosses no other edge,
    // and the chord's midpoint lies strictly inside. The cheap tests first: a
    // corner whose chord touched an edge that is still there is no ear yet.
    bool ear = (pv - pu).cross(pw - pv) * o > 0 && (overlapOnly || !ring.knownBlocked(v));
    if (ear) {
      const int edge = ring.blockingEdge(u, w, overlapOnly, tolerant);
      if (edge >= 0) {
        if (!overlapOnly) ring.rememberBlock(v, edge);
        ear = false;
      }
    }
    ear = ear && ring.pointInPolygon(pos2d((pu.x() + pw.x()) * 0.5, (pu.y() + pw.y()) * 0.5)) == 1;
    if (ear) {
      out.push_back(atZeroHeight(pu, pv, pw));
      ring.remove(v);
      v = ring.first();
      overlapOnly = false;
    } else {
      v = ring.following(v);
    }
  }
  return true;
}

}  // namespace

bool polygon2d::triangulateEarClipping(List<triangle3d>& out) const {
  if (m_points.size() <= 2) return false;
  const int o = orientation();
  const std::size_t before = out.size();
  if (clipEars(m_points, o, false, out)) return true;
  // With real coordinates, points that are collinear on paper are so only
  // within rounding, and the exact chord test can let a chord run through a
  // vertex, pinching the ring so that no ear is left later. Once more from
  // the start, with edges that come within the accuracy of a chord blocking
  // it.
  out.resize(before);
  return clipEars(m_points, o, true, out);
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
