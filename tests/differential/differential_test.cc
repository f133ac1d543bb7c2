// Copyright 2026 The ziVuruv Authors.
//
// The plane polygon's answers compared with Boost.Geometry's on random simple
// polygons (see generators.h). Every property runs over its own fixed range
// of seeds; a disagreement names the seed that rebuilds the polygon.
//
// Where the library's rules differ from the reference by design, the
// comparison follows the library's rule or leaves the case out:
//   * Boost works on the polygon moved back to the origin: its sums of
//     absolute coordinates lose digits at 1e7, the library's do not, and the
//     comparison is about the library.
//   * Point containment: the library reports the boundary only for exact
//     hits (within 1e-14 of a crossing). Boundary points are exact only with
//     integer coordinates, so on real polygons only the vertices are asked as
//     boundary points, and other points closer to the boundary than the
//     accuracy (1e-6) are left out.
//   * Overlap: the library drops regions narrower than the accuracy, and
//     Boost's overlay is exact only on integer input: overlaps are compared on
//     integer polygons, within the accuracy times the perimeters.

#include <algorithm>
#include <boost/geometry.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "generators.h"
#include "gtest/gtest.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/spatial/triangle3d.h"

namespace {

namespace bg = boost::geometry;
using ziVuruv_testing::Rng;
using ziVuruv_testing::Sample;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, false>;  // counter-clockwise, open
using BMulti = bg::model::multi_polygon<BPolygon>;

// Polygons (or pairs) per property, in the plain and the sanitizer builds.
const int kCount = 10000;
// The global accuracy of the library.
const double kAccuracy = 1e-6;
// Disagreements shown in full before the rest are only counted.
const int kShown = 5;

polygon2d Library(const std::vector<pos2d>& ring) {
  polygon2d p;
  for (const pos2d& v : ring) p.push_back(v);
  return p;
}

BPolygon Reference(const std::vector<pos2d>& ring) {
  BPolygon p;
  for (const pos2d& v : ring) p.outer().push_back(BPoint(v.x(), v.y()));
  bg::correct(p);
  return p;
}

double Perimeter(const std::vector<pos2d>& ring) {
  double s = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) s += ring[i].dist(ring[(i + 1) % ring.size()]);
  return s;
}

double Diagonal(const std::vector<pos2d>& ring) {
  double lx = ring[0].x(), hx = lx, ly = ring[0].y(), hy = ly;
  for (const pos2d& p : ring) {
    lx = std::min(lx, p.x());
    hx = std::max(hx, p.x());
    ly = std::min(ly, p.y());
    hy = std::max(hy, p.y());
  }
  return std::hypot(hx - lx, hy - ly);
}

double SegmentDistance(const pos2d& p, const pos2d& a, const pos2d& b) {
  const double ex = b.x() - a.x(), ey = b.y() - a.y();
  const double len2 = ex * ex + ey * ey;
  double t = len2 > 0 ? ((p.x() - a.x()) * ex + (p.y() - a.y()) * ey) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x() - (a.x() + t * ex), p.y() - (a.y() + t * ey));
}

double BoundaryDistance(const pos2d& p, const std::vector<pos2d>& ring) {
  double d = 1e300;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    d = std::min(d, SegmentDistance(p, ring[i], ring[(i + 1) % ring.size()]));
  }
  return d;
}

// +1 inside, 0 on the boundary, -1 outside, by the reference.
int ReferenceSide(const BPolygon& poly, const pos2d& p) {
  const BPoint q(p.x(), p.y());
  if (bg::within(q, poly)) return 1;
  return bg::covered_by(q, poly) ? 0 : -1;
}

