// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/polygon2dEarClipping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/plane/polygon2dEdge.h"
#include "ziVuruv/plane/polygon2dGrid.h"
#include "ziVuruv/points/vec2d.h"

namespace ziVuruv_detail {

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

void pushTriangle(std::vector<int>& triangles, int u, int v, int w) {
  triangles.push_back(u);
  triangles.push_back(v);
  triangles.push_back(w);
}

}  // namespace

inline int EarClipper::Grid::column(double x) const { return cellOf(x, x0, invW, side); }
inline int EarClipper::Grid::row(double y) const { return cellOf(y, y0, invH, side); }

template <class F>
bool EarClipper::scanCell(std::vector<int>& heads, std::size_t cell, F f) {
  int* link = &heads[cell];
  while (*link >= 0) {
    const int i = *link;
    Entry& e = m_entries[static_cast<std::size_t>(i)];
    if (!valid(e)) {
      *link = e.next;
      e.next = m_free;
      m_free = i;
      continue;
    }
    if (f(e.v, e.w)) return true;
    link = &m_entries[static_cast<std::size_t>(i)].next;
  }
  return false;
}

void EarClipper::finish() {
  while (m_node.size() > 1 && m_node.back().p.x() == m_node.front().p.x() &&
         m_node.back().p.y() == m_node.front().p.y()) {
    m_node.pop_back();
  }
  const int n = size();
  for (int i = 0; i < n; ++i) {
    node(i).next = i + 1 == n ? 0 : i + 1;
    node(i).prev = i == 0 ? n - 1 : i - 1;
  }
  m_count = n;
  m_block.assign(m_node.size(), Block{-1, -1, -1, -1});
  if (n >= m_indexFrom && n > 3) buildIndex();
}

// As polygon2d::orientation: the turn at the lowest-leftmost vertex (the first
// of exact duplicates) between its nearest neighbours at other positions.
int EarClipper::orientation() const {
  if (m_node.empty()) return -1;
  int p = 0;
  for (int i = 1; i < size(); ++i) {
    const pos2d& q = at(i);
    const pos2d& b = at(p);
    if (q.y() < b.y() || (q.y() == b.y() && q.x() < b.x())) p = i;
  }
  const pos2d& pp = at(p);
  auto same = [&](int i) { return at(i).x() == pp.x() && at(i).y() == pp.y(); };
  int u = prev(p);
  while (u != p && same(u)) u = prev(u);
  int w = next(p);
  while (w != p && same(w)) w = next(w);
  const double c = (pp - at(u)).cross(at(w) - pp);
  return c > 0 ? 1 : -1;
}

void EarClipper::remove(int v) {
  const int p = prev(v);
  const int n = next(v);
  node(p).next = n;
  node(n).prev = p;
  if (v == m_first) m_first = n;
  node(v).next = -1;
  --m_count;
  if (m_indexed) addFresh(p, n, v);
}

void EarClipper::addFresh(int v, int w, int gone) {
  // The edges at the removed vertex are gone; those kept all stay.
  int kept = 0;
  for (int i = 0; i < m_freshCount; ++i) {
    const Fresh& f = m_fresh[i];
    if (f.v != gone && f.w != gone) m_fresh[kept++] = f;
  }
  m_freshCount = kept;
  if (m_freshCount == kFresh) {
    listEdge(m_fresh[0].v, m_fresh[0].w);
    std::copy(m_fresh + 1, m_fresh + kFresh, m_fresh);
    --m_freshCount;
  }
  m_fresh[m_freshCount++] = Fresh{v, w};
}

inline int EarClipper::pointInPolygon(const pos2d& p) {
  int k = 0;
  if (!m_indexed) {
    int v = m_first;
    for (int i = 0; i < m_count; ++i) {
      const int w = next(v);
      if (crossingStep(p, at(v), at(w), k)) return 0;
      v = w;
    }
    return k != 0 ? 1 : -1;
  }
  // The new edges outside the indexes, all of them.
  for (int i = 0; i < m_freshCount; ++i) {
    const Fresh& f = m_fresh[i];
    if (crossingStep(p, at(f.v), at(f.w), k)) return 0;
  }
  // Only edges whose height range holds p's and which reach as far right as
  // p can change the count; they are listed in p's band from p's column on.
  const std::size_t row = static_cast<std::size_t>(m_grid.row(p.y())) *
                          static_cast<std::size_t>(m_grid.side);
  bool onBoundary = false;
  for (int c = m_grid.column(p.x()); c < m_grid.side && !onBoundary; ++c) {
    onBoundary = scanCell(m_bandCells, row + static_cast<std::size_t>(c),
                          [&](int v, int w) { return crossingStep(p, at(v), at(w), k); });
  }
  if (onBoundary) return 0;
  return k != 0 ? 1 : -1;
}

