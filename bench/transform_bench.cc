// Transformations: composition, mapping points, inversion; local axes.
//
// This program replaces the global allocation functions to count heap
// allocations, so that the inversion benchmarks can show that the 4 x 4 path
// allocates nothing (counter "allocs" per iteration).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "ziVuruv/numeric/kvMatrixNxN.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/trans3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {
long g_allocations = 0;
}  // namespace

// The counting replacements below pair malloc with free on purpose; GCC's
// new/delete pairing check cannot see that once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

trans3d General() {
  return translate(vec3d(3, -4, 5)) * rotate(vec3d(1, 2, 3), 0.7) *
         trans3d(vec3d(1.5, 0, 0), vec3d(0.2, 1, 0), vec3d(0, 0, 2), vec3d(0, 0, 0));
}

void BM_Trans3dCompose(benchmark::State& state) {
  trans3d a = General();
  const trans3d b = rotate(pos3d(1, 1, 1), vec3d(0, 0, 1), 0.3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    trans3d c = a * b;
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_Trans3dCompose);

void BM_Trans3dTransform1000Points(benchmark::State& state) {
  const trans3d t = General();
  std::vector<pos3d> points;
  for (int i = 0; i < 1000; ++i) points.emplace_back(i * 0.5, 1000 - i, i % 17);
  std::vector<pos3d> out(points.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < points.size(); ++i) t.transform(points[i], out[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Trans3dTransform1000Points);

void BM_Trans3dInvert(benchmark::State& state) {
  trans3d t = General();
  const long before = g_allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    t.invert();
    benchmark::DoNotOptimize(t);
  }
  state.counters["allocs"] = benchmark::Counter(
      static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Trans3dInvert);

// The same 4 x 4 inversion through the general matrix, for comparison.
void BM_KvMatrix4Invert(benchmark::State& state) {
  const trans3d t = General();
  kvMatrixNxN m(4);
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) m(i, j) = t.matrix()(int(i), int(j));
  }
  const long before = g_allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.invertMatrix());
  }
  state.counters["allocs"] = benchmark::Counter(
      static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KvMatrix4Invert);

void BM_Trans3dQuery(benchmark::State& state) {
  const trans3d t = General();
  for (auto _ : state) benchmark::DoNotOptimize(t.query(trans3d::kvTrans(31)));
}
BENCHMARK(BM_Trans3dQuery);

void BM_Locsys3dFromTwoDirections(benchmark::State& state) {
  vec3d x(1, 2, 3);
  const vec3d z(0.5, -1, 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    locsys3d s(x, z);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Locsys3dFromTwoDirections);

}  // namespace
