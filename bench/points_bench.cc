// Point and vector arithmetic.
#include <benchmark/benchmark.h>

#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"

namespace {

// Each pass crosses, scales, adds, subtracts and normalises, then takes a dot product, so one
// iteration times a chain of vec3d operations rather than a single one.
void BM_Vec3dArithmetic(benchmark::State& state) {
  vec3d a(1.0, 2.0, 3.0);
  const vec3d b(0.5, -0.25, 0.125);
  for (auto _ : state) {
    // Passing a through DoNotOptimize every pass stops the compiler from folding the whole
    // expression into a constant.
    benchmark::DoNotOptimize(a);
    vec3d c = a.cross(b) + 0.5 * a - b;
    c.normalise();
    benchmark::DoNotOptimize(c.dot(b));
  }
}
BENCHMARK(BM_Vec3dArithmetic);

void BM_Pos3dTolerantCompare(benchmark::State& state) {
  pos3d p(1.0, 2.0, 3.0);
  // q differs from p by only 4e-7 in x, a near-equal pair for isEqual and operator<.
  const pos3d q(1.0 + 4e-7, 2.0, 3.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(p.isEqual(q) && !(p < q));
  }
}
BENCHMARK(BM_Pos3dTolerantCompare);

}  // namespace
