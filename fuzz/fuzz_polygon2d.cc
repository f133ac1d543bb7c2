// Copyright 2026 The ziVuruv Authors.
//
// Fuzz target: one plane polygon from the bytes, through construction, area,
// centroid, orientation, containment, diagonals and ear clipping.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/spatial/triangle3d.h"

using zivuruv_fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zivuruv_fuzz::FuzzInput in(data, size);
  const std::vector<pos2d> ring = in.ring2(48);
  polygon2d poly;
  for (const pos2d& p : ring) poly.push_back(p);
  // n is the expected count for the angles, for the reversed copy and for the triangle bound
  // below.
  const std::size_t n = ring.size();

  const double area = poly.area();
  const pos2d centre = poly.center();
  const int orientation = poly.orientation();
  // No zero is allowed, even for an empty or degenerate ring.
  check(orientation == 1 || orientation == -1, "orientation is +1 or -1");
  check(poly.angles().size() == n, "one angle per vertex");
  (void)poly.normal();
  (void)poly.bounding();
  const int lowest = poly.lowerLeftmostIndex();
  // The index must be non-negative. For a non-empty ring it must also be below n.
  check(lowest >= 0 && (n == 0 || static_cast<std::size_t>(lowest) < n), "lowest vertex index");
  (void)poly[static_cast<int>(in.byte()) - 128];
  polygon2d reversed(poly, true);
  check(reversed.size() == n, "reversed copy keeps the vertices");

  // This flag gates the checks that need sane arithmetic. The area must then be non-negative and
  // finite, and the centre finite.
  const bool finite = zivuruv_fuzz::bounded(ring, 1e12);
  if (finite) {
    check(area >= 0 && std::isfinite(area), "finite ring has a finite area");
    check(std::isfinite(centre.x()) && std::isfinite(centre.y()), "finite ring has a centre");
  }

  // Containment of the bytes' points, the vertices and the edge midpoints.
  std::vector<pos2d> queries;
  for (int k = in.count(0, 4); k > 0; --k) queries.push_back(in.point2());
  // Each edge midpoint is added, including the closing edge from the last vertex back to the first
  // through the modulo. With n = 0 the loop does not run, so there is no modulo by zero.
  for (std::size_t i = 0; i < n; ++i) {
    const pos2d& b = ring[(i + 1) % n];
    queries.emplace_back((ring[i].x() + b.x()) / 2, (ring[i].y() + b.y()) / 2);
  }
  for (const pos2d& q : queries) {
    const int r = poly.pointInPolygon(q);
    check(r >= -1 && r <= 1, "pointInPolygon is -1, 0 or 1");
    const bool grown = poly.within(q, true);
    const bool shrunk = poly.within(q, false);
    (void)poly.distanceToBoundary(q);
    // Only the implication is tested: a point inside the polygon with false must also be inside
    // with true.
    if (finite && shrunk) check(grown, "the shrunk polygon lies in the grown one");
  }
  if (finite && n >= 3) {
    // With three or more vertices, each vertex must give 0, the boundary value, from
    // pointInPolygon.
    for (const pos2d& v : ring) check(poly.pointInPolygon(v) == 0, "a vertex lies on the boundary");
  }

  if (n >= 2) {
    auto a = poly.begin();
    auto b = poly.begin();
    // b moves ahead by a count between 0 and n - 1, so it stays on a vertex. A count of 0 leaves a
    // and b equal.
    for (int k = in.count(0, static_cast<int>(n) - 1); k > 0; --k) ++b;
    (void)poly.isDiagonal(a, b);
  }

  List<triangle3d> triangles;
  // This placeholder triangle sits at the front. pop_front then drops it, so only the triangles
  // the call added at the back are checked.
  triangles.push_back(triangle3d(pos3d(7, 7, 7), pos3d(7, 7, 7), pos3d(7, 7, 7)));
  const bool clipped = poly.triangulateEarClipping(triangles);
  triangles.pop_front();
  // With fewer than two vertices, n - 2 would wrap around as size_t, so the bound is 0 there.
  check(triangles.size() <= (n >= 2 ? n - 2 : 0), "at most n - 2 triangles");
  for (const triangle3d& t : triangles) {
    for (unsigned c = 0; c < 3; ++c) {
      bool isVertex = false;
      for (const pos2d& p : ring) {
        // Compared bit for bit: copies, not computed points.
        if ((t[c].x() == p.x() || (std::isnan(t[c].x()) && std::isnan(p.x()))) &&
            (t[c].y() == p.y() || (std::isnan(t[c].y()) && std::isnan(p.y()))))
          isVertex = true;
      }
      // Each corner must match some ring vertex in both x and y and must lie at z = 0.
      check(isVertex && t[c].z() == 0.0, "every triangle corner is a polygon vertex at z = 0");
    }
  }

  // On simple rings with exact arithmetic the answers are known.
  if (zivuruv_fuzz::smallIntegers(ring) && zivuruv_fuzz::simpleRing(ring)) {
    // With small integer coordinates the shoelace sum is exact, so the area can be compared with
    // ==. The square (0,0), (2,0), (2,2), (0,2) gives twice = 8 and area 4, and its orientation
    // must be 1.
    const double twice = zivuruv_fuzz::twiceSignedArea(ring);
    check(area == std::fabs(twice) / 2, "shoelace area of a simple integer ring");
    check(orientation == (twice > 0 ? 1 : -1), "orientation of a simple ring");
    check(clipped, "a simple ring triangulates");
    if (clipped) {
      double sum = 0.0;
      for (const triangle3d& t : triangles) {
        // tw is twice the signed area of one triangle, by the same formula as the ring's. It must
        // be non-zero and have the same sign as twice.
        const double tw = (t[1].x() - t[0].x()) * (t[2].y() - t[0].y()) -
                          (t[1].y() - t[0].y()) * (t[2].x() - t[0].x());
        check(tw != 0.0, "no zero-area triangle");
        check((tw > 0) == (twice > 0), "triangles keep the ring's winding");
        sum += std::fabs(tw) / 2;
      }
      // The areas are summed from the halved |tw| values, and the sum may differ from the
      // polygon's area by a relative 1e-9.
      check(std::fabs(sum - area) <= 1e-9 * area, "triangle areas sum to the polygon's");
    }
  }
  return 0;
}
