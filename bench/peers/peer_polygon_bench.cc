// Plane polygons side by side with CGAL, GEOS, Boost.Geometry and Clipper:
// intersection of two stars turned by half a spike against each other, ear
// clipping of a star (flat and tilted in space), and 1000 point-in-polygon
// queries at random points of the star's box. Every answer is checked: the
// intersection area against CGAL's exact arithmetic (1e-9 relative), the
// triangles' count and area sum against the polygon's, and every point's
// classification against CGAL's exact predicate.
#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <CGAL/Polygon_with_holes_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <geos_c.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <clipper.hpp>
#include <cmath>
#include <list>
#include <map>
#include <queue>

#include "kivra/List.h"
#include "peerHarness.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/preparedPolygon2d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

using peers::XY;
using Epick = CGAL::Exact_predicates_inexact_constructions_kernel;
using Epeck = CGAL::Exact_predicates_exact_constructions_kernel;
namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint, false, true>;  // counter-clockwise, closed

// Each size is the number of vertices of the star; every workload registers one benchmark per
// contender and size.
const int kSizes[] = {8, 64, 512, 4096};

// One GEOS context, created on the first call and shared by every reentrant GEOS call in this
// file.
GEOSContextHandle_t geos() {
  static GEOSContextHandle_t h = GEOS_init_r();
  return h;
}

// Vertices are taken in order with no closing repeat of the first.
polygon2d toZiVuruv(const std::vector<XY>& p) {
  polygon2d out;
  for (const XY& q : p) out.push_back(pos2d(q.x, q.y));
  return out;
}

// Used with the exact kernel here, for the reference areas and the exact intersection contender.
template <class K>
CGAL::Polygon_2<K> toCgal(const std::vector<XY>& p) {
  CGAL::Polygon_2<K> out;
  for (const XY& q : p) out.push_back(typename K::Point_2(q.x, q.y));
  return out;
}

// BgPolygon is declared closed, so the first vertex is appended again at the end; the ring must
// not be empty.
BgPolygon toBoost(const std::vector<XY>& p) {
  BgPolygon out;
  for (const XY& q : p) out.outer().push_back(BgPoint(q.x, q.y));
  out.outer().push_back(BgPoint(p.front().x, p.front().y));
  return out;
}

// GEOS rings must be closed as well, so the first point is repeated: a star of 8 vertices becomes
// 18 doubles, that is 9 coordinates without z or m. The sequence is handed to the ring and the
// ring to the polygon, so the caller destroys only the polygon.
GEOSGeometry* toGeos(const std::vector<XY>& p) {
  std::vector<double> xy;
  for (const XY& q : p) {
    xy.push_back(q.x);
    xy.push_back(q.y);
  }
  xy.push_back(p.front().x);
  xy.push_back(p.front().y);
  GEOSCoordSequence* seq =
      GEOSCoordSeq_copyFromBuffer_r(geos(), xy.data(), xy.size() / 2, false, false);
  GEOSGeometry* ring = GEOSGeom_createLinearRing_r(geos(), seq);
  return GEOSGeom_createPolygon_r(geos(), ring, nullptr, 0);
}

// Clipper works on integers: each coordinate is multiplied by scale and rounded, so with scale
// 2^30 the coordinate 1.0 becomes 1073741824 and every vertex moves by at most half a grid step.
ClipperLib::Path toClipper(const std::vector<XY>& p, double scale) {
  ClipperLib::Path out;
  for (const XY& q : p) {
    out.emplace_back(static_cast<ClipperLib::cInt>(std::llround(q.x * scale)),
                     static_cast<ClipperLib::cInt>(std::llround(q.y * scale)));
  }
  return out;
}

// The signed area in exact arithmetic, positive because the stars run counter-clockwise.
double exactArea(const std::vector<XY>& p) { return CGAL::to_double(toCgal<Epeck>(p).area()); }

// ---------------------------------------------------------------------------
// Intersection of two stars.

