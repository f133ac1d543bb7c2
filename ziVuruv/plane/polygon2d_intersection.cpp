// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/polygon2d_intersection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/plane/line2dMath.h"

using ziVuruv_detail::crossLines;
using ziVuruv_detail::interpolatePoints;
using ziVuruv_detail::lineParam;

namespace {

enum FrameState { kEnter, kAfterPlain, kAfterStay, kAfterSwitch };
enum Known : signed char { kUnknown = -1, kNo = 0, kYes = 1 };

// Whether the signed (shoelace) area of the ring is positive.
bool runsCounterClockwise(const polygon2d& p) {
  double s = 0.0;
  for (auto it = p.begin(); it != p.end(); ++it) {
    const auto nx = std::next(it) == p.end() ? p.begin() : std::next(it);
    s += it->x() * nx->y() - nx->x() * it->y();
  }
  return s > 0;
}

}  // namespace

// ----------------------------------------------------------------------------
// Rings

void polygon2d_intersection::Ring::push_back(const pos2d& p) {
  const int r = static_cast<int>(rec.size());
  rec.push_back(Record{p});
  if (head < 0) {
    head = r;
    rec.back().next = r;
    rec.back().prev = r;
  } else {
    const int last = (*this)[head].prev;
    rec.back().prev = last;
    rec.back().next = head;
    (*this)[last].next = r;
    (*this)[head].prev = r;
  }
  ++count;
}

void polygon2d_intersection::Ring::push_front(const pos2d& p) {
  push_back(p);
  head = static_cast<int>(rec.size()) - 1;
}

int polygon2d_intersection::Ring::insertBefore(int before, const pos2d& p) {
  const int r = static_cast<int>(rec.size());
  const int after = (*this)[before].prev;
  rec.push_back(Record{p});
  rec.back().prev = after;
  rec.back().next = before;
  (*this)[after].next = r;
  (*this)[before].prev = r;
  // Inserted before the first record, the new one closes the ring at the end
  // of the list: the first record stays first.
  ++count;
  return r;
}

// ----------------------------------------------------------------------------
// Construction and stage 1

polygon2d_intersection::polygon2d_intersection(const polygon2d& p, const polygon2d& q)
    : m_box(p.bounding().intersect(q.bounding())) {
  m_a.rec.reserve(p.size() * 2 + 8);
  m_b.rec.reserve(q.size() * 2 + 8);
  for (const pos2d& v : p) m_a.push_back(v);
  // Both rings run the same way: the second is reversed when the two turn
  // differently. The turning sense is that of the signed area; the corner sum
  // can have either sign for a ring with long edges at its reflex corners.
  const bool sameWay = runsCounterClockwise(p) == runsCounterClockwise(q);
  for (const pos2d& v : q) {
    if (sameWay) {
      m_b.push_back(v);
    } else {
      m_b.push_front(v);
    }
  }
}

void polygon2d_intersection::limit_regions() {
  for (Ring* ring : {&m_a, &m_b}) {
    int r = ring->head;
    for (int i = 0; i < ring->count; ++i) {
      Record& rec = (*ring)[r];
      const line2d edge(rec.point, (*ring)[rec.next].point);
      if (!edge.bounding().overlap(m_box)) rec.active = false;
      r = rec.next;
    }
  }
}

// ----------------------------------------------------------------------------
// Stage 2

int polygon2d_intersection::recordAt(Ring& ring, int r, int succ, const pos2d& e1, const pos2d& e2,
                                     double t) {
  if (t == 0.0) return r;
  if (t == 1.0) return succ;
  // A point that equals an end of the edge is that end: a record beside it
  // would leave an edge shorter than the accuracy, which would be split again
  // at every visit.
  const pos2d p = interpolatePoints(e1, e2, t);
  if (p == ring[r].point) return r;
  if (p == ring[succ].point) return succ;
  if (ring.count >= ring.limit) {
    // More crossings than two polygons of these sizes can have: the
    // arithmetic has run away. Nothing more is inserted and no region is
    // reported.
    m_runaway = true;
    return r;
  }
  return ring.insertBefore(succ, p);
}

void polygon2d_intersection::link(int a, int b) {
  m_a[a].link = b;
  m_b[b].link = a;
}