template <class Blocks, class BlocksAway>
inline int EarClipper::findBlocking(int a, int b, const DiagonalLine& line, Blocks blocks,
                                    BlocksAway blocksAway) {
  // The edges that blocked chords lately first: one edge (a long one, or one
  // on a line that many chords run along) often blocks many.
  for (int v : m_recent) {
    if (v < 0 || removed(v)) continue;
    if (blocks(v, next(v))) return v;
  }
  const bool degenerate = line.nx == 0.0 && line.ny == 0.0;
  if (!m_indexed || degenerate) {
    // The edges from b's successor round to a's predecessor: all but the
    // four at a or b, as a and b are the neighbours of one corner.
    const int stop = prev(a);
    for (int v = next(b); v != stop;) {
      const int w = next(v);
      if (blocksAway(v, w)) {
        rememberRecent(v);
        return v;
      }
      v = w;
    }
    return -1;
  }
  // The new edges outside the indexes, all of them.
  for (int i = 0; i < m_freshCount; ++i) {
    const Fresh& f = m_fresh[i];
    if (blocks(f.v, f.w)) {
      rememberRecent(f.v);
      return f.v;
    }
  }
  // An edge that touches the chord either passes within the margin of it, or
  // has an end within the margin of the chord's line (rounding, or an edge on
  // that line).
  int found = -1;
  const pos2d& pa = at(a);
  const pos2d& pb = at(b);
  const Grid& g = m_grid;
  // Near enough to block in the tolerant test: within the accuracy, give or
  // take rounding.
  const double near = m_tolerant ? m_margin + 2.0 * ziVuruvBase::accuracy() : m_margin;
  forCellsNear(pa, pb, near, g.x0, g.y0, g.invW, g.invH, g.side, g.side, [&](int cell) {
    if (found >= 0) return;
    scanCell(m_edgeCells, static_cast<std::size_t>(cell), [&](int v, int w) {
      if (!blocks(v, w)) return false;
      found = v;
      return true;
    });
  });
  if (found < 0) {
    // An edge away from the chord touches it only when both its ends lie
    // within the margin of the chord's line: a long one runs the chord's way
    // (its direction class or the next), a short one is always looked at.
    const int k = directionOf(pb.x() - pa.x(), pb.y() - pa.y());
    const int classes = static_cast<int>(m_directionCells.size()) - 1;
    const int look[4] = {k == 0 ? classes - 1 : k - 1, k, k + 1 == classes ? 0 : k + 1, classes};
    for (int c : look) {
      if (scanCell(m_directionCells, static_cast<std::size_t>(c), [&](int v, int w) {
            if (!blocks(v, w)) return false;
            found = v;
            return true;
          })) {
        break;
      }
    }
  }
  if (found >= 0) rememberRecent(found);
  return found;
}

inline int EarClipper::blockingEdge(int a, int b, bool overlapOnly) {
  const DiagonalLine line(at(a), at(b));
  auto atEnds = [&](int v, int w) { return v == a || v == b || w == a || w == b; };
  // The test of the written rule on its own, which runs most.
  if (!overlapOnly && !m_tolerant) {
    auto touches = [&](int v, int w) { return line.touches(at(v), at(w)); };
    // The edges at a or b are left out after the test, as it seldom passes.
    return findBlocking(
        a, b, line, [&](int v, int w) { return touches(v, w) && !atEnds(v, w); }, touches);
  }
  auto touches = [&](int v, int w) {
    if (overlapOnly ? line.touchesWhereOverlapping(at(v), at(w)) : line.touches(at(v), at(w)))
      return true;
    return m_tolerant && nearEachOther(at(a), at(b), at(v), at(w));
  };
  return findBlocking(
      a, b, line, [&](int v, int w) { return !atEnds(v, w) && touches(v, w); }, touches);
}

