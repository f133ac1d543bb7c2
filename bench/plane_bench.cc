// Plane polygons: point containment, ear clipping, intersection of two
// non-convex rings (at 8, 64, 512 and 4096 vertices, with the heap allocations
// per call), convex hull and minimum-area rectangle.
#include <benchmark/benchmark.h>

#include <cmath>

#include "allocCount.h"
#include "kivra/List.h"
#include "kivra/ListOf.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/polygon2dConvexHull.h"
#include "ziVuruv/spatial/triangle3d.h"

namespace {

// A star of n vertices (n / 2 spikes), radii alternating between 1 and 0.6,
// turned by `phase`: non-convex, simple.
polygon2d star(int n, double phase) {
  const double pi = 4.0 * std::atan(1.0);
  polygon2d p;
  for (int i = 0; i < n; ++i) {
    const double a = phase + 2 * pi * i / n;
    const double r = i % 2 == 0 ? 1.0 : 0.6;
    p.push_back(pos2d(r * std::cos(a), r * std::sin(a)));
  }
  return p;
}

void BM_PointInPolygon(benchmark::State& state) {
  const polygon2d p = star(static_cast<int>(state.range(0)), 0.0);
  const pos2d q(0.1, 0.05);
  for (auto _ : state) benchmark::DoNotOptimize(p.pointInPolygon(q));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PointInPolygon)->RangeMultiplier(16)->Range(16, 4096)->Complexity();

void BM_TriangulateEarClipping(benchmark::State& state) {
  const polygon2d p = star(static_cast<int>(state.range(0)), 0.0);
  const AllocCounters allocs;
  for (auto _ : state) {
    List<triangle3d> out;
    benchmark::DoNotOptimize(p.triangulateEarClipping(out));
  }
  allocs.report(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TriangulateEarClipping)
    ->Arg(8)
    ->Arg(64)
    ->Arg(512)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// A comb of n vertices whose tooth bottoms all lie on one line: chords along
// that line touch edges far away, which makes ear clipping re-test corners
// (the slow case of the method).
polygon2d comb(int n) {
  const int teeth = (n - 3) / 3;
  polygon2d p;
  p.push_back(pos2d(0, 0));
  p.push_back(pos2d(2 * teeth, 0));
  for (int i = teeth; i > 0; --i) {
    p.push_back(pos2d(2 * i, 5));
    p.push_back(pos2d(2 * i - 1, 5));
    p.push_back(pos2d(2 * i - 1, 1));
  }
  p.push_back(pos2d(0, 1));
  return p;
}

void BM_TriangulateEarClippingComb(benchmark::State& state) {
  const polygon2d p = comb(static_cast<int>(state.range(0)));
  const AllocCounters allocs;
  for (auto _ : state) {
    List<triangle3d> out;
    benchmark::DoNotOptimize(p.triangulateEarClipping(out));
  }
  allocs.report(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TriangulateEarClippingComb)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_Intersect(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const polygon2d a = star(n, 0.0);
  // The same star turned by a quarter of a spike: every spike crosses two.
  const polygon2d b = star(n, 4.0 * std::atan(1.0) / n);
  const AllocCounters allocs;
  for (auto _ : state) {
    List<polygon2d> out;
    benchmark::DoNotOptimize(a.intersect(b, out));
  }
  allocs.report(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Intersect)
    ->Arg(8)
    ->Arg(64)
    ->Arg(512)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// n vertices on an ellipse: every vertex is a hull corner.
polygon2d ellipse(int n) {
  const double pi = 4.0 * std::atan(1.0);
  polygon2d p;
  for (int i = 0; i < n; ++i) {
    const double a = 0.3 + 2 * pi * i / n;
    p.push_back(pos2d(3 * std::cos(a), std::sin(a)));
  }
  return p;
}

// The star closed by repeating its first vertex.
polygon2d closedStar(int n) {
  polygon2d p = star(n - 1, 0.1);
  p.push_back(p[0]);
  return p;
}

void BM_ConvexHull(benchmark::State& state, polygon2d (*shape)(int)) {
  const polygon2d p = shape(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    polygon2dConvexHull h(p, false);
    benchmark::DoNotOptimize(h.size());
  }
  state.SetComplexityN(state.range(0));
}
polygon2d starShape(int n) { return star(n, 0.1); }
BENCHMARK_CAPTURE(BM_ConvexHull, star, starShape)
    ->RangeMultiplier(16)
    ->Range(16, 4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_ConvexHull, ellipse, ellipse)
    ->RangeMultiplier(16)
    ->Range(16, 4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_ConvexHull, closed_star, closedStar)
    ->RangeMultiplier(16)
    ->Range(16, 4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_MinAreaBoundingBox(benchmark::State& state, polygon2d (*shape)(int)) {
  const polygon2dConvexHull h(shape(static_cast<int>(state.range(0))), false);
  ListOf<pos2d> corners(4, pos2d());
  double area = 0;
  double angle = 0;
  for (auto _ : state) {
    h.MinAreaBoundingBox(corners, area, angle);
    benchmark::DoNotOptimize(area);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_MinAreaBoundingBox, star, starShape)
    ->RangeMultiplier(16)
    ->Range(16, 4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_MinAreaBoundingBox, ellipse, ellipse)
    ->RangeMultiplier(16)
    ->Range(16, 4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
