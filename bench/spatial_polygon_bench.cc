// Spatial polygons: ear clipping of tilted non-convex polygons, the box plane
// section.
#include <benchmark/benchmark.h>

#include <cmath>

#include "allocCount.h"
#include "kivra/List.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

// A star of n corners (every other corner pulled in), turned out of the XY
// plane and moved.
polygon3d TiltedStar(int n) {
  const trans3d placement = translate(vec3d(3, -2, 7)) * rotate(vec3d(1, 2, 0.5), 0.8);
  const double step = 8 * std::atan(1.0) / n;
  polygon3d star;
  for (int k = 0; k < n; ++k) {
    const double r = k % 2 == 0 ? 10.0 : 7.0;
    star.push_back(placement * pos3d(r * std::cos(k * step), r * std::sin(k * step), 0));
  }
  return star;
}

void BM_Polygon3dTriangulate(benchmark::State& state) {
  const polygon3d star = TiltedStar(static_cast<int>(state.range(0)));
  const AllocCounters allocs;
  for (auto _ : state) {
    List<triangle3d> out;
    benchmark::DoNotOptimize(star.triangulate(out));
    benchmark::DoNotOptimize(out.size());
  }
  allocs.report(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Polygon3dTriangulate)
    ->Arg(8)
    ->Arg(64)
    ->Arg(512)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond);

void BM_Bbox3dPlaneSection(benchmark::State& state) {
  const bbox3d box(pos3d(0, 0, 0), pos3d(2, 3, 4));
  const plane3d plane(pos3d(1, 1.5, 2), vec3d(1, 1, 1));
  for (auto _ : state) {
    polygon3d section;
    benchmark::DoNotOptimize(box.intersect(plane, section));
    benchmark::DoNotOptimize(section.size());
  }
}
BENCHMARK(BM_Bbox3dPlaneSection);

}  // namespace
