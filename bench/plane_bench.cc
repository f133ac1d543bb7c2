// Plane polygons: point containment, ear clipping and intersection of two
// non-convex rings; ear clipping and intersection at 8, 64, 512 and 4096
// vertices, with the heap allocations per call.
#include <benchmark/benchmark.h>

#include <cmath>

#include "allocCount.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"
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

}  // namespace
