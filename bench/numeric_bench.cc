// Dense matrices: inversion and linear solve at n = 4, 16, 64.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "ziVuruv/numeric/kvMatrixNxN.h"

namespace {

// A well-conditioned n x n matrix (diagonally dominant, no symmetry).
kvMatrixNxN TestMatrix(int n) {
  kvMatrixNxN m(n);
  for (std::size_t i = 0; i < m.getSize(); ++i) {
    for (std::size_t j = 0; j < m.getSize(); ++j) {
      m(i, j) = i == j ? 2.0 * n : 1.0 / (1.0 + double(i) + 2.0 * double(j));
    }
  }
  return m;
}

// Inverts in place again and again (A, A^-1, A, ...).
void BM_InvertMatrix(benchmark::State& state) {
  kvMatrixNxN m = TestMatrix(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(m.invertMatrix());
}
BENCHMARK(BM_InvertMatrix)->Arg(4)->Arg(16)->Arg(64);

// Includes copying the matrix and the right-hand side, which the solve
// overwrites.
void BM_GaussSolveLinear(benchmark::State& state) {
  const int n = int(state.range(0));
  const kvMatrixNxN m = TestMatrix(n);
  const std::vector<double> rhs(static_cast<std::size_t>(n), 1.0);
  std::vector<double> x(static_cast<std::size_t>(n));
  for (auto _ : state) {
    kvMatrixNxN work(m);
    std::vector<double> b(rhs);
    benchmark::DoNotOptimize(work.gaussSolveLinear(b.data(), x.data()));
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(BM_GaussSolveLinear)->Arg(4)->Arg(16)->Arg(64);

void BM_MatrixProduct(benchmark::State& state) {
  const kvMatrixNxN m = TestMatrix(int(state.range(0)));
  for (auto _ : state) {
    kvMatrixNxN p = m * m;
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_MatrixProduct)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