double cgalIntersectionArea(const CGAL::Polygon_2<Epeck>& a, const CGAL::Polygon_2<Epeck>& b) {
  // The overlap may come out as several pieces, each possibly with holes; the holes' signed areas
  // are added, which subtracts them when they are oriented clockwise, as CGAL gives holes.
  std::list<CGAL::Polygon_with_holes_2<Epeck>> out;
  CGAL::intersection(a, b, std::back_inserter(out));
  Epeck::FT area = 0;
  for (const auto& r : out) {
    area += r.outer_boundary().area();
    for (auto h = r.holes_begin(); h != r.holes_end(); ++h) area += h->area();
  }
  return CGAL::to_double(area);
}

// The exact area of the overlap, computed once per size.
double referenceOverlap(int n) {
  // Keyed by n, so the costly exact overlap is computed once per size though every contender asks
  // for it, twice per check.
  static std::map<int, double> cache;
  auto it = cache.find(n);
  if (it != cache.end()) return it->second;
  const double a =
      cgalIntersectionArea(toCgal<Epeck>(peers::star(n, 0.0)),
                           toCgal<Epeck>(peers::star(n, peers::halfSpike(n))));
  cache[n] = a;
  return a;
}

// halfSpike(n) is one vertex step, 2π/n, so the second star's long tips sit at the first star's
// inner vertices: for n = 8 the step is π/4 and the tip of radius 1 at π/4 meets the inner vertex
// of radius 0.6.
void registerIntersection(int n) {
  const std::vector<XY> sa = peers::star(n, 0.0);
  const std::vector<XY> sb = peers::star(n, peers::halfSpike(n));

  peers::add("intersect", "ziVuruv", n, [=](benchmark::State& s) {
    const polygon2d a = toZiVuruv(sa);
    const polygon2d b = toZiVuruv(sb);
    const auto run = [&] {
      List<polygon2d> out;
      a.intersect(b, out);
      double area = 0.0;
      for (const polygon2d& r : out) area += r.area();
      return area;
    };
    // One untimed run gives the area that is checked; the timed runs repeat it.
    const double area = run();
    peers::verdict(s, peers::closeRelative(area, referenceOverlap(n), 1e-9),
                   peers::offBy(area, referenceOverlap(n)));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
  });

  // Two grid scales: 2^30 gives steps of about 9.3e-10, 2^50 steps of about 8.9e-16, so the coarse
  // one may fail the 1e-9 check.
  for (const int bits : {30, 50}) {
    peers::add("intersect", "Clipper-2^" + std::to_string(bits), n, [=](benchmark::State& s) {
      const double scale = std::ldexp(1.0, bits);
      const ClipperLib::Paths a{toClipper(sa, scale)};
      const ClipperLib::Paths b{toClipper(sb, scale)};
      const auto run = [&] {
        ClipperLib::Clipper c;
        c.AddPaths(a, ClipperLib::ptSubject, true);
        c.AddPaths(b, ClipperLib::ptClip, true);
        ClipperLib::Paths out;
        c.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        double area = 0.0;
        for (const auto& r : out) area += ClipperLib::Area(r);
        // Clipper's area is in grid units squared, hence the division by scale twice.
        return area / scale / scale;
      };
      const double area = run();
    peers::verdict(s, peers::closeRelative(area, referenceOverlap(n), 1e-9),
                   peers::offBy(area, referenceOverlap(n)));
      peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
    });
  }

  peers::add("intersect", "Boost.Geometry", n, [=](benchmark::State& s) {
    const BgPolygon a = toBoost(sa);
    const BgPolygon b = toBoost(sb);
    const auto run = [&] {
      std::vector<BgPolygon> out;
      bg::intersection(a, b, out);
      double area = 0.0;
      for (const auto& r : out) area += bg::area(r);
      return area;
    };
    const double area = run();
    peers::verdict(s, peers::closeRelative(area, referenceOverlap(n), 1e-9),
                   peers::offBy(area, referenceOverlap(n)));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
  });

  peers::add("intersect", "GEOS", n, [=](benchmark::State& s) {
    // The inputs are built once outside the timing and destroyed after it; the result of each call
    // is destroyed inside it, so its release is timed.
    GEOSGeometry* a = toGeos(sa);
    GEOSGeometry* b = toGeos(sb);
    const auto run = [&] {
      GEOSGeometry* r = GEOSIntersection_r(geos(), a, b);
      double area = 0.0;
      GEOSArea_r(geos(), r, &area);
      GEOSGeom_destroy_r(geos(), r);
      return area;
    };
    const double area = run();
    peers::verdict(s, peers::closeRelative(area, referenceOverlap(n), 1e-9),
                   peers::offBy(area, referenceOverlap(n)));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
    GEOSGeom_destroy_r(geos(), a);
    GEOSGeom_destroy_r(geos(), b);
  });

  // Only the sizes up to 512 time CGAL's exact intersection; it is marked right without a check,
  // being the reference.
  if (n <= 512) {  // the exact reference itself; seconds per call beyond
    peers::add("intersect", "CGAL-exact", n, [=](benchmark::State& s) {
      const CGAL::Polygon_2<Epeck> a = toCgal<Epeck>(sa);
      const CGAL::Polygon_2<Epeck> b = toCgal<Epeck>(sb);
      peers::verdict(s, true);
      peers::timed(s, [&] { benchmark::DoNotOptimize(cgalIntersectionArea(a, b)); });
    });
  }
}