void polygon2d_intersection::pair(int a, int b) {
  if (!m_b[b].active) return;
  const int a2 = m_a.next(a);
  const int b2 = m_b.next(b);
  // A pair met before from the other side is already linked.
  const int la = m_a[a].link;
  const int la2 = m_a[a2].link;
  if (la >= 0 && (la == b || la == b2)) return;
  if (la2 >= 0 && (la2 == b || la2 == b2)) return;

  // The edges' ends, copied: inserting records may move the rings' storage.
  const pos2d pa1 = m_a[a].point;
  const pos2d pa2 = m_a[a2].point;
  const pos2d pb1 = m_b[b].point;
  const pos2d pb2 = m_b[b2].point;
  pos2d p;
  if (crossLines(pa1, pa2, pb1, pb2, p)) {
    // Crossing of the lines: it counts when it lies on both edges.
    double t1 = 0.0;
    double t2 = 0.0;
    lineParam(pa1, pa2, p, t1);
    if (!(0.0 <= t1 && t1 <= 1.0)) return;
    lineParam(pb1, pb2, p, t2);
    if (!(0.0 <= t2 && t2 <= 1.0)) return;
    const int ra = recordAt(m_a, a, a2, pa1, pa2, t1);
    const int rb = recordAt(m_b, b, b2, pb1, pb2, t2);
    link(ra, rb);
    return;
  }

  const line2d edgeA(pa1, pa2);
  const line2d edgeB(pb1, pb2);
  std::pair<double, double> r1;
  std::pair<double, double> r2;
  if (edgeA.overlap(edgeB, r1, r2)) {
    // Both ranges run low to high; new records go before the edge's end, so
    // the second lands after the first.
    const int ra1 = recordAt(m_a, a, a2, pa1, pa2, r1.first);
    const int ra2 = recordAt(m_a, a, a2, pa1, pa2, r1.second);
    int rb1 = recordAt(m_b, b, b2, pb1, pb2, r2.first);
    int rb2 = recordAt(m_b, b, b2, pb1, pb2, r2.second);
    // Edges running against each other pair the ends crosswise.
    if (m_a[ra2].point != m_b[rb2].point) std::swap(rb1, rb2);
    link(ra2, rb2);
    link(ra1, rb1);
    return;
  }

  // Parallel without a common stretch: at most a shared vertex.
  if (pa1 == pb1) {
    link(a, b);
  } else if (pa1 == pb2) {
    link(a, b2);
  } else if (pa2 == pb1) {
    link(a2, b);
  } else if (pa2 == pb2) {
    link(a2, b2);
  }
}

void polygon2d_intersection::find_intersection_points() {
  // Two edges share at most a stretch, whose two ends each ring receives.
  const long long crossings = 2LL * m_a.count * m_b.count + 16;
  m_a.limit = m_a.count + crossings;
  m_b.limit = m_b.count + crossings;
  // Both walks run one step past the ring's current size, so records
  // inserted meanwhile are visited and the first record is paired again.
  int a = m_a.head;
  for (int i = 0; i < m_a.count + 1 && !m_runaway; ++i) {
    if (m_a[a].active) {
      int b = m_b.head;
      for (int j = 0; j < m_b.count + 1 && !m_runaway; ++j) {
        pair(a, b);
        b = m_b.next(b);
      }
    }
    a = m_a.next(a);
  }
}

// ----------------------------------------------------------------------------
// Stage 3

bool polygon2d_intersection::inside(const Ring& ring, const pos2d& p) const {
  if (!m_box.within(p, true)) return false;
  const double acc = ziVuruvBase::accuracy();
  int crossings = 0;
  int v = ring.head;
  for (int i = 0; i < ring.count; ++i) {
    const Record& rv = ring[v];
    const pos2d& pv = rv.point;
    const pos2d& pw = ring[rv.next].point;
    v = rv.next;
    const double ylo = std::min(pv.y(), pw.y());
    const double yhi = std::max(pv.y(), pw.y());
    const double xhi = std::max(pv.x(), pw.x());
    // Quick rejection of an edge that p can neither lie on nor be counted
    // for: the margins exceed the accuracy band of the boundary test, also
    // beyond the ends and after rounding.
    const double my = acc * (2.0 + (yhi - ylo)) + 1e-14 * (std::fabs(pv.y()) + std::fabs(pw.y()));
    if (p.y() < ylo - my || p.y() > yhi + my) continue;
    const double mx = acc * (2.0 + std::fabs(pw.x() - pv.x())) + 1e-14 * (std::fabs(pv.x()) + std::fabs(pw.x()));
    if (p.x() > xhi + mx) continue;

    double t = 0.0;
    if (line2d(pv, pw).pointOnLine(p, t)) {
      kvTolerant tt(t, acc);
      if (tt.clamp(0.0, 1.0)) return true;  // on the boundary
    }
    if (ylo < p.y() && p.y() <= yhi && p.x() <= xhi && pv.y() != pw.y()) {
      if (pv.x() == pw.x() || p.x() <= pv.x() + (p.y() - pv.y()) * (pw.x() - pv.x()) / (pw.y() - pv.y())) {
        ++crossings;
      }
    }
  }
  return crossings % 2 != 0;
}

// The rings do not change during the tracing, so each inside test is made once.
bool polygon2d_intersection::pointInside(int ring, int r) {
  signed char& known = m_pointInside[ring][static_cast<std::size_t>(r)];
  if (known == kUnknown) {
    const Ring& c = ring == 0 ? m_a : m_b;
    known = inside(ring == 0 ? m_b : m_a, c[r].point) ? kYes : kNo;
  }
  return known == kYes;
}

