// Copyright 2026 The ziVuruv Authors.
//
// Fuzz target: one spatial polygon from the bytes, through planarity, the
// turn into the XY plane, triangulation, containment, its crossings with a
// line, its sections with a plane and its overlap with a second polygon.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/transform/trans3d.h"

using zivuruv_fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zivuruv_fuzz::FuzzInput in(data, size);
  const std::vector<pos3d> corners = in.ring3(32);
  const polygon3d poly(corners);
  // Only corners passing bounded at 1e6 take part in the triangle-corner check below.
  const bool moderate = zivuruv_fuzz::bounded(corners, 1e6);

  (void)poly.bounding();
  (void)poly.area();
  double area = 0.0;
  pos3d cog;
  poly.area_cog(area, cog);
  if (corners.size() >= 2) {
    double nx = 0, ny = 0, nz = 0;
    // The corner index passed to normal is drawn from 0 to size - 1, so it names an existing
    // corner.
    poly.normal(in.count(0, static_cast<int>(corners.size()) - 1), nx, ny, nz);
  }

  plane3d plane;
  // Both planar and plane are kept for the projection check further down.
  const bool planar = poly.isPlanar(plane);
  polygon2d flat;
  trans3d toXY;
  const bool turned = poly.rotateToXYPlane(flat, toXY);
  // If the turn succeeds, the flat polygon must have the same number of corners as the input.
  if (turned) check(flat.size() == corners.size(), "the turned ring keeps its corners");

  List<triangle3d> triangles;
  if (poly.triangulateEarClipping(triangles) && moderate) {
    // extent starts at 1.0, so the tolerance never drops below 1e-6. With corners up to 500, a
    // triangle corner may lie up to 5e-4 from its nearest polygon corner.
    double extent = 1.0;
    for (const pos3d& c : corners)
      extent = std::max({extent, std::fabs(c.x()), std::fabs(c.y()), std::fabs(c.z())});
    for (const triangle3d& t : triangles) {
      for (unsigned k = 0; k < 3; ++k) {
        // 1e300 is replaced by any finite distance, so a corner far from every polygon corner
        // fails the check.
        double nearest = 1e300;
        for (const pos3d& c : corners) nearest = std::min(nearest, t[k].dist(c));
        check(nearest <= 1e-6 * extent, "triangle corners map back onto polygon corners");
      }
    }
  }
  (void)poly.self_intersects();

  const pos3d q = in.point3();
  (void)poly.within(q, true);
  (void)poly.within(q, false);

  const line3d l(in.point3(), in.point3());
  pos3d hit;
  (void)poly.intersect(l, hit);
  (void)poly.intersectLine(l, hit);
  List<line3d> pieces;
  (void)poly.intersect(l, pieces);

  // Sections with a plane from the bytes, triangle by triangle.
  const plane3d cutter(in.point3(), in.vector3());
  // Each triangle the triangulation left in the list is cut by the plane, both into lines and into
  // pieces.
  for (const triangle3d& t : triangles) {
    List<line3d> cuts;
    (void)t.intersect(cutter, cuts);
    List<triangle3d> halves;
    (void)t.intersect(cutter, halves);
  }
  if (planar) {
    // The polygon is projected onto its own plane and lifted back. The lifted polygon must keep
    // every corner when the plane is defined, and have none otherwise.
    const polygon2d projected(plane, poly, false);
    polygon3d lifted;
    projected.project(plane, lifted, false);
    check(lifted.size() == (plane.defined() ? corners.size() : 0), "projection keeps the corners");
  }

  // A second polygon of its own, drawn with the bound 12, is intersected with the first.
  const polygon3d other(in.ring3(12));
  List<polygon3d> common;
  (void)poly.intersect(other, common);
  return 0;
}