// ---------------------------------------------------------------------------
// Triangulation.

struct Triangles {
  std::size_t count = 0;
  double area = 0.0;
};

// Ear clipping a simple ring of n vertices yields n - 2 triangles (6 for n = 8), and their areas
// must add up to the polygon's within 1e-9 relative.
bool rightTriangles(const Triangles& t, int n, double area) {
  return t.count == static_cast<std::size_t>(n - 2) && peers::closeRelative(t.area, area, 1e-9);
}

// CGAL's constrained Delaunay triangulation of the ring, keeping the faces
// inside it: the faces are visited outward from the infinite face, and each
// constrained edge crossed toggles inside and outside.
using CdtFace = CGAL::Triangulation_face_base_with_info_2<int, Epick,
                                                          CGAL::Constrained_triangulation_face_base_2<Epick>>;
using CdtTds = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<Epick>, CdtFace>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Epick, CdtTds, CGAL::Exact_predicates_tag>;

// The ring is inserted as one closed constraint. Every face starts at -1, meaning unvisited, and
// the breadth-first walk from the infinite face gives each face the number of constraints crossed
// to reach it; odd numbers lie inside the ring and are counted.
Triangles cgalTriangulate(const std::vector<Epick::Point_2>& ring) {
  Cdt cdt;
  cdt.insert_constraint(ring.begin(), ring.end(), true);
  for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) f->info() = -1;
  std::queue<std::pair<Cdt::Face_handle, int>> todo;
  todo.push({cdt.infinite_face(), 0});
  Triangles t;
  while (!todo.empty()) {
    const auto [f, depth] = todo.front();
    todo.pop();
    // A face can be queued more than once before it is visited; only its first visit counts.
    if (f->info() != -1) continue;
    f->info() = depth;
    if (depth % 2 == 1) {
      ++t.count;
      t.area += CGAL::area(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point());
    }
    for (int i = 0; i < 3; ++i) {
      const Cdt::Face_handle g = f->neighbor(i);
      // Edge i of f is the one shared with neighbor(i); crossing it adds one to the depth only
      // when it is a constraint, that is part of the ring.
      if (g->info() == -1) todo.push({g, cdt.is_constrained({f, i}) ? depth + 1 : depth});
    }
  }
  return t;
}

// The triangles come back as a collection, so its member count is the triangle count and its area
// the sum of theirs.
Triangles geosTriangulate(const GEOSGeometry* polygon) {
  GEOSGeometry* r = GEOSConstrainedDelaunayTriangulation_r(geos(), polygon);
  Triangles t;
  t.count = static_cast<std::size_t>(GEOSGetNumGeometries_r(geos(), r));
  GEOSArea_r(geos(), r, &t.area);
  GEOSGeom_destroy_r(geos(), r);
  return t;
}