bool polygon2d_intersection::edgeInside(int ring, int r) {
  signed char& known = m_edgeInside[ring][static_cast<std::size_t>(r)];
  if (known == kUnknown) {
    const Ring& c = ring == 0 ? m_a : m_b;
    const line2d edge(c[r].point, c[c.next(r)].point);
    known = inside(ring == 0 ? m_b : m_a, edge.interpolate(0.5)) ? kYes : kNo;
  }
  return known == kYes;
}

bool polygon2d_intersection::walk(int start, int startRing) {
  // Depth first with backtracking, on an explicit stack. A record that failed
  // at some depth fails again at any greater depth of the same walk (less room
  // before the guard, the same target), so it is not explored again.
  Ring* rings[2] = {&m_a, &m_b};
  const std::size_t guard = static_cast<std::size_t>(m_a.count) + static_cast<std::size_t>(m_b.count);
  ++m_stamp;
  m_path.clear();
  m_stack.clear();
  m_stack.push_back(Frame{start, startRing, 0, kEnter});

  auto fail = [&](const Frame& f) {
    m_path.pop_back();
    std::size_t r = static_cast<std::size_t>(f.rec);
    int& stamp = m_failStamp[f.ring][r];
    int& depth = m_failDepth[f.ring][r];
    if (stamp != m_stamp || f.depth < depth) depth = f.depth;
    stamp = m_stamp;
    m_stack.pop_back();
  };
  auto push = [&](int rec, int ring) {
    m_stack.push_back(Frame{rec, ring, static_cast<int>(m_path.size()), kEnter});
  };
  // Leaves the current ring at the linked record j of the other ring when
  // the other ring's edge from j runs inside the current polygon.
  auto trySwitch = [&](const Frame& f) {
    Ring& c = *rings[f.ring];
    Ring& o = *rings[1 - f.ring];
    const int j = c[f.rec].link;
    if (edgeInside(1 - f.ring, j)) {
      m_stack.back().state = kAfterSwitch;
      push(o.next(j), 1 - f.ring);
    } else {
      fail(f);
    }
  };

  while (!m_stack.empty()) {
    const Frame f = m_stack.back();
    Ring& c = *rings[f.ring];
    Ring& o = *rings[1 - f.ring];
    switch (f.state) {
      case kEnter: {
        const pos2d pt = c[f.rec].point;
        if (!m_path.empty() && pt == m_path.front()) return true;  // closed
        const std::size_t r = static_cast<std::size_t>(f.rec);
        const bool failedBefore =
            m_failStamp[f.ring][r] == m_stamp && m_failDepth[f.ring][r] <= f.depth;
        if (m_path.size() >= guard || failedBefore) {
          m_stack.pop_back();
          break;
        }
        m_path.push_back(pt);
        Record& rec = c[f.rec];
        if (rec.link < 0) {
          if (!pointInside(f.ring, f.rec)) {
            fail(f);
            break;
          }
          rec.active = false;
          m_stack.back().state = kAfterPlain;
          push(rec.next, f.ring);
          break;
        }
        rec.active = false;
        o[rec.link].active = false;
        // Stay on this ring while its next edge runs inside the other polygon.
        if (edgeInside(f.ring, f.rec)) {
          m_stack.back().state = kAfterStay;
          push(rec.next, f.ring);
        } else {
          trySwitch(f);
        }
        break;
      }
      case kAfterStay:
        trySwitch(f);
        break;
      default:  // kAfterPlain, kAfterSwitch: the only way on has failed
        fail(f);
        break;
    }
  }
  return false;
}

bool polygon2d_intersection::trace(int start, int ring, List<polygon2d>& out) {
  if (!walk(start, ring)) return false;
  // A closed walk along a shared edge or around a sliver encloses no area.
  if (m_path.size() < 3) return false;
  polygon2d region;
  double perimeter = 0.0;
  for (std::size_t i = 0; i < m_path.size(); ++i) {
    region.push_back(m_path[i]);
    perimeter += m_path[i].dist(m_path[(i + 1) % m_path.size()]);
  }
  if (!(2.0 * region.area() >= ziVuruvBase::accuracy() * perimeter)) return false;
  out.push_back(std::move(region));
  return true;
}

bool polygon2d_intersection::trace_regions(List<polygon2d>& out) {
  if (m_runaway) return false;
  for (int k = 0; k < 2; ++k) {
    const std::size_t n = (k == 0 ? m_a : m_b).rec.size();
    m_failStamp[k].assign(n, 0);
    m_failDepth[k].assign(n, 0);
    m_pointInside[k].assign(n, kUnknown);
    m_edgeInside[k].assign(n, kUnknown);
  }
  m_path.reserve(static_cast<std::size_t>(m_a.count + m_b.count) + 1);
  bool found = false;
  Ring* rings[2] = {&m_a, &m_b};
  for (int k = 0; k < 2; ++k) {
    Ring& ring = *rings[k];
    int r = ring.head;
    for (int i = 0; i < ring.count; ++i) {
      if (ring[r].active) {
        if (pointInside(k, r)) {
          if (trace(r, k, out)) found = true;
        } else {
          ring[r].active = false;
        }
      }
      r = ring.next(r);
    }
  }
  return found;
}
