// Demo: the typical request of the library. A non-convex polygon lying in a
// tilted plane in space is triangulated by ear clipping, and two overlapping
// polygons in that plane are intersected.
#include <cstdio>
#include <vector>

#include "ziVuruv/ziVuruv.h"

namespace {

void printPoint(const pos3d& p) { std::printf("(%9.5f, %9.5f, %9.5f)", p.x(), p.y(), p.z()); }

void printPolygon(const char* title, const polygon3d& polygon) {
  std::printf("%s (%zu corners)\n", title, polygon.size());
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    std::printf("  %2zu ", i);
    printPoint(polygon.corners()[i]);
    std::printf("\n");
  }
}

// The polygon with every corner mapped by t.
polygon3d placed(const std::vector<pos3d>& corners, const trans3d& t) {
  polygon3d out;
  for (const pos3d& c : corners) out.push_back(t * c);
  return out;
}

}  // namespace

int main() {
  std::printf("ziVuruv demo (accuracy %g)\n\n", ziVuruvBase::accuracy());

  // An L of area 3 drawn in the XY plane, then turned out of it and moved.
  const std::vector<pos3d> ell = {pos3d(0, 0, 0), pos3d(2, 0, 0), pos3d(2, 1, 0),
                                  pos3d(1, 1, 0), pos3d(1, 2, 0), pos3d(0, 2, 0)};
  const trans3d placement = translate(vec3d(3, -2, 7)) * rotate(vec3d(1, 2, 0.5), 0.8);
  const polygon3d polygon = placed(ell, placement);
  printPolygon("Tilted L-shaped polygon", polygon);

  plane3d plane;
  if (!polygon.isPlanar(plane)) {
    std::printf("the polygon is not planar\n");
    return 1;
  }
  const vec3d n = plane.normal();
  std::printf("plane: %.5f x + %.5f y + %.5f z = %.5f\n\n", n.x(), n.y(), n.z(), plane.D());

  List<triangle3d> triangles;
  if (!polygon.triangulateEarClipping(triangles)) {
    std::printf("triangulation failed\n");
    return 1;
  }
  std::printf("Ear clipping: %zu triangles\n", triangles.size());
  double total = 0.0;
  int k = 0;
  for (const triangle3d& t : triangles) {
    std::printf("  %d ", k++);
    for (unsigned int i = 0; i < 3; ++i) {
      printPoint(t[i]);
      std::printf(i < 2 ? " " : "  area %.6f\n", t.area());
    }
    total += t.area();
  }
  std::printf("total triangle area %.12f, polygon area %.12f\n\n", total, polygon.area());

  // A square overlapping the L's corner, in the same plane.
  const std::vector<pos3d> square = {pos3d(0.5, 0.5, 0), pos3d(2.5, 0.5, 0), pos3d(2.5, 2.5, 0),
                                     pos3d(0.5, 2.5, 0)};
  const polygon3d other = placed(square, placement);
  printPolygon("Overlapping square in the same plane", other);
  List<polygon3d> regions;
  if (!polygon.intersect(other, regions)) {
    std::printf("no common region\n");
    return 1;
  }
  std::printf("\nIntersection: %zu region(s)\n", regions.size());
  int r = 0;
  for (const polygon3d& region : regions) {
    std::printf("region %d, area %.12f", r++, region.area());
    printPolygon("", region);
  }
  return 0;
}
