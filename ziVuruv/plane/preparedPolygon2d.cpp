// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/preparedPolygon2d.h"

#include <algorithm>
#include <cmath>

#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/polygon2dEdge.h"

using ziVuruv_detail::crossingStep;

namespace {

// The band of height y. It never decreases as y grows (each step rounds
// monotonically), so an edge listed in the bands of its lowest and highest
// point and all between is listed in the band of every height it spans.
int bandOf(double y, double minY, double scale, int bands) {
  const double t = (y - minY) * scale;
  if (!(t > 0)) return 0;
  if (t >= bands) return bands - 1;
  return static_cast<int>(t);
}

}  // namespace

preparedPolygon2d::preparedPolygon2d(const polygon2d& p) {
  std::vector<pos2d> v(p.begin(), p.end());
  const std::size_t n = v.size();
  if (n == 0) return;

  bool finite = true;
  m_minX = m_maxX = v[0].x();
  m_minY = m_maxY = v[0].y();
  for (const pos2d& q : v) {
    finite = finite && std::isfinite(q.x()) && std::isfinite(q.y());
    m_minX = std::min(m_minX, q.x());
    m_maxX = std::max(m_maxX, q.x());
    m_minY = std::min(m_minY, q.y());
    m_maxY = std::max(m_maxY, q.y());
  }
  const auto edge = [&](std::size_t i) {
    const pos2d& a = v[i];
    const pos2d& b = v[i + 1 == n ? 0 : i + 1];
    return Edge{a.x(), a.y(), b.x(), b.y()};
  };
  if (!finite) {
    // Not banded: the queries read every edge in ring order.
    for (std::size_t i = 0; i < n; ++i) m_edges.push_back(edge(i));
    return;
  }

  // About 2 sqrt(n) bands: a band then holds few edges of a ring of short
  // edges, and a ring of long edges is not copied into too many bands.
  int bands = static_cast<int>(std::ceil(2.0 * std::sqrt(static_cast<double>(n))));
  const double height = m_maxY - m_minY;
  m_bandScale = bands / height;
  if (!(height > 0) || !std::isfinite(height) || !std::isfinite(m_bandScale)) {
    bands = 1;
    m_bandScale = 0.0;
  }
  m_bands = bands;

  std::vector<int> lo(n), hi(n);
  m_bandStart.assign(static_cast<std::size_t>(bands) + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Edge e = edge(i);
    lo[i] = bandOf(std::min(e.ay, e.by), m_minY, m_bandScale, bands);
    hi[i] = bandOf(std::max(e.ay, e.by), m_minY, m_bandScale, bands);
    for (int b = lo[i]; b <= hi[i]; ++b) ++m_bandStart[static_cast<std::size_t>(b) + 1];
  }
  for (int b = 0; b < bands; ++b) {
    m_bandStart[static_cast<std::size_t>(b) + 1] += m_bandStart[static_cast<std::size_t>(b)];
  }
  m_edges.resize(m_bandStart.back());
  std::vector<std::size_t> fill(m_bandStart.begin(), m_bandStart.end() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    const Edge e = edge(i);
    for (int b = lo[i]; b <= hi[i]; ++b) m_edges[fill[static_cast<std::size_t>(b)]++] = e;
  }
  // Rightmost edges first: a query stops at the first edge wholly left of it.
  for (int b = 0; b < bands; ++b) {
    std::sort(m_edges.begin() + static_cast<std::ptrdiff_t>(m_bandStart[static_cast<std::size_t>(b)]),
              m_edges.begin() + static_cast<std::ptrdiff_t>(m_bandStart[static_cast<std::size_t>(b) + 1]),
              [](const Edge& a, const Edge& b) { return std::max(a.ax, a.bx) > std::max(b.ax, b.bx); });
  }
}

int preparedPolygon2d::pointInPolygon(const pos2d& p) const {
  int k = 0;
  if (m_bands == 0) {
    for (const Edge& e : m_edges) {
      if (crossingStep(p, pos2d(e.ax, e.ay), pos2d(e.bx, e.by), k)) return 0;
    }
    return k != 0 ? 1 : -1;
  }
  const double px = p.x();
  const double py = p.y();
  // Above, below or right of the box (or NaN): the ray meets no edge.
  if (!(py >= m_minY && py <= m_maxY && px <= m_maxX)) return -1;
  const std::size_t b = static_cast<std::size_t>(bandOf(py, m_minY, m_bandScale, m_bands));
  const Edge* e = m_edges.data() + m_bandStart[b];
  const Edge* const end = m_edges.data() + m_bandStart[b + 1];
  for (; e != end; ++e) {
    if (px > std::max(e->ax, e->bx)) break;  // this edge and all after lie left of p
    if (!(std::min(e->ay, e->by) <= py && py <= std::max(e->ay, e->by))) continue;
    if (crossingStep(p, pos2d(e->ax, e->ay), pos2d(e->bx, e->by), k)) return 0;
  }
  return k != 0 ? 1 : -1;
}