Triangles sumTriangles(const List<triangle3d>& out) {
  Triangles t;
  for (const triangle3d& tr : out) {
    ++t.count;
    t.area += tr.area();
  }
  return t;
}

// The star placed in space, turned out of the XY plane.
trans3d placement() { return translate(vec3d(3, -2, 7)) * rotate(vec3d(1, 2, 0.5), 0.8); }

// What a peer does with a spatial ring: drop the coordinate along which the
// (Newell) normal is largest and triangulate the plane ring that remains.
std::vector<XY> dropLargestAxis(const std::vector<pos3d>& ring) {
  // Newell's sums: each component is twice the signed area of the ring projected onto the plane of
  // the other two axes, for a ring in the XY plane nx = ny = 0 and nz > 0.
  double nx = 0, ny = 0, nz = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const pos3d& a = ring[i];
    const pos3d& b = ring[(i + 1) % ring.size()];
    nx += (a.y() - b.y()) * (a.z() + b.z());
    ny += (a.z() - b.z()) * (a.x() + b.x());
    nz += (a.x() - b.x()) * (a.y() + b.y());
  }
  const double ax = std::fabs(nx), ay = std::fabs(ny), az = std::fabs(nz);
  std::vector<XY> flat(ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const pos3d& p = ring[i];
    // The axis with the largest component is dropped, z first on ties, then y. The two remaining
    // coordinates are swapped when that component is negative, so the flat ring stays
    // counter-clockwise, as nz > 0 means for (x, y), ny > 0 for (z, x) and nx > 0 for (y, z).
    if (az >= ax && az >= ay) {
      flat[i] = nz > 0 ? XY{p.x(), p.y()} : XY{p.y(), p.x()};
    } else if (ay >= ax) {
      flat[i] = ny > 0 ? XY{p.z(), p.x()} : XY{p.x(), p.z()};
    } else {
      flat[i] = nx > 0 ? XY{p.y(), p.z()} : XY{p.z(), p.y()};
    }
  }
  return flat;
}

// The absolute value makes orientation irrelevant; it serves as the reference area of a projected
// ring, whose area differs from the ring's in space.
double shoelace(const std::vector<XY>& p) {
  double s = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const XY& a = p[i];
    const XY& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) * 0.5;
}