// Counts agreements and shows the first few disagreements.
class Tally {
 public:
  explicit Tally(const char* property) : property_(property) {}
  ~Tally() {
    std::cout << "[ differential ] " << property_ << ": " << agreed_ << " of " << total_
              << " agree\n";
  }
  void agree() {
    ++total_;
    ++agreed_;
  }
  void disagree(const std::string& what) {
    ++total_;
    if (++failed_ <= kShown) ADD_FAILURE() << property_ << ": " << what;
  }
  void check(bool ok, const std::string& what) { ok ? agree() : disagree(what); }
  int total() const { return total_; }

 private:
  const char* property_;
  int total_ = 0, agreed_ = 0, failed_ = 0;
};

std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

TEST(Differential, AreaAndCentroid) {
  Tally area("area"), centroid("centroid");
  for (int i = 0; i < kCount; ++i) {
    const Sample s = ziVuruv_testing::polygonSample(1000000 + i);
    const polygon2d poly = Library(s.placed);
    const BPolygon ref = Reference(s.local);
    const double expected = bg::area(ref);
    const double got = poly.area();
    area.check(std::fabs(got - expected) <= 1e-9 * expected,
               s.describe() + ": area " + Num(got) + ", reference " + Num(expected));
    BPoint c(0, 0);
    bg::centroid(ref, c);
    const pos2d centre = poly.center();
    // The spacing of doubles near 1e7 is 1.9e-9.
    const double tol = 1e-9 * Diagonal(s.local) + (s.dx != 0 ? 1e-8 : 0.0);
    const double ex = c.x() + s.dx, ey = c.y() + s.dy;
    centroid.check(std::fabs(centre.x() - ex) <= tol && std::fabs(centre.y() - ey) <= tol,
                   s.describe() + ": centroid " + Num(centre.x()) + " " + Num(centre.y()) +
                       ", reference " + Num(ex) + " " + Num(ey));
  }
}

TEST(Differential, PointInPolygon) {
  Tally tally("point in polygon");
  for (int i = 0; i < kCount; ++i) {
    const Sample s = ziVuruv_testing::polygonSample(2000000 + i);
    const polygon2d poly = Library(s.placed);
    const BPolygon ref = Reference(s.local);
    Rng rng(s.seed ^ 0x5bd1e995u);
    const std::size_t n = s.local.size();
    std::vector<pos2d> queries;
    // Vertices and, on integer polygons, edge midpoints (exact there).
    for (int k = 0; k < 12; ++k) {
      const std::size_t v = static_cast<std::size_t>(rng.integer(0, static_cast<int>(n) - 1));
      queries.push_back(s.local[v]);
      if (s.integer) {
        const pos2d& w = s.local[(v + 1) % n];
        queries.emplace_back((s.local[v].x() + w.x()) / 2, (s.local[v].y() + w.y()) / 2);
      }
    }
    // Points of the surrounding box: grid points on integer polygons.
    double lx = s.local[0].x(), hx = lx, ly = s.local[0].y(), hy = ly;
    for (const pos2d& p : s.local) {
      lx = std::min(lx, p.x());
      hx = std::max(hx, p.x());
      ly = std::min(ly, p.y());
      hy = std::max(hy, p.y());
    }
    for (int k = 0; k < 30; ++k) {
      double x = rng.uniform(lx - 1, hx + 1), y = rng.uniform(ly - 1, hy + 1);
      if (s.integer) {
        x = std::round(x);
        y = std::round(y);
      } else if (BoundaryDistance(pos2d(x, y), s.local) < kAccuracy) {
        continue;
      }
      queries.emplace_back(x, y);
    }
    for (const pos2d& q : queries) {
      const int expected = ReferenceSide(ref, q);
      const int got = poly.pointInPolygon(pos2d(q.x() + s.dx, q.y() + s.dy));
      tally.check(got == expected, s.describe() + ": point " + Num(q.x()) + " " + Num(q.y()) +
                                       " gives " + std::to_string(got) + ", reference " +
                                       std::to_string(expected));
    }
  }
}

