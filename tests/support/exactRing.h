// Copyright 2026 The ziVuruv Authors.
//
// exactRing.h (test support)
// -----------------------------------------------------------------------------
//
// Exact predicates on plane rings for checking the library from outside:
// turn signs, segment contact and ring simplicity. They are exact when every
// coordinate is an integer of at most 2^20 (`smallIntegers`), where the
// products they form stay below 2^53; on other input they are ordinary
// floating-point predicates.

#ifndef ZIVURUV_TESTS_SUPPORT_EXACTRING_H_
#define ZIVURUV_TESTS_SUPPORT_EXACTRING_H_

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ziVuruv/points/pos2d.h"

namespace ziVuruv_testing {

// Every coordinate is an integer of at most 2^20.
inline bool smallIntegers(const std::vector<pos2d>& ring) {
  const auto isInt = [](double v) { return std::fabs(v) <= 1048576.0 && v == std::floor(v); };
  return std::all_of(ring.begin(), ring.end(),
                     [&isInt](const pos2d& p) { return isInt(p.x()) && isInt(p.y()); });
}

// The sign of the turn a -> b -> c, exact for small integer coordinates.
inline int turn(const pos2d& a, const pos2d& b, const pos2d& c) {
  const double d = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
  return (d > 0) - (d < 0);
}

// c lies on the closed segment a-b, given that the three are collinear.
inline bool between(const pos2d& a, const pos2d& b, const pos2d& c) {
  return std::min(a.x(), b.x()) <= c.x() && c.x() <= std::max(a.x(), b.x()) &&
         std::min(a.y(), b.y()) <= c.y() && c.y() <= std::max(a.y(), b.y());
}

// The closed segments a-b and c-d share a point.
inline bool segmentsMeet(const pos2d& a, const pos2d& b, const pos2d& c, const pos2d& d) {
  const int d1 = turn(c, d, a), d2 = turn(c, d, b), d3 = turn(a, b, c), d4 = turn(a, b, d);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && between(c, d, a)) || (d2 == 0 && between(c, d, b)) ||
         (d3 == 0 && between(a, b, c)) || (d4 == 0 && between(a, b, d));
}

// A simple ring of at least three distinct vertices with nonzero area, for
// small integer coordinates: non-adjacent edges share no point, adjacent
// edges only their common vertex, and no edge has zero length.
inline bool simpleRing(const std::vector<pos2d>& ring) {
  const std::size_t n = ring.size();
  if (n < 3) return false;
  double twiceArea = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const pos2d& a = ring[i];
    const pos2d& b = ring[(i + 1) % n];
    if (a.x() == b.x() && a.y() == b.y()) return false;
    twiceArea += a.x() * b.y() - a.y() * b.x();
  }
  if (twiceArea == 0.0) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const pos2d& a = ring[i];
    const pos2d& b = ring[(i + 1) % n];
    for (std::size_t j = i + 1; j < n; ++j) {
      const pos2d& c = ring[j];
      const pos2d& d = ring[(j + 1) % n];
      if (j == i + 1) {
        // Adjacent: they may not fold back onto each other.
        if (turn(a, b, d) == 0 && between(a, b, d)) return false;
        if (turn(a, b, d) == 0 && between(c, d, a)) return false;
        continue;
      }
      if (i == 0 && j == n - 1) {
        if (turn(c, d, b) == 0 && between(c, d, b)) return false;
        if (turn(c, d, b) == 0 && between(a, b, c)) return false;
        continue;
      }
      if (segmentsMeet(a, b, c, d)) return false;
    }
  }
  return true;
}

// Twice the signed shoelace area, exact for small integer coordinates.
inline double twiceSignedArea(const std::vector<pos2d>& ring) {
  double s = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const pos2d& a = ring[i];
    const pos2d& b = ring[(i + 1) % ring.size()];
    s += a.x() * b.y() - a.y() * b.x();
  }
  return s;
}

}  // namespace ziVuruv_testing

#endif  // ZIVURUV_TESTS_SUPPORT_EXACTRING_H_