void registerTriangulation(int n) {
  const std::vector<XY> ring = peers::star(n, 0.0);
  // The flat star's exact area is the reference for the plane contenders and for ziVuruv's spatial
  // one.
  const double area = exactArea(ring);

  peers::add("triangulate", "ziVuruv", n, [=](benchmark::State& s) {
    const polygon2d p = toZiVuruv(ring);
    const auto run = [&] {
      List<triangle3d> out;
      p.triangulateEarClipping(out);
      return out;
    };
    peers::verdict(s, rightTriangles(sumTriangles(run()), n, area));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
  });
  peers::add("triangulate", "CGAL-CDT", n, [=](benchmark::State& s) {
    std::vector<Epick::Point_2> pts;
    for (const XY& q : ring) pts.emplace_back(q.x, q.y);
    peers::verdict(s, rightTriangles(cgalTriangulate(pts), n, area));
    // Building the triangulation is part of each timed call.
    peers::timed(s, [&] { benchmark::DoNotOptimize(cgalTriangulate(pts)); });
  });
  peers::add("triangulate", "GEOS", n, [=](benchmark::State& s) {
    // The GEOS polygon is built once outside the timing; only the triangulation and its release
    // are timed.
    GEOSGeometry* g = toGeos(ring);
    peers::verdict(s, rightTriangles(geosTriangulate(g), n, area));
    peers::timed(s, [&] { benchmark::DoNotOptimize(geosTriangulate(g)); });
    GEOSGeom_destroy_r(geos(), g);
  });

  // The same star tilted in space: ziVuruv's spatial polygon against the peers
  // fed with the ring after dropping its largest normal axis (that step is
  // timed too).
  std::vector<pos3d> tilted;
  const trans3d t = placement();
  // Each vertex of the flat star is mapped into space with z = 0 before the placement.
  for (const XY& q : ring) tilted.push_back(t * pos3d(q.x, q.y, 0));

  peers::add("triangulate3d", "ziVuruv", n, [=](benchmark::State& s) {
    polygon3d p;
    for (const pos3d& q : tilted) p.push_back(q);
    const auto run = [&] {
      List<triangle3d> out;
      p.triangulateEarClipping(out);
      return out;
    };
    peers::verdict(s, rightTriangles(sumTriangles(run()), n, area));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
  });
  peers::add("triangulate3d", "CGAL-CDT", n, [=](benchmark::State& s) {
    const auto run = [&] {
      std::vector<Epick::Point_2> pts;
      // The projection is inside run, so the peers pay for it in the timing, as ziVuruv's spatial
      // polygon does for its own handling of the plane.
      for (const XY& q : dropLargestAxis(tilted)) pts.emplace_back(q.x, q.y);
      return cgalTriangulate(pts);
    };
    // The peers are checked against the area of their own projected ring rather than the star's.
    peers::verdict(s, rightTriangles(run(), n, shoelace(dropLargestAxis(tilted))));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
  });
  peers::add("triangulate3d", "GEOS", n, [=](benchmark::State& s) {
    const auto run = [&] {
      GEOSGeometry* g = toGeos(dropLargestAxis(tilted));
      const Triangles r = geosTriangulate(g);
      GEOSGeom_destroy_r(geos(), g);
      return r;
    };
    peers::verdict(s, rightTriangles(run(), n, shoelace(dropLargestAxis(tilted))));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
  });
}

// ---------------------------------------------------------------------------
// 1000 point-in-polygon queries.

const int kQueries = 1000;

// Inside (true) or outside for every query point, by CGAL's exact predicate.
std::vector<char> referenceInside(const std::vector<XY>& ring, const std::vector<XY>& q) {
  // Points on the boundary count as outside, since only ON_BOUNDED_SIDE gives true.
  std::vector<Epick::Point_2> pts;
  for (const XY& p : ring) pts.emplace_back(p.x, p.y);
  std::vector<char> inside;
  for (const XY& p : q) {
    inside.push_back(CGAL::bounded_side_2(pts.begin(), pts.end(), Epick::Point_2(p.x, p.y),
                                          Epick()) == CGAL::ON_BOUNDED_SIDE);
  }
  return inside;
}

// Answers every query with answer(got) (got[i] true inside), checks the
// answers with right(got), then times answer.
template <class Answer, class Right>
void timeQueries(benchmark::State& s, std::size_t queries, Answer answer, Right right) {
  // The answers go into one buffer, sized once and overwritten by each call, so the timed part
  // allocates nothing for them.
  std::vector<char> got(queries);
  answer(got);
  peers::verdict(s, right(got));
  peers::timed(s, [&] {
    answer(got);
    benchmark::DoNotOptimize(got.data());
  });
}

