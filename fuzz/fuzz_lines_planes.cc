// Copyright 2026 The ziVuruv Authors.
//
// Fuzz target: plane and spatial lines, planes and triangles met with each
// other, and the least-squares plane of a point cloud.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "kivra/List.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/triangle3d.h"

using zivuruv_fuzz::check;

namespace {

double extentOf(const std::vector<pos3d>& pts) {
  double e = 0.0;
  for (const pos3d& p : pts)
    e = std::max({e, std::fabs(p.x()), std::fabs(p.y()), std::fabs(p.z())});
  return e;
}

// The smallest sine of the three corner angles; 0 for coincident corners.
double smallestCornerSine(const pos3d& a, const pos3d& b, const pos3d& c) {
  // The three corners go in an array so that the corner after i and the one after that are p[(i +
  // 1) % 3] and p[(i + 2) % 3], which visits every corner once.
  const pos3d p[3] = {a, b, c};
  // Starts at 1.0, the largest value a sine can take, so any corner found below it replaces it.
  double smallest = 1.0;
  for (int i = 0; i < 3; ++i) {
    // u and v run from corner i to the other two corners. The length of their cross product u * v,
    // divided by |u||v|, is the sine of the angle at corner i. For (0,0,0), (1,0,0), (0,1,0), the
    // sines are 1, then 1/√2 ≈ 0.707 twice, so 0.707 is returned.
    const vec3d u(p[i], p[(i + 1) % 3]);
    const vec3d v(p[i], p[(i + 2) % 3]);
    const double lu = u.length(), lv = v.length();
    // A zero edge length would divide by zero, so coincident corners return 0 at once. The negated
    // test also sends NaN lengths here.
    if (!(lu > 0 && lv > 0)) return 0.0;
    smallest = std::min(smallest, (u * v).length() / (lu * lv));
  }
  return smallest;
}

// Every result is discarded. These calls only have to run through on byte-drawn lines and points
// without failing.
void planeLines(zivuruv_fuzz::FuzzInput& in) {
  line2d a(in.point2(), in.point2());
  const line2d b(in.point2(), in.point2());
  pos2d p;
  double t1 = 0, t2 = 0;
  (void)a.intersect(b, p);
  (void)a.intersect(b, p, t1, t2);
  std::pair<double, double> r1, r2;
  (void)a.overlap(b, r1, r2);
  const pos2d q = in.point2();
  double t = 0;
  (void)a.pointOnLine(q, t);
  (void)a.distance(q);
  (void)a.param(q);
  (void)a.tangent(in.real());
}

void spatialLines(zivuruv_fuzz::FuzzInput& in) {
  line3d a(in.point3(), in.point3());
  const line3d b(in.point3(), in.point3());
  double s = 0, t = 0;
  (void)a.intersect(b, s, t);
  // The one-argument intersect runs on a copy, so anything it does to its own object leaves a as
  // it was for the project and distance calls that follow.
  line3d c(a);
  (void)c.intersect(b);
  const pos3d q = in.point3();
  pos3d foot;
  double d = 0;
  a.project(q, foot, d, t);
  (void)a.distance(q, line3d::segment);
  (void)a.distance(q, line3d::infinite);
  (void)a.enclose(q, in.real());
  // The point count is drawn between 0 and 12, so the fitting constructor also gets an empty
  // vector and vectors of one or two points.
  std::vector<pos3d> cloud(static_cast<std::size_t>(in.count(0, 12)));
  for (pos3d& p : cloud) p = in.point3();
  const line3d fit(cloud);
  (void)fit.distance(cloud);
  (void)fit.maxDistance(cloud);
}

void planes(zivuruv_fuzz::FuzzInput& in) {
  const pos3d p1 = in.point3(), p2 = in.point3(), p3 = in.point3();
  const plane3d three(p1, p2, p3);
  // Only a defined plane is checked. Its normal must be within 1e-9 of unit length.
  if (three.defined()) {
    check(std::fabs(three.normal().length() - 1) < 1e-9,
          "a plane through points has a unit normal");
  }
  const plane3d pn(in.point3(), in.vector3());

  // The least-squares plane of three well-shaped points passes through them.
  const std::vector<pos3d> triple = {p1, p2, p3};
  // The fit is built before the guard below, so construction also runs on collinear or coincident
  // triples.
  const plane3d fit3(triple);
  const double extent = extentOf(triple);
  // The check applies only when three things hold. The triple must pass bounded at 1e9. Every
  // corner's sine must exceed 1e-3, which rules out near-collinear triples. The extent must be
  // above 1e-9, so the tolerance below is not zero.
  if (zivuruv_fuzz::bounded(triple, 1e9) && smallestCornerSine(p1, p2, p3) > 1e-3 &&
      extent > 1e-9) {
    check(fit3.defined(), "three well-shaped points have a least-squares plane");
    for (const pos3d& p : triple) {
      // The tolerance grows with the coordinates. With an extent of 1e6, each point may lie up to
      // 1e-3 off the plane.
      check(fit3.dist(p) <= 1e-9 * extent, "the least-squares plane of three points holds them");
    }
  }
  std::vector<pos3d> cloud(static_cast<std::size_t>(in.count(0, 16)));
  for (pos3d& p : cloud) p = in.point3();
  const plane3d fit(cloud);
  // A cloud of 0 to 16 points may give no defined plane. In that case only construction is
  // exercised.
  if (fit.defined()) {
    check(std::fabs(fit.normal().length() - 1) < 1e-9, "a least-squares plane has a unit normal");
    (void)fit.distance(cloud);
    (void)fit.maxDistance(cloud);
  }

  const line3d l(in.point3(), in.point3());
  double t = 0;
  (void)three.intersect(l, t);
  line3d common;
  (void)three.intersect(pn, common);
  (void)three.intersect2(fit, common);
  pos3d a, b, c;
  three.ComputeOnePoint(a);
  three.ComputeThreePoints(a, b, c);
  const pos3d q = in.point3();
  (void)three.side(q);
  (void)three.mirror(q);
  (void)three.project(q);
  std::vector<pos3d> moved = cloud;
  (void)three.project(moved);
  // A copy of pn is turned twice: once about an axis vector, then about an axis through a point.
  plane3d turned(pn);
  turned.RotateWRTAxis(in.vector3(), in.real());
  turned.RotateWRTPointAxis(in.point3(), in.vector3(), in.real());
  (void)(turned == three);
  (void)(turned < three);
}

void triangles(zivuruv_fuzz::FuzzInput& in) {
  const triangle3d tri(in.point3(), in.point3(), in.point3());
  const pos3d q = in.point3();
  (void)tri.pointInTriangle(q);
  (void)tri.within(q, true);
  (void)tri.within(q, false);
  (void)tri.area();
  (void)tri.normal();
  (void)tri.centroid();
  pos3d foot;
  double d = 0;
  (void)tri.project(q, foot, d);
  (void)tri.nearestPoint(q, foot, d);

  const line3d l(in.point3(), in.point3());
  pos3d hit;
  (void)tri.intersect(l, hit);
  const plane3d cutter(in.point3(), in.vector3());
  (void)tri.intersect(cutter);
  (void)tri.inPlane(cutter);
  List<line3d> cut;
  (void)tri.intersect(cutter, cut);

  // Pieces of a split cover the triangle: their areas add up to its area.
  const std::vector<pos3d> corners = {tri[0], tri[1], tri[2]};
  const bool moderate = zivuruv_fuzz::bounded(corners, 1e6);
  List<triangle3d> pieces;
  // The area sum is checked only when the split reports success and every corner passes bounded at
  // 1e6. The tolerance has a relative part and an absolute part. For an area of 5000 with corners
  // up to 100, it is 1e-9 × 5001 + 1e-6 × 100 ≈ 1.05e-4.
  if (tri.intersect(cutter, pieces) && moderate) {
    double sum = 0.0;
    for (const triangle3d& p : pieces) sum += p.area();
    check(std::fabs(sum - tri.area()) <= 1e-9 * (1 + tri.area()) + 1e-6 * extentOf(corners),
          "plane split pieces cover the triangle");
  }
  List<triangle3d> byLine;
  // This is the same area test for a split along the line l, with the same tolerance.
  if (tri.intersect(l, byLine) && moderate) {
    double sum = 0.0;
    for (const triangle3d& p : byLine) sum += p.area();
    check(std::fabs(sum - tri.area()) <= 1e-9 * (1 + tri.area()) + 1e-6 * extentOf(corners),
          "line split pieces cover the triangle");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zivuruv_fuzz::FuzzInput in(data, size);
  // The first byte, taken mod 4, picks one group. A byte of 6 gives 2, the planes group; 255 gives
  // 3, the triangles group. Findings are raised through check, so the function returns 0 either
  // way.
  switch (in.byte() % 4) {
    case 0:
      planeLines(in);
      break;
    case 1:
      spatialLines(in);
      break;
    case 2:
      planes(in);
      break;
    default:
      triangles(in);
      break;
  }
  return 0;
}
