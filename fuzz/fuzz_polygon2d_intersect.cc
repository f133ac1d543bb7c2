// Copyright 2026 The ziVuruv Authors.
//
// Fuzz target: the common regions of two plane polygons, both from the bytes.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"

using zivuruv_fuzz::check;

namespace {

// Returns the diagonal length of the ring's bounding box. The first point seeds all four bounds
// through i == 0, and an empty ring gives 0. For (0,0), (3,0), (0,4) it returns hypot(3, 4) = 5.
double diagonal(const std::vector<pos2d>& ring) {
  double lx = 0, hx = 0, ly = 0, hy = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (i == 0 || ring[i].x() < lx) lx = ring[i].x();
    if (i == 0 || ring[i].x() > hx) hx = ring[i].x();
    if (i == 0 || ring[i].y() < ly) ly = ring[i].y();
    if (i == 0 || ring[i].y() > hy) hy = ring[i].y();
  }
  return std::hypot(hx - lx, hy - ly);
}

double totalArea(const List<polygon2d>& regions) {
  double sum = 0.0;
  // An empty list sums to 0.
  for (const polygon2d& r : regions) sum += r.area();
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zivuruv_fuzz::FuzzInput in(data, size);
  const std::vector<pos2d> ra = in.ring2(24);
  const std::vector<pos2d> rb = in.ring2(24);
  polygon2d a, b;
  for (const pos2d& p : ra) a.push_back(p);
  for (const pos2d& p : rb) b.push_back(p);

  List<polygon2d> ab;
  // Both orders are run into empty lists. In each, the return value must match whether any region
  // was added.
  const bool okAB = a.intersect(b, ab);
  check(okAB == !ab.empty(), "true exactly when regions are appended");
  List<polygon2d> ba;
  const bool okBA = b.intersect(a, ba);
  check(okBA == !ba.empty(), "true exactly when regions are appended");

  const bool finite = zivuruv_fuzz::bounded(ra, 1e12) && zivuruv_fuzz::bounded(rb, 1e12);
  // With finite input, every region from either order needs at least three vertices and only
  // finite coordinates.
  if (finite) {
    for (const List<polygon2d>* out : {&ab, &ba}) {
      for (const polygon2d& r : *out) {
        check(r.size() >= 3, "a region has three vertices or more");
        for (const pos2d& p : r) {
          check(std::isfinite(p.x()) && std::isfinite(p.y()), "finite input, finite regions");
        }
      }
    }
  }

  // Simple rings with exact input: the overlap is no larger than either
  // polygon, and the same whichever operand comes first.
  if (zivuruv_fuzz::smallIntegers(ra) && zivuruv_fuzz::smallIntegers(rb) &&
      zivuruv_fuzz::simpleRing(ra) && zivuruv_fuzz::simpleRing(rb)) {
    const double areaA = a.area(), areaB = b.area();
    // The tolerance has a relative part and an absolute part. For areas 4 and 9 with diagonals 5
    // and 5, it is 1e-9 × 13 + 1e-6 × 11 ≈ 1.1e-5.
    const double slack = 1e-9 * (areaA + areaB) + 1e-6 * (1 + diagonal(ra) + diagonal(rb));
    const double sumAB = totalArea(ab), sumBA = totalArea(ba);
    // The overlap may not exceed the smaller polygon. It must also agree between the two orders
    // within the same tolerance.
    check(sumAB <= std::min(areaA, areaB) + slack, "overlap no larger than an operand");
    check(std::fabs(sumAB - sumBA) <= slack, "overlap the same in either order");
  }
  return 0;
}