void registerPointInPolygon(int n) {
  const std::vector<XY> ring = peers::star(n, 0.0);
  // The seed depends on n; the points cover [-1, 1]^2, the box around the star's outer radius 1.
  const std::vector<XY> q = peers::randomPoints(kQueries, -1.0, 1.0, 20261213u + n);
  const std::vector<char> ref = referenceInside(ring, q);
  // The answers must match the reference point for point.
  const auto exact = [ref](const std::vector<char>& got) { return got == ref; };

  peers::add("pointInPolygon", "ziVuruv", n, [=](benchmark::State& s) {
    const polygon2d p = toZiVuruv(ring);
    timeQueries(s, q.size(), [&](std::vector<char>& got) {
      // A positive result from pointInPolygon counts as inside, zero or negative as outside.
      for (std::size_t i = 0; i < q.size(); ++i) got[i] = p.pointInPolygon(pos2d(q[i].x, q[i].y)) > 0;
    }, exact);
  });
  peers::add("pointInPolygon", "ziVuruv-prepared", n, [=](benchmark::State& s) {
    const polygon2d p = toZiVuruv(ring);
    timeQueries(s, q.size(), [&](std::vector<char>& got) {
      // The prepared form is built inside each timed call, so its preparation is shared by the
      // 1000 queries and timed with them.
      const preparedPolygon2d prepared(p);
      for (std::size_t i = 0; i < q.size(); ++i) {
        got[i] = prepared.pointInPolygon(pos2d(q[i].x, q[i].y)) > 0;
      }
    }, exact);
  });
  peers::add("pointInPolygon", "ziVuruv-within", n, [=](benchmark::State& s) {
    const polygon2d p = toZiVuruv(ring);
    // The tolerant form may differ from the exact one within the accuracy of
    // the boundary.
    const auto near = [&](const std::vector<char>& got) {
      for (std::size_t i = 0; i < q.size(); ++i) {
        // A disagreement with the exact answer is accepted only for a point within 1e-5 of the
        // boundary.
        if (got[i] != ref[i] && p.distanceToBoundary(pos2d(q[i].x, q[i].y)) > 1e-5) return false;
      }
      return true;
    };
    timeQueries(s, q.size(), [&](std::vector<char>& got) {
      for (std::size_t i = 0; i < q.size(); ++i) got[i] = p.within(pos2d(q[i].x, q[i].y), true);
    }, near);
  });
  peers::add("pointInPolygon", "CGAL", n, [=](benchmark::State& s) {
    std::vector<Epick::Point_2> pts;
    for (const XY& p : ring) pts.emplace_back(p.x, p.y);
    timeQueries(s, q.size(), [&](std::vector<char>& got) {
      for (std::size_t i = 0; i < q.size(); ++i) {
        // CGAL's exact predicate on every query, the same computation as the reference.
        got[i] = CGAL::bounded_side_2(pts.begin(), pts.end(), Epick::Point_2(q[i].x, q[i].y),
                                      Epick()) == CGAL::ON_BOUNDED_SIDE;
      }
    }, exact);
  });
  peers::add("pointInPolygon", "Boost.Geometry", n, [=](benchmark::State& s) {
    const BgPolygon p = toBoost(ring);
    timeQueries(s, q.size(), [&](std::vector<char>& got) {
      // Boost.Geometry's within is false on the boundary, matching the reference.
      for (std::size_t i = 0; i < q.size(); ++i) got[i] = bg::within(BgPoint(q[i].x, q[i].y), p);
    }, exact);
  });
  peers::add("pointInPolygon", "GEOS-prepared", n, [=](benchmark::State& s) {
    GEOSGeometry* g = toGeos(ring);
    std::vector<GEOSGeometry*> pts;
    // The query points are built once outside the timing and destroyed after it.
    for (const XY& p : q) pts.push_back(GEOSGeom_createPointFromXY_r(geos(), p.x, p.y));
    timeQueries(s, q.size(), [&](std::vector<char>& got) {
      // Preparing the polygon is timed with each batch of queries; a result of 1 means contained.
      const GEOSPreparedGeometry* prepared = GEOSPrepare_r(geos(), g);
      for (std::size_t i = 0; i < q.size(); ++i) {
        got[i] = GEOSPreparedContains_r(geos(), prepared, pts[i]) == 1;
      }
      GEOSPreparedGeom_destroy_r(geos(), prepared);
    }, exact);
    for (GEOSGeometry* p : pts) GEOSGeom_destroy_r(geos(), p);
    GEOSGeom_destroy_r(geos(), g);
  });
}

}  // namespace

int main(int argc, char** argv) {
  // All workloads are registered first, every size of one workload before the next; Initialize
  // then reads the command line, and any argument it does not recognise ends the program with
  // status 1.
  for (const int n : kSizes) registerIntersection(n);
  for (const int n : kSizes) registerTriangulation(n);
  for (const int n : kSizes) registerPointInPolygon(n);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