bool EarClipper::clip(std::vector<int>& triangles, bool tolerant) {
  m_tolerant = tolerant;
  if (size() <= 2) return false;
  const int o = orientation();
  int v = m_first;
  // When the written rule leaves no ear, one more pass lets an edge on a
  // chord's line block the chord only where it overlaps it; the ear found so
  // is clipped and the written rule applies again.
  bool overlapOnly = false;
  while (m_count > 2) {
    if (v < 0) {
      if (overlapOnly) return false;  // no ear left
      overlapOnly = true;
      v = m_first;
    }
    const int u = prev(v);
    const int w = next(v);
    if (m_count == 3) {
      pushTriangle(triangles, u, v, w);
      return true;
    }
    const pos2d& pu = at(u);
    const pos2d& pv = at(v);
    const pos2d& pw = at(w);
    // The cheap tests first: a corner whose chord touched an edge that is
    // still there is no ear yet.
    bool ear = (pv - pu).cross(pw - pv) * o > 0 && (overlapOnly || !knownBlocked(v));
    if (ear) {
      const int edge = blockingEdge(u, w, overlapOnly);
      if (edge >= 0) {
        if (!overlapOnly) rememberBlock(v, edge);
        ear = false;
      }
    }
    ear = ear && pointInPolygon(pos2d((pu.x() + pw.x()) * 0.5, (pu.y() + pw.y()) * 0.5)) == 1;
    if (ear) {
      pushTriangle(triangles, u, v, w);
      remove(v);
      v = m_first;
      overlapOnly = false;
    } else {
      v = following(v);
    }
  }
  return true;
}

bool EarClipper::knownBlocked(int v) const {
  const Block& b = block(v);
  return b.edge >= 0 && b.u == prev(v) && b.w == next(v) && next(b.edge) == b.edgeEnd;
}

void EarClipper::rememberBlock(int v, int edge) {
  block(v) = Block{prev(v), next(v), edge, next(edge)};
}

void EarClipper::rememberRecent(int v) {
  m_recent[m_nextRecent] = v;
  m_nextRecent = (m_nextRecent + 1) % kRecent;
}

// ----------------------------------------------------------------------------
// Indexes

void EarClipper::buildIndex() {
  double x0 = at(0).x();
  double x1 = x0;
  double y0 = at(0).y();
  double y1 = y0;
  double big = 0.0;
  for (const Node& nd : m_node) {
    const pos2d& p = nd.p;
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;  // searched plainly
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
    big = std::max(big, std::max(std::fabs(p.x()), std::fabs(p.y())));
  }
  const double extent = std::max(x1 - x0, y1 - y0);
  if (!std::isfinite(extent)) return;
  // Far beyond the rounding of the chord test, which is a few units in the
  // last place of the coordinates (about 1e-15 of them).
  m_margin = 1e-11 * (big + extent);
  const int n = size();
  Grid& g = m_grid;
  g.side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
  g.x0 = x0;
  g.y0 = y0;
  g.x1 = x1;
  g.y1 = y1;
  g.invW = x1 > x0 ? g.side / (x1 - x0) : 0.0;
  g.invH = y1 > y0 ? g.side / (y1 - y0) : 0.0;
  const std::size_t cells = static_cast<std::size_t>(g.side) * static_cast<std::size_t>(g.side);
  m_slack = 1e-9 * (std::fabs(y0) + std::fabs(y1) + (g.invH > 0 ? 1.0 / g.invH : 0.0));

  m_edgeCells.assign(cells, -1);
  m_bandCells.assign(cells, -1);
  // Direction classes of width w on the angle measure of directionOf, which
  // runs over [0, 2) for the half turn and grows at least half as fast as the
  // angle and at most as fast: an edge of length at least m_longEdge whose
  // ends both lie within the margin of a line turns from it by less than
  // w / 2 in angle, so by less than half a class.
  const int classes = std::max(16, n);
  m_directionCells.assign(static_cast<std::size_t>(classes) + 1, -1);
  m_classWidth = 2.0 / classes;
  m_longEdge = 4.04 * m_margin / m_classWidth;
  // Room for the entries at once: an edge is listed in about as many cells
  // as the rows and columns its box spans, and in one band cell per row.
  std::size_t expected = 0;
  for (int i = 0; i < n; ++i) {
    const pos2d& a = at(i);
    const pos2d& b = at(next(i));
    const int rows = g.row(std::max(a.y(), b.y())) - g.row(std::min(a.y(), b.y())) + 1;
    const int columns = g.column(std::max(a.x(), b.x())) - g.column(std::min(a.x(), b.x())) + 1;
    expected += static_cast<std::size_t>(2 * rows + columns + 1);
  }
  m_entries.reserve(expected + expected / 8);
  m_indexed = true;
  for (int i = 0; i < n; ++i) listEdge(i, next(i));
}

