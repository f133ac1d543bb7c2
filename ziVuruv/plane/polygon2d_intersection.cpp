// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/polygon2d_intersection.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/plane/line2dMath.h"
#include "ziVuruv/plane/polygon2dGrid.h"

using ziVuruv_detail::cellOf;
using ziVuruv_detail::crossLines;
using ziVuruv_detail::forCellsNear;
using ziVuruv_detail::interpolatePoints;
using ziVuruv_detail::lineParam;

namespace {

// A vector of working storage of more than this many bytes is freed rather
// than kept for the thread.
constexpr std::size_t kKeepBytes = 64 * 1024;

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

void polygon2d_intersection::Ring::push_back(const pos2d& p, const pos2d& world) {
  const int r = static_cast<int>(rec.size());
  rec.push_back(Record{p, world});
  rec.back().owner = r;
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

void polygon2d_intersection::Ring::push_front(const pos2d& p, const pos2d& world) {
  push_back(p, world);
  head = static_cast<int>(rec.size()) - 1;
}

int polygon2d_intersection::Ring::insertBefore(int before, const pos2d& p, const pos2d& world) {
  const int r = static_cast<int>(rec.size());
  const int after = (*this)[before].prev;
  rec.push_back(Record{p, world});
  rec.back().owner = (*this)[after].owner;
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

template <class F>
void polygon2d_intersection::forEachBuffer(polygon2d_intersection& o, F f) {
  f(m_a.rec, o.m_a.rec);
  f(m_b.rec, o.m_b.rec);
  EdgeGrid& g = m_grid;
  EdgeGrid& h = o.m_grid;
  f(g.cellStart, h.cellStart);
  f(g.items, h.items);
  f(g.ends, h.ends);
  f(g.lengths, h.lengths);
  f(g.rank, h.rank);
  f(g.seen, h.seen);
  f(g.found, h.found);
  f(g.order, h.order);
  f(g.box, h.box);
  for (int k = 0; k < 2; ++k) {
    Bands& b = m_bands[k];
    Bands& c = o.m_bands[k];
    f(b.edges, c.edges);
    f(b.start, c.start);
    f(b.items, c.items);
    f(b.throughStart, c.throughStart);
    f(b.throughItems, c.throughItems);
    f(b.certain, c.certain);
    f(b.always, c.always);
    f(b.bandLo, c.bandLo);
    f(b.bandHi, c.bandHi);
    f(b.apart, c.apart);
    f(b.plan, c.plan);
    f(b.fill, c.fill);
    f(b.throughFill, c.throughFill);
    f(m_state[k], o.m_state[k]);
  }
  f(m_path, o.m_path);
  f(m_pathWorld, o.m_pathWorld);
  f(m_stack, o.m_stack);
  f(m_traced, o.m_traced);
  f(m_tracedPoints, o.m_tracedPoints);
}

polygon2d_intersection& polygon2d_intersection::spare() {
  static thread_local polygon2d_intersection s;
  return s;
}

polygon2d_intersection::~polygon2d_intersection() {
  polygon2d_intersection& s = spare();
  if (&s == this) return;
  forEachBuffer(s, [](auto& mine, auto& theirs) {
    if (mine.capacity() * sizeof(mine[0]) > kKeepBytes || mine.capacity() <= theirs.capacity()) return;
    mine.clear();
    mine.swap(theirs);
  });
}

polygon2d_intersection::polygon2d_intersection(const polygon2d& p, const polygon2d& q) {
  forEachBuffer(spare(), [](auto& mine, auto& theirs) { mine.swap(theirs); });
  // The work is done relative to a local origin, the middle of the common box:
  // far from the origin the products of absolute coordinates would lose the
  // crossings' digits.
  const bbox2d common = p.bounding().intersect(q.bounding());
  if (common.initialised()) {
    const pos2d mid((common.p1().x() + common.p2().x()) * 0.5,
                    (common.p1().y() + common.p2().y()) * 0.5);
    if (std::isfinite(mid.x()) && std::isfinite(mid.y())) m_origin = mid;
  }
  const vec2d shift = m_origin - pos2d();
  m_a.rec.reserve(p.size() * 2 + 8);
  m_b.rec.reserve(q.size() * 2 + 8);
  for (const pos2d& v : p) m_a.push_back(v - shift, v);
  // Both rings run the same way: the second is reversed when the two turn
  // differently. The turning sense is that of the signed area; the corner sum
  // can have either sign for a ring with long edges at its reflex corners.
  const bool sameWay = runsCounterClockwise(p) == runsCounterClockwise(q);
  for (const pos2d& v : q) {
    if (sameWay) {
      m_b.push_back(v - shift, v);
    } else {
      m_b.push_front(v - shift, v);
    }
  }
  bbox2d pa(false);
  for (const Record& r : m_a.rec) pa.enclose(r.point, 0.0);
  bbox2d pb(false);
  for (const Record& r : m_b.rec) pb.enclose(r.point, 0.0);
  m_box = pa.intersect(pb);
}

void polygon2d_intersection::limit_regions() {
  for (Ring* ring : {&m_a, &m_b}) {
    int r = ring->head;
    for (int i = 0; i < ring->count; ++i) {
      Record& rec = (*ring)[r];
      // The edge's box against the common box, inclusive.
      const pos2d& a = rec.point;
      const pos2d& b = (*ring)[rec.next].point;
      const bool overlap = std::min(a.x(), b.x()) <= m_box.p2().x() &&
                           m_box.p1().x() <= std::max(a.x(), b.x()) &&
                           std::min(a.y(), b.y()) <= m_box.p2().y() &&
                           m_box.p1().y() <= std::max(a.y(), b.y());
      if (!overlap) rec.active = false;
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
  return ring.insertBefore(succ, p, p + (m_origin - pos2d()));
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

bool polygon2d_intersection::pairingMargin(double& margin) const {
  // The size of the coordinates and of the edges' extents, over both rings.
  double c = 0.0;
  double lmax = 0.0;
  for (const Ring* ring : {&m_a, &m_b}) {
    for (const Record& r : ring->rec) {
      const pos2d& q = (*ring)[r.next].point;
      const double ext[] = {std::fabs(r.point.x()), std::fabs(r.point.y()),
                            std::fabs(q.x() - r.point.x()), std::fabs(q.y() - r.point.y())};
      for (double e : ext) {
        if (!std::isfinite(e)) return false;
      }
      c = std::max(c, std::max(ext[0], ext[1]));
      lmax = std::max(lmax, std::max(ext[2], ext[3]));
    }
  }
  // How far apart two edges' boxes may be when the crossing found for them
  // lies on both (rounding of the crossing point, whose cross product is at
  // least the accuracy, and of the parameters), when an end of one lies on the
  // other within the accuracy, or when records inserted on an edge stray from
  // it by rounding. Bounds of the rounding errors, each taken four times over.
  const double u = DBL_EPSILON / 2.0;
  const double acc = ziVuruvBase::accuracy();
  if (!(acc > 0.0) || !(16.0 * u * lmax * lmax / acc <= 0.25)) return false;
  const double crossing =
      (64.0 * u * c * c * lmax + 64.0 * u * c * lmax * lmax) / acc + 8.0 * u * c;
  margin = 4.0 * (crossing + 32.0 * u * (c + lmax)) + 4.0 * acc * (1.0 + lmax) + 1e-12 * c;
  return margin < c;  // the bounds assume crossings near the polygons
}

void polygon2d_intersection::buildEdgeGrid() {
  EdgeGrid& g = m_grid;
  g.usable = false;
  g.boxes = false;
  if (m_direct) return;
  double margin = 0.0;
  if (!pairingMargin(margin)) return;
  g.margin = margin;
  const int n = m_b.count;
  g.order.clear();
  g.foundFor = -1;
  if (n < kGridFrom) {
    // Few edges: their boxes are looked at one by one, in ring order.
    g.box.clear();
    g.ends.resize(static_cast<std::size_t>(n));
    g.lengths.resize(static_cast<std::size_t>(n));
    int r = m_b.head;
    for (int i = 0; i < n; ++i) {
      const int nx = m_b.next(r);
      const pos2d& s1 = m_b[r].point;
      const pos2d& s2 = m_b[nx].point;
      g.ends[static_cast<std::size_t>(r)] = s2;
      const double dx = s2.x() - s1.x();
      const double dy = s2.y() - s1.y();
      g.lengths[static_cast<std::size_t>(r)] = std::sqrt(dx * dx + dy * dy);
      g.order.push_back(r);
      g.box.push_back({std::min(s1.x(), s2.x()), std::max(s1.x(), s2.x()),
                       std::min(s1.y(), s2.y()), std::max(s1.y(), s2.y())});
      r = nx;
    }
    g.boxes = true;
    g.usable = true;
    return;
  }

  // A grid of about one cell per edge over ring B's box.
  double x0 = m_b[0].point.x();
  double x1 = x0;
  double y0 = m_b[0].point.y();
  double y1 = y0;
  for (const Record& r : m_b.rec) {
    x0 = std::min(x0, r.point.x());
    x1 = std::max(x1, r.point.x());
    y0 = std::min(y0, r.point.y());
    y1 = std::max(y1, r.point.y());
  }
  const int side = std::clamp(static_cast<int>(2.0 * std::sqrt(static_cast<double>(n))), 1, 1024);
  g.nx = side;
  g.ny = side;
  g.x0 = x0;
  g.y0 = y0;
  g.invW = x1 > x0 ? side / (x1 - x0) : 0.0;
  g.invH = y1 > y0 ? side / (y1 - y0) : 0.0;

  // Counting pass, then filling pass.
  g.cellStart.assign(static_cast<std::size_t>(side * side + 1), 0);
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int> fill;
    if (pass == 1) {
      for (std::size_t i = 1; i < g.cellStart.size(); ++i) g.cellStart[i] += g.cellStart[i - 1];
      g.items.resize(static_cast<std::size_t>(g.cellStart.back()));
      fill.assign(g.cellStart.begin(), g.cellStart.end() - 1);
    }
    for (int k = 0; k < n; ++k) {
      forCellsNear(m_b[k].point, m_b[m_b.next(k)].point, 0.0, g.x0, g.y0, g.invW, g.invH, side,
                   side, [&](int at) {
                     if (pass == 0) {
                       ++g.cellStart[static_cast<std::size_t>(at) + 1];
                     } else {
                       g.items[static_cast<std::size_t>(fill[static_cast<std::size_t>(at)]++)] = k;
                     }
                   });
    }
  }
  g.ends.resize(static_cast<std::size_t>(n));
  g.lengths.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const pos2d& s1 = m_b[k].point;
    const pos2d& s2 = m_b[m_b.next(k)].point;
    g.ends[static_cast<std::size_t>(k)] = s2;
    const double dx = s2.x() - s1.x();
    const double dy = s2.y() - s1.y();
    g.lengths[static_cast<std::size_t>(k)] = std::sqrt(dx * dx + dy * dy);
  }
  g.rank.assign(static_cast<std::size_t>(n), 0);
  int r = m_b.head;
  for (int i = 0; i < n; ++i) {
    g.rank[static_cast<std::size_t>(r)] = i;
    r = m_b.next(r);
  }
  g.seen.assign(static_cast<std::size_t>(n), 0);
  g.query = 0;
  g.usable = true;
}

void polygon2d_intersection::pairWithRingB(int a) {
  EdgeGrid& g = m_grid;
  if (!g.usable) {
    // The walk runs one step past the ring's current size, so records
    // inserted meanwhile are visited and the first record is paired again.
    int b = m_b.head;
    for (int j = 0; j < m_b.count + 1 && !m_runaway; ++j) {
      pair(a, b);
      b = m_b.next(b);
    }
    return;
  }

  // Only the polygon edges of ring B near a's edge can meet it: those are
  // paired in ring order, each with the records inserted on it so far and
  // while it is paired. Every other pairing of the full walk does nothing.
  const pos2d& p = m_a[a].point;
  const pos2d& q = m_a[m_a.next(a)].point;
  // Whether polygon edge k of ring B is farther than the margin from the
  // segment p-q: both ends of one lie on the same side of the other's line,
  // beyond the margin (cross products compared with their rounding allowed).
  const double margin = g.margin;
  auto beyond = [margin](const pos2d& s1, const pos2d& s2, double len, const pos2d& e1,
                         const pos2d& e2) {
    const double dx = s2.x() - s1.x();
    const double dy = s2.y() - s1.y();
    const double u = DBL_EPSILON;
    auto side = [&](const pos2d& e) {
      const double ex = e.x() - s1.x();
      const double ey = e.y() - s1.y();
      const double cr = dx * ey - dy * ex;
      const double err = 4.0 * u * (std::fabs(dx * ey) + std::fabs(dy * ex));
      if (cr - err > margin * len * (1.0 + 4.0 * u)) return 1;
      if (cr + err < -margin * len * (1.0 + 4.0 * u)) return -1;
      return 0;
    };
    const int a = side(e1);
    return a != 0 && a == side(e2);
  };
  // a's box widened by the margin; a segment whose box misses it lies
  // farther than the margin from a's edge.
  const double bx0 = std::min(p.x(), q.x()) - margin;
  const double bx1 = std::max(p.x(), q.x()) + margin;
  const double by0 = std::min(p.y(), q.y()) - margin;
  const double by1 = std::max(p.y(), q.y()) + margin;
  auto missesBox = [&](const pos2d& s1, const pos2d& s2) {
    return std::max(s1.x(), s2.x()) < bx0 || std::min(s1.x(), s2.x()) > bx1 ||
           std::max(s1.y(), s2.y()) < by0 || std::min(s1.y(), s2.y()) > by1;
  };
  // a's length, needed only when the edges near a are looked for.
  double lengthA = 0.0;
  bool lengthKnown = false;
  auto apart = [&](int k, const pos2d& e1, const pos2d& e2) {
    const pos2d& s1 = m_b[k].point;
    const pos2d& s2 = g.ends[static_cast<std::size_t>(k)];
    // The boxes first: the cheapest test.
    if (missesBox(s1, s2)) return true;
    if (!lengthKnown) {
      lengthA = std::sqrt((q.x() - p.x()) * (q.x() - p.x()) + (q.y() - p.y()) * (q.y() - p.y()));
      lengthKnown = true;
    }
    return beyond(s1, s2, g.lengths[static_cast<std::size_t>(k)], e1, e2) ||
           beyond(e1, e2, lengthA, s1, s2);
  };
  // Whether the edge from record b of ring B lies farther than the margin
  // from a's edge: pairing them then does nothing.
  auto boxesApart = [&](int b) { return missesBox(m_b[b].point, m_b[m_b.next(b)].point); };
  // The records after a polygon vertex lie on its edge, so the edges found
  // near that vertex's whole edge serve them too: those apart from a shorter
  // piece pair with it to no effect.
  const int owner = m_a[a].owner;
  if (owner != g.foundFor && g.boxes) {
    g.foundFor = owner;
    g.found.clear();
    for (std::size_t i = 0; i < g.order.size(); ++i) {
      const std::array<double, 4>& e = g.box[i];
      if (e[1] < bx0 || e[0] > bx1 || e[3] < by0 || e[2] > by1) continue;
      const int k = g.order[i];
      if (apart(k, p, q)) continue;
      g.found.push_back(k);
    }
  } else if (owner != g.foundFor) {
    g.foundFor = owner;
    ++g.query;
    g.found.clear();
    forCellsNear(p, q, g.margin, g.x0, g.y0, g.invW, g.invH, g.nx, g.ny, [&](int at) {
      for (int i = g.cellStart[static_cast<std::size_t>(at)];
           i < g.cellStart[static_cast<std::size_t>(at) + 1]; ++i) {
        const int k = g.items[static_cast<std::size_t>(i)];
        if (g.seen[static_cast<std::size_t>(k)] == g.query) continue;
        g.seen[static_cast<std::size_t>(k)] = g.query;
        if (apart(k, p, q)) continue;
        g.found.push_back(k);
      }
    });
    std::sort(g.found.begin(), g.found.end(), [&](int x, int y) {
      return g.rank[static_cast<std::size_t>(x)] < g.rank[static_cast<std::size_t>(y)];
    });
  }
  for (int k : g.found) {
    int b = k;
    do {
      if (!boxesApart(b)) {
        pair(a, b);
        if (m_runaway) return;
      }
      b = m_b.next(b);
    } while (b != k && m_b[b].owner == k && b != m_b.head);
  }
  // The walk's last step pairs the first record again, and one more step
  // follows for every record that pairing inserts.
  int steps = 1;
  int b = m_b.head;
  while (steps > 0 && !m_runaway) {
    const int before = m_b.count;
    if (!boxesApart(b)) pair(a, b);
    steps += m_b.count - before - 1;
    b = m_b.next(b);
  }
}

void polygon2d_intersection::find_intersection_points() {
  // Two edges share at most a stretch, whose two ends each ring receives.
  const long long crossings = 2LL * m_a.count * m_b.count + 16;
  m_a.limit = m_a.count + crossings;
  m_b.limit = m_b.count + crossings;
  buildEdgeGrid();
  // The walk over ring A, like that over ring B, runs one step past the
  // ring's current size: records inserted meanwhile are visited, and the
  // first record is visited again.
  int a = m_a.head;
  for (int i = 0; i < m_a.count + 1 && !m_runaway; ++i) {
    if (m_a[a].active) pairWithRingB(a);
    a = m_a.next(a);
  }
}

// ----------------------------------------------------------------------------
// Stage 3

int polygon2d_intersection::Bands::band(double y) const {
  if (!(y > y0)) return 0;
  const double d = (y - y0) * inv;
  return d < count ? static_cast<int>(d) : count - 1;
}

int polygon2d_intersection::Bands::column(double x) const {
  if (!(x > x0)) return 0;
  const double d = (x - x0) * invX;
  return d < columns ? static_cast<int>(d) : columns - 1;
}

namespace {

// The heights of the points that `band` puts in band b of `count` bands of
// height 1 / inv from y0, widened for its rounding; the end bands reach out
// for ever.
void bandHeights(double y0, double y1, double inv, int count, int b, double& lo, double& hi) {
  const double inf = std::numeric_limits<double>::infinity();
  const double h = inv > 0 ? 1.0 / inv : 0.0;
  const double slack = 1e-9 * (std::fabs(y0) + std::fabs(y1) + h);
  lo = b == 0 || !(inv > 0) ? -inf : y0 + b * h - slack;
  hi = b == count - 1 || !(inv > 0) ? inf : y0 + (b + 1) * h + slack;
}

}  // namespace

bool polygon2d_intersection::Bands::through(const BandEdge& e, int b) const {
  return e.ylo < bandLo[static_cast<std::size_t>(b)] && e.yhi > bandHi[static_cast<std::size_t>(b)];
}

int polygon2d_intersection::Bands::columnOf(const BandEdge& e, int b, double overDy) const {
  // The heights of the points of band b, widened by the edge's margin.
  const double lo = bandLo[static_cast<std::size_t>(b)] - e.my;
  const double hi = bandHi[static_cast<std::size_t>(b)] + e.my;
  // The farthest point of the edge to the right within those heights.
  double x = e.xhi;
  if (e.v.y() != e.w.y()) {
    double t0 = (lo - e.v.y()) * overDy;
    double t1 = (hi - e.v.y()) * overDy;
    if (t1 < t0) std::swap(t0, t1);
    t0 = std::clamp(t0, 0.0, 1.0);
    t1 = std::clamp(t1, 0.0, 1.0);
    const double dx = e.w.x() - e.v.x();
    x = std::max(e.v.x() + dx * t0, e.v.x() + dx * t1);
    // Rounding of that point and of the crossing that the count computes.
    x += 1e-9 * (std::fabs(e.v.x()) + std::fabs(e.w.x()));
  }
  return column(std::min(x, e.xhi) + e.mx);
}

void polygon2d_intersection::buildBands(int which) {
  const Ring& ring = which == 0 ? m_a : m_b;
  Bands& bs = m_bands[which];
  const double acc = ziVuruvBase::accuracy();
  bs.edges.clear();
  bs.always.clear();
  bs.edges.reserve(static_cast<std::size_t>(ring.count));
  bool any = false;
  double xlo = 0.0;
  double xhi = 0.0;
  // A few edges are quicker looked at one by one.
  const bool plain = ring.count < kBandsFrom;
  int v = ring.head;
  for (int i = 0; i < ring.count; ++i) {
    const pos2d& pv = ring[v].point;
    const pos2d& pw = ring[ring.next(v)].point;
    v = ring.next(v);
    BandEdge e{
        pv,  pw,  std::min(pv.y(), pw.y()), std::max(pv.y(), pw.y()), std::max(pv.x(), pw.x()),
        0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // The margins exceed the accuracy band of the boundary test, also beyond
    // the edge's ends and after rounding.
    e.my = acc * (2.0 + (e.yhi - e.ylo)) + 1e-14 * (std::fabs(pv.y()) + std::fabs(pw.y()));
    e.mx =
        acc * (2.0 + std::fabs(pw.x() - pv.x())) + 1e-14 * (std::fabs(pv.x()) + std::fabs(pw.x()));
    // Length times the farthest a point on the edge may lie from its line.
    const double dx = pw.x() - pv.x();
    const double dy = pw.y() - pv.y();
    const double len = std::sqrt(dx * dx + dy * dy);
    e.off = len * (2.0 * acc + 16.0 * DBL_EPSILON *
                                   (std::fabs(pv.x()) + std::fabs(pv.y()) + std::fabs(pw.x()) +
                                    std::fabs(pw.y()) + len));
    const double lo = e.ylo - e.my;
    const double hi = e.yhi + e.my;
    const double left = std::min(pv.x(), pw.x()) - e.mx;
    const double right = e.xhi + e.mx;
    e.reachLo = lo;
    e.reachHi = hi;
    e.reachX = right;
    if (plain) {
      // Every edge is looked at: no grid bounds.
    } else if (!(std::isfinite(lo) && std::isfinite(hi) && std::isfinite(left) && std::isfinite(right))) {
      bs.always.push_back(static_cast<int>(bs.edges.size()));
    } else {
      if (!any) {
        bs.y0 = lo;
        bs.y1 = hi;
        xlo = left;
        xhi = right;
        any = true;
      }
      bs.y0 = std::min(bs.y0, lo);
      bs.y1 = std::max(bs.y1, hi);
      xlo = std::min(xlo, left);
      xhi = std::max(xhi, right);
    }
    bs.edges.push_back(e);
  }
  const int n = static_cast<int>(bs.edges.size());
  bs.plain = plain;
  if (plain) return;
  // About two bands per square root of the edge count, fewer when long edges
  // would be listed too often; as many columns.
  std::vector<char>& apart = bs.apart;
  apart.assign(static_cast<std::size_t>(n), 0);
  for (int i : bs.always) apart[static_cast<std::size_t>(i)] = 1;
  int count = std::clamp(2 * static_cast<int>(std::sqrt(static_cast<double>(n))), 1, 1024);
  long long listings = 0;
  for (;;) {
    bs.count = count;
    bs.inv = any && bs.y1 > bs.y0 ? count / (bs.y1 - bs.y0) : 0.0;
    long long listed = 0;
    for (int i = 0; i < n; ++i) {
      if (apart[static_cast<std::size_t>(i)]) continue;
      const BandEdge& e = bs.edges[static_cast<std::size_t>(i)];
      listed += bs.band(e.yhi + e.my) - bs.band(e.ylo - e.my) + 1;
    }
    if (count == 1 || listed <= 32LL * n + 1024) {
      listings = listed;
      break;
    }
    count /= 2;
  }
  bs.bandLo.resize(static_cast<std::size_t>(bs.count));
  bs.bandHi.resize(static_cast<std::size_t>(bs.count));
  for (int b = 0; b < bs.count; ++b) {
    bandHeights(bs.y0, bs.y1, bs.inv, bs.count, b, bs.bandLo[static_cast<std::size_t>(b)],
                bs.bandHi[static_cast<std::size_t>(b)]);
  }
  bs.columns = std::max(1, 2 * static_cast<int>(std::sqrt(static_cast<double>(n))));
  bs.x0 = xlo;
  bs.invX = any && xhi > xlo ? count / (xhi - xlo) : 0.0;
  const std::size_t cells = static_cast<std::size_t>(bs.count) * static_cast<std::size_t>(bs.columns);
  bs.start.assign(cells + 1, 0);
  bs.throughStart.assign(cells + 1, 0);
  bs.certain.assign(cells, 0);
  // Where each edge goes in each of its bands, found once: a partial edge to
  // one cell, a through edge to a run of cells of its band.
  std::vector<Bands::Listing>& plan = bs.plan;
  plan.clear();
  plan.reserve(static_cast<std::size_t>(listings));
  for (int i = 0; i < n; ++i) {
    if (apart[static_cast<std::size_t>(i)]) continue;
    const BandEdge& e = bs.edges[static_cast<std::size_t>(i)];
    const int left = bs.leftColumn(e);
    const double overDy = e.v.y() != e.w.y() ? 1.0 / (e.w.y() - e.v.y()) : 0.0;
    const int first = bs.band(e.ylo - e.my);
    const int last = bs.band(e.yhi + e.my);
    // An edge in one or two bands reaches about as far right in each as
    // overall: its right end serves (a column too far right only makes a few
    // more points look at it).
    const int whole = last - first <= 1 ? bs.column(e.reachX) : -1;
    for (int b = first; b <= last; ++b) {
      const int row = b * bs.columns;
      const int right = whole >= 0 ? whole : bs.columnOf(e, b, overDy);
      if (!bs.through(e, b)) {
        plan.push_back(Bands::Listing{i, row + right, -1});
        ++bs.start[static_cast<std::size_t>(row + right) + 1];
        continue;
      }
      // Points left of column `left` see the edge wholly to their right.
      if (left > 0) ++bs.certain[static_cast<std::size_t>(row + left - 1)];
      if (left <= right) plan.push_back(Bands::Listing{i, row + left, row + right});
      for (int c = left; c <= right; ++c) ++bs.throughStart[static_cast<std::size_t>(row + c) + 1];
    }
  }
  for (std::size_t c = 1; c <= cells; ++c) {
    bs.start[c] += bs.start[c - 1];
    bs.throughStart[c] += bs.throughStart[c - 1];
  }
  bs.items.resize(static_cast<std::size_t>(bs.start.back()));
  bs.throughItems.resize(static_cast<std::size_t>(bs.throughStart.back()));
  std::vector<int>& fill = bs.fill;
  std::vector<int>& throughFill = bs.throughFill;
  fill.assign(bs.start.begin(), bs.start.end() - 1);
  throughFill.assign(bs.throughStart.begin(), bs.throughStart.end() - 1);
  for (const Bands::Listing& l : plan) {
    if (l.last < 0) {
      bs.items[static_cast<std::size_t>(fill[static_cast<std::size_t>(l.first)]++)] = l.edge;
      continue;
    }
    for (int c = l.first; c <= l.last; ++c) {
      bs.throughItems[static_cast<std::size_t>(throughFill[static_cast<std::size_t>(c)]++)] =
          l.edge;
    }
  }
  // Counted for certain in a cell: the edges certain for a cell to its right.
  for (int b = 0; b < bs.count; ++b) {
    const std::size_t row = static_cast<std::size_t>(b) * static_cast<std::size_t>(bs.columns);
    for (int c = bs.columns - 2; c >= 0; --c)
      bs.certain[row + static_cast<std::size_t>(c)] += bs.certain[row + static_cast<std::size_t>(c) + 1];
  }
}

bool polygon2d_intersection::inside(int which, const pos2d& p) const {
  if (!m_box.within(p, true)) return false;
  const Bands& bs = m_bands[which];
  const double acc = ziVuruvBase::accuracy();
  int crossings = 0;
  // The edge's verdict: true when p lies on it; otherwise it counts its
  // crossing of the ray from p towards +x (even-odd rule). The order of the
  // edges does not matter.
  auto onEdge = [&](const BandEdge& e) __attribute__((always_inline)) {
    // Quick rejection of an edge that p can neither lie on nor be counted for.
    if (p.y() < e.reachLo || p.y() > e.reachHi || p.x() > e.reachX) return false;
    const pos2d& v = e.v;
    const pos2d& w = e.w;
    // Farther from the edge's line than the accuracy allows (the cross product
    // with its rounding allowed), p cannot be on the edge.
    const double ex = p.x() - v.x();
    const double ey = p.y() - v.y();
    const double dx = w.x() - v.x();
    const double dy = w.y() - v.y();
    const double cr = std::fabs(dx * ey - dy * ex) -
                      4.0 * DBL_EPSILON * (std::fabs(dx * ey) + std::fabs(dy * ex));
    double t = 0.0;
    if (!(cr > e.off) && line2d(v, w).pointOnLine(p, t)) {
      kvTolerant tt(t, acc);
      if (tt.clamp(0.0, 1.0)) return true;
    }
    if (e.ylo < p.y() && p.y() <= e.yhi && p.x() <= e.xhi && v.y() != w.y()) {
      if (v.x() == w.x() || p.x() <= v.x() + (p.y() - v.y()) * (w.x() - v.x()) / (w.y() - v.y()))
        ++crossings;
    }
    return false;
  };
  if (m_direct || bs.plain) {
    for (const BandEdge& e : bs.edges) {
      if (onEdge(e)) return true;
    }
    return crossings % 2 != 0;
  }
  const std::size_t row = static_cast<std::size_t>(bs.band(p.y())) * static_cast<std::size_t>(bs.columns);
  const std::size_t cell = row + static_cast<std::size_t>(bs.column(p.x()));
  for (int i = bs.start[cell]; i < bs.start[row + static_cast<std::size_t>(bs.columns)]; ++i) {
    if (onEdge(bs.edges[static_cast<std::size_t>(bs.items[static_cast<std::size_t>(i)])]))
      return true;
  }
  for (int i = bs.throughStart[cell]; i < bs.throughStart[cell + 1]; ++i) {
    if (onEdge(bs.edges[static_cast<std::size_t>(bs.throughItems[static_cast<std::size_t>(i)])]))
      return true;
  }
  crossings += bs.certain[cell];
  for (int i : bs.always) {
    if (onEdge(bs.edges[static_cast<std::size_t>(i)])) return true;
  }
  return crossings % 2 != 0;
}

// The rings do not change during the tracing, so each inside test is made once.
bool polygon2d_intersection::pointInside(int ring, int r) {
  signed char& known = m_state[ring][static_cast<std::size_t>(r)].pointInside;
  if (known == kUnknown) {
    const Ring& c = ring == 0 ? m_a : m_b;
    known = inside(1 - ring, c[r].point) ? kYes : kNo;
  }
  return known == kYes;
}

bool polygon2d_intersection::edgeInside(int ring, int r) {
  signed char& known = m_state[ring][static_cast<std::size_t>(r)].edgeInside;
  if (known == kUnknown) {
    const Ring& c = ring == 0 ? m_a : m_b;
    known = inside(1 - ring, interpolatePoints(c[r].point, c[c.next(r)].point, 0.5)) ? kYes : kNo;
  }
  return known == kYes;
}

bool polygon2d_intersection::walk(int start, int startRing) {
  // Depth first with backtracking, on an explicit stack. A record that failed
  // at some depth fails again at any greater depth of the same walk (less room
  // before the guard, the same target), so it is not explored again.
  Ring* rings[2] = {&m_a, &m_b};
  const std::size_t guard =
      static_cast<std::size_t>(m_a.count) + static_cast<std::size_t>(m_b.count);
  ++m_stamp;
  m_path.clear();
  m_pathWorld.clear();
  m_stack.clear();
  m_stack.push_back(Frame{start, startRing, 0, kEnter});

  auto fail = [&](const Frame& f) {
    m_path.pop_back();
    m_pathWorld.pop_back();
    std::size_t r = static_cast<std::size_t>(f.rec);
    int& stamp = m_state[f.ring][r].failStamp;
    int& depth = m_state[f.ring][r].failDepth;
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
    if (!edgeUsed(1 - f.ring, j) && edgeInside(1 - f.ring, j)) {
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
            m_state[f.ring][r].failStamp == m_stamp && m_state[f.ring][r].failDepth <= f.depth;
        if (m_path.size() >= guard || failedBefore) {
          m_stack.pop_back();
          break;
        }
        m_path.push_back(pt);
        m_pathWorld.push_back(c[f.rec].world);
        Record& rec = c[f.rec];
        if (rec.link < 0) {
          if (edgeUsed(f.ring, f.rec) || !pointInside(f.ring, f.rec)) {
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
        if (!edgeUsed(f.ring, f.rec) && edgeInside(f.ring, f.rec)) {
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
  // Its area (shoelace relative to the first vertex) and perimeter.
  const pos2d& o = m_path.front();
  double twiceArea = 0.0;
  double perimeter = 0.0;
  for (std::size_t i = 0; i < m_path.size(); ++i) {
    const pos2d& p = m_path[i];
    const pos2d& q = m_path[(i + 1) % m_path.size()];
    twiceArea += (p.x() - o.x()) * (q.y() - o.y()) - (q.x() - o.x()) * (p.y() - o.y());
    perimeter += p.dist(q);
  }
  if (!(std::fabs(twiceArea) >= ziVuruvBase::accuracy() * perimeter)) return false;
  if (retraces(twiceArea, perimeter)) return false;
  polygon2d region;
  for (const pos2d& v : m_pathWorld) region.push_back(v);
  m_traced.push_back(Traced{std::fabs(twiceArea), m_tracedPoints.size(), m_path.size()});
  m_tracedPoints.insert(m_tracedPoints.end(), m_path.begin(), m_path.end());
  out.push_back(std::move(region));
  // The edges of this region bound no other: later walks keep off them, so
  // that no region is traced twice.
  for (std::size_t i = 0; i + 1 < m_stack.size(); ++i) {
    const Frame& f = m_stack[i];
    if (f.state == kAfterSwitch) {
      const Ring& c = f.ring == 0 ? m_a : m_b;
      m_state[1 - f.ring][static_cast<std::size_t>(c[f.rec].link)].used = 1;
    } else {
      m_state[f.ring][static_cast<std::size_t>(f.rec)].used = 1;
    }
  }
  return true;
}

// Regions of one intersection share no area. A walk that starts on a vertex
// lying on the boundary of a region already found, but not on one of its
// recorded edges (a run of collinear vertices along a shared edge where only
// some were paired), can go round that region again: it has the same area and
// every vertex on or inside it.
bool polygon2d_intersection::retraces(double twiceArea, double perimeter) const {
  const double area = std::fabs(twiceArea);
  for (const Traced& t : m_traced) {
    const double otherArea = t.twiceArea;
    if (!(std::fabs(area - otherArea) <= 1e-9 * otherArea + ziVuruvBase::accuracy() * perimeter)) {
      continue;
    }
    polygon2d other;
    for (std::size_t i = 0; i < t.count; ++i) other.push_back(m_tracedPoints[t.first + i]);
    bool inside = true;
    for (const pos2d& p : m_path) {
      if (!other.within(p, true)) {
        inside = false;
        break;
      }
    }
    if (inside) return true;
  }
  return false;
}

bool polygon2d_intersection::trace_regions(List<polygon2d>& out) {
  if (m_runaway) return false;
  buildBands(0);
  buildBands(1);
  for (int k = 0; k < 2; ++k) {
    const std::size_t n = (k == 0 ? m_a : m_b).rec.size();
    m_state[k].assign(n, RecordState{});
  }
  m_traced.clear();
  m_tracedPoints.clear();
  m_path.reserve(static_cast<std::size_t>(m_a.count + m_b.count) + 1);
  m_pathWorld.reserve(m_path.capacity());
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
