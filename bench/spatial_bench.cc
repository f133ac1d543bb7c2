// Spatial lines, planes and triangles.
#include <benchmark/benchmark.h>

#include <vector>

#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/triangle3d.h"

namespace {

void BM_Line3dClosestApproach(benchmark::State& state) {
  // a and b point in different directions, so this pair tests the general case with two
  // parameters, s and t.
  const line3d a(pos3d(0, 0, 0), pos3d(2, 1, 0.5));
  const line3d b(pos3d(1, -1, 3), pos3d(0.5, 2, -1));
  for (auto _ : state) {
    // s and t start at zero every pass. Their sum goes to DoNotOptimize, so whatever the call
    // leaves in them stays live.
    double s = 0;
    double t = 0;
    benchmark::DoNotOptimize(a.intersect(b, s, t));
    benchmark::DoNotOptimize(s + t);
  }
}
BENCHMARK(BM_Line3dClosestApproach);

void BM_Line3dSharedStretch(benchmark::State& state) {
  const line3d a(pos3d(0, 0, 0), pos3d(4, 2, 1));
  // b lies on a's line: both run along multiples of (2, 1, 0.5), and b runs backwards. The two
  // overlap between (2, 1, 0.5) and (4, 2, 1).
  const line3d b(pos3d(6, 3, 1.5), pos3d(2, 1, 0.5));
  for (auto _ : state) {
    // The call works on a fresh copy of the const a every pass, so each pass starts from the same
    // line.
    line3d l(a);
    benchmark::DoNotOptimize(l.intersect(b));
    benchmark::DoNotOptimize(l);
  }
}
BENCHMARK(BM_Line3dSharedStretch);

void BM_Plane3dLeastSquares(benchmark::State& state) {
  std::vector<pos3d> points;
  for (int i = 0; i < state.range(0); ++i) {
    // The points form a grid 40 columns wide: x steps by 0.25 and y by 0.4 a row. z lies near the
    // plane z = 0.5x - 0.25y + 3. The noise is ((i * 7919) % 13 - 6) * 1e-4, which stays within
    // ±6e-4. For example, i = 1 gives 7919 % 13 = 2, so the noise is -4e-4.
    const double x = (i % 40) * 0.25;
    const double y = (i / 40) * 0.4;
    const double noise = ((i * 7919) % 13 - 6) * 1e-4;
    points.emplace_back(x, y, 0.5 * x - 0.25 * y + 3 + noise);
  }
  for (auto _ : state) {
    const plane3d fit(points);
    benchmark::DoNotOptimize(fit.D());
  }
}
BENCHMARK(BM_Plane3dLeastSquares)->Arg(1000);

void BM_Triangle3dNearestPoint(benchmark::State& state) {
  const triangle3d tri(pos3d(0, 0, 0), pos3d(4, 0.5, 1), pos3d(1, 3, 2));
  // Inside (projection path) or outside (edge and corner path).
  const pos3d p = state.range(0) == 0 ? pos3d(1.5, 1, 3) : pos3d(-2, -1, 4);
  for (auto _ : state) {
    pos3d q;
    double d = 0;
    benchmark::DoNotOptimize(tri.nearestPoint(p, q, d));
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_Triangle3dNearestPoint)->Arg(0)->Arg(1);

}  // namespace
