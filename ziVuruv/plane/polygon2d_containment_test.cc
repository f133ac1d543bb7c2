#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/polygon2dEdge.h"
#include "ziVuruv/plane/polygon2d.h"

namespace {

// The crossing count written out: every edge in ring order, from the first.
int directPointInPolygon(const polygon2d& poly, const pos2d& p) {
  if (poly.size() == 0) return -1;
  const std::vector<pos2d> v(poly.begin(), poly.end());
  int k = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const pos2d& a = v[i];
    const pos2d& b = v[(i + 1) % v.size()];
    if (!(std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y()))) continue;
    if (ziVuruv_detail::crossingStep(p, a, b, k)) return 0;
  }
  return k != 0 ? 1 : -1;
}

// Rings of every size from one vertex up on a coarse grid (so that points
// fall exactly on vertices and edges, and edges run along the ray), with
// repeated vertices and a NaN now and then: the count walked from both ends
// gives the answer of the count walked in order.
TEST(Polygon2dContainment, PointInPolygonMatchesTheOrderedCount) {
  std::mt19937_64 gen(5);
  std::uniform_int_distribution<int> coord(-4, 4);
  const double nan = std::nan("");
  for (int round = 0; round < 3000; ++round) {
    const int n = 1 + round % 17;
    polygon2d poly;
    for (int i = 0; i < n; ++i) {
      double x = coord(gen) * 0.5;
      double y = coord(gen) * 0.5;
      if (round % 97 == 0 && i == n / 2) y = nan;
      if (round % 89 == 0 && i == 0) x = nan;
      poly.push_back(pos2d(x, y));
    }
    for (int q = 0; q < 20; ++q) {
      const pos2d p(coord(gen) * 0.25, coord(gen) * 0.25);
      ASSERT_EQ(poly.pointInPolygon(p), directPointInPolygon(poly, p))
          << "round " << round << " query " << q;
    }
  }
}

// The tolerant test written out: the exact answer, then the smallest edge
// distance (from 1e10) compared as a tolerant value with the accuracy.
bool directWithin(const polygon2d& poly, const pos2d& p, bool boundary) {
  const int r = poly.pointInPolygon(p);
  if (r == 0) return boundary;
  if (r < 0 && !boundary) return false;
  if (r > 0 && boundary) return true;
  const std::vector<pos2d> v(poly.begin(), poly.end());
  double d = 1e10;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double e = line2d(v[i], v[(i + 1) % v.size()]).distance(p);
    if (e < d) d = e;
  }
  const kvTolerant t(d, ziVuruvBase::accuracy());
  if (r < 0) return t == 0.0;
  return !(t < 0.0) && !(t == 0.0);
}

// Random stars queried at random points and at points a fraction or a few
// times the accuracy off their edges, with either boundary rule: the fast
// test gives the written-out answer every time.
TEST(Polygon2dContainment, WithinMatchesTheDirectTest) {
  std::mt19937_64 gen(21);
  std::uniform_real_distribution<double> u(-1, 1);
  std::uniform_int_distribution<int> size(3, 30);
  const double offsets[] = {0.0, 0.4e-6, -0.4e-6, 0.99e-6, -1.01e-6, 3e-6, -3e-6};
  int insideBand = 0;
  for (int round = 0; round < 2000; ++round) {
    const int n = size(gen);
    polygon2d poly;
    const double turn = 8 * std::atan(1.0) / n;
    for (int i = 0; i < n; ++i) {
      const double r = 1 + std::fabs(u(gen));
      poly.push_back(pos2d(r * std::cos(i * turn), r * std::sin(i * turn)));
    }
    for (int q = 0; q < 30; ++q) {
      pos2d p(2 * u(gen), 2 * u(gen));
      if (q % 3 != 0) {
        // Beside an edge, off it along its normal.
        const pos2d a = poly[q], b = poly[q + 1];
        const double t = (u(gen) + 1) / 2;
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double len = std::sqrt(dx * dx + dy * dy);
        const double off = offsets[q % 7];
        p = pos2d(a.x() + t * dx - off * dy / len, a.y() + t * dy + off * dx / len);
        insideBand += std::fabs(off) < 1e-6 ? 1 : 0;
      }
      for (const bool boundary : {false, true}) {
        ASSERT_EQ(poly.within(p, boundary), directWithin(poly, p, boundary))
            << "round " << round << " query " << q << " boundary " << boundary;
      }
    }
  }
  EXPECT_GT(insideBand, 10000);
}

}  // namespace