inline int EarClipper::directionOf(double dx, double dy) const {
  // Opposite directions are one: the direction turned into the upper half
  // plane, its angle in [0, pi).
  if (dy < 0 || (dy == 0 && dx < 0)) {
    dx = -dx;
    dy = -dy;
  }
  if (!(dx > 0 || dy > 0)) return 0;  // no direction
  // A measure of the angle without trigonometry: over each quarter turn the
  // share of one component in the sum of their sizes, dy / (dx + dy) in the
  // first, 1 + |dx| / (|dx| + dy) in the second. It is continuous and grows
  // with the angle, by 1/2 to 1 times as much.
  const double across = dx >= 0 ? dy : -dx;
  double sum = dx >= 0 ? dx + dy : dy - dx;
  double part = across;
  if (std::isinf(sum)) {  // halved, which changes no share
    sum = 0.5 * std::fabs(dx) + 0.5 * dy;
    part = 0.5 * across;
  }
  const double a = (dx >= 0 ? 0.0 : 1.0) + part / sum;
  const int classes = static_cast<int>(m_directionCells.size()) - 1;
  const int k = static_cast<int>(a / m_classWidth);
  return k < 0 ? 0 : (k >= classes ? classes - 1 : k);
}

void EarClipper::listEdge(int v, int w) {
  auto push = [&](std::vector<int>& heads, std::size_t cell) {
    int i = m_free;
    if (i >= 0) {
      m_free = m_entries[static_cast<std::size_t>(i)].next;
      m_entries[static_cast<std::size_t>(i)] = Entry{v, w, heads[cell]};
    } else {
      i = static_cast<int>(m_entries.size());
      m_entries.push_back(Entry{v, w, heads[cell]});
    }
    heads[cell] = i;
  };
  const Grid& g = m_grid;
  const pos2d& pv = at(v);
  const pos2d& pw = at(w);
  forCellsNear(pv, pw, 0.0, g.x0, g.y0, g.invW, g.invH, g.side, g.side,
               [&](int cell) { push(m_edgeCells, static_cast<std::size_t>(cell)); });
  const double dx = pw.x() - pv.x();
  const double dy = pw.y() - pv.y();
  // Long by its length, or, where the squares overflow, by its longer side.
  const double length = std::sqrt(dx * dx + dy * dy);
  const bool isLong = std::isfinite(length) ? length >= m_longEdge
                                            : std::max(std::fabs(dx), std::fabs(dy)) >= m_longEdge;
  push(m_directionCells,
       isLong ? static_cast<std::size_t>(directionOf(dx, dy)) : m_directionCells.size() - 1);
  // Per band, the column in which the crossing count can last see the edge.
  const int r0 = g.row(std::min(pv.y(), pw.y()));
  const int r1 = g.row(std::max(pv.y(), pw.y()));
  const std::size_t side = static_cast<std::size_t>(g.side);
  const double xhi = std::max(pv.x(), pw.x());
  if (pv.y() == pw.y()) {
    push(m_bandCells, static_cast<std::size_t>(r0) * side + static_cast<std::size_t>(g.column(xhi)));
    return;
  }
  // The crossing that the count computes may lie this much further right.
  const double ym = std::max(std::fabs(pv.y()), std::fabs(pw.y()));
  const double err =
      16.0 * DBL_EPSILON * (std::fabs(dx) * ym / std::fabs(dy) + std::fabs(pv.x()) + std::fabs(pw.x())) +
      1e-9 * (std::fabs(pv.x()) + std::fabs(pw.x())) + 1e-14;
  const double inf = std::numeric_limits<double>::infinity();
  // Products with the reciprocals stand for the quotients: their rounding is
  // far within the slack of the band and the widening of the reach.
  const double h = g.invH > 0 ? 1.0 / g.invH : 0.0;
  const double overDy = 1.0 / dy;
  const bool finiteOverDy = std::isfinite(overDy);
  for (int r = r0; r <= r1; ++r) {
    // The part of the edge at the heights of band r's points.
    const double lo = r == 0 || !(g.invH > 0) ? -inf : g.y0 + r * h - m_slack;
    const double hi = r == g.side - 1 || !(g.invH > 0) ? inf : g.y0 + (r + 1) * h + m_slack;
    double t0 = finiteOverDy ? (lo - pv.y()) * overDy : (lo - pv.y()) / dy;
    double t1 = finiteOverDy ? (hi - pv.y()) * overDy : (hi - pv.y()) / dy;
    if (t1 < t0) std::swap(t0, t1);
    t0 = std::clamp(t0, 0.0, 1.0);
    t1 = std::clamp(t1, 0.0, 1.0);
    const double x = std::max(pv.x() + dx * t0, pv.x() + dx * t1);
    const double reach = x + err;
    push(m_bandCells, static_cast<std::size_t>(r) * side +
                          static_cast<std::size_t>(g.column(reach <= xhi ? reach : xhi)));
  }
}

}  // namespace ziVuruv_detail