TEST(Differential, OverlapArea) {
  Tally tally("overlap area");
  for (int i = 0; i < kCount; ++i) {
    Sample a, b;
    ziVuruv_testing::integerPair(3000000 + i, a, b);
    List<polygon2d> out;
    Library(a.placed).intersect(Library(b.placed), out);
    double got = 0.0;
    for (const polygon2d& r : out) got += r.area();
    BMulti common;
    bg::intersection(Reference(a.local), Reference(b.local), common);
    const double expected = bg::area(common);
    // Regions narrower than the accuracy are not reported by design.
    const double tol = 1e-9 * expected + kAccuracy * (Perimeter(a.local) + Perimeter(b.local));
    tally.check(std::fabs(got - expected) <= tol, a.describe() + ": overlap " + Num(got) + " in " +
                                                      std::to_string(out.size()) +
                                                      " regions, reference " + Num(expected));
  }
}

// Twice the signed area of the triangle a, b, c.
double Turn(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

TEST(Differential, EarClippingCoversThePolygon) {
  Tally sums("ear clipping area"), cover("ear clipping cover");
  for (int i = 0; i < kCount; ++i) {
    const Sample s = ziVuruv_testing::polygonSample(4000000 + i);
    const BPolygon ref = Reference(s.local);
    const double expected = bg::area(ref);
    List<triangle3d> triangles;
    if (!Library(s.placed).triangulateEarClipping(triangles)) {
      sums.disagree(s.describe() + ": no triangulation");
      continue;
    }
    // The triangles in local coordinates.
    std::vector<double> t;
    double sum = 0.0;
    for (const triangle3d& tri : triangles) {
      for (unsigned k = 0; k < 3; ++k) {
        t.push_back(tri[k].x() - s.dx);
        t.push_back(tri[k].y() - s.dy);
      }
      const std::size_t b = t.size() - 6;
      sum += std::fabs(Turn(t[b], t[b + 1], t[b + 2], t[b + 3], t[b + 4], t[b + 5])) / 2;
    }
    sums.check(std::fabs(sum - expected) <= 1e-9 * expected,
               s.describe() + ": triangles " + Num(sum) + ", reference area " + Num(expected));

    // Sample points: inside the polygon lies in a triangle, outside in none.
    Rng rng(s.seed ^ 0x27d4eb2fu);
    const double size = Diagonal(s.local);
    const double slack = 1e-9 * size * size;
    double lx = s.local[0].x(), hx = lx, ly = s.local[0].y(), hy = ly;
    for (const pos2d& p : s.local) {
      lx = std::min(lx, p.x());
      hx = std::max(hx, p.x());
      ly = std::min(ly, p.y());
      hy = std::max(hy, p.y());
    }
    for (int k = 0; k < 20; ++k) {
      const double x = rng.uniform(lx, hx), y = rng.uniform(ly, hy);
      const int side = ReferenceSide(ref, pos2d(x, y));
      if (side == 0 || BoundaryDistance(pos2d(x, y), s.local) < kAccuracy) continue;
      bool covered = false;
      for (std::size_t b = 0; b < t.size() && !covered; b += 6) {
        const double d0 = Turn(t[b], t[b + 1], t[b + 2], t[b + 3], x, y);
        const double d1 = Turn(t[b + 2], t[b + 3], t[b + 4], t[b + 5], x, y);
        const double d2 = Turn(t[b + 4], t[b + 5], t[b], t[b + 1], x, y);
        const bool in = (d0 >= -slack && d1 >= -slack && d2 >= -slack) ||
                        (d0 <= slack && d1 <= slack && d2 <= slack);
        const bool strictly =
            (d0 > slack && d1 > slack && d2 > slack) || (d0 < -slack && d1 < -slack && d2 < -slack);
        covered = side > 0 ? in : strictly;
      }
      cover.check(covered == (side > 0),
                  s.describe() + ": point " + Num(x) + " " + Num(y) +
                      (side > 0 ? " inside is in no triangle" : " outside is in a triangle"));
    }
  }
}

}  // namespace
