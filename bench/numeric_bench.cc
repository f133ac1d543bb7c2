// Dense matrices: inversion and linear solve at n = 4, 16, 64. Newton curves:
// evaluation, Simpson length and both polyline approximations at n = 16, 256
// and 4096 (evaluations, sample points, or a tolerance of 1 / n^2, which makes
// some n segments).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <list>
#include <vector>

#include "ziVuruv/numeric/kvMatrixNxN.h"
#include "ziVuruv/numeric/kvNewtonPolynomial.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/line3d.h"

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

// A space curve of degree 5 over [0, 1].
kvNewtonPolynomial TestCurve() {
  return kvNewtonPolynomial(
      std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1},
      std::vector<pos3d>{{0, 0, 0}, {1, 2, 0}, {2, 1, 1}, {3, 3, 0}, {4, 1, -1}, {5, 0, 0}});
}

void BM_NewtonNestedEvaluation(benchmark::State& state) {
  const kvNewtonPolynomial c = TestCurve();
  const int n = int(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(c(double(i) / n));
  }
}
BENCHMARK(BM_NewtonNestedEvaluation)->Arg(16)->Arg(256)->Arg(4096);

void BM_NewtonBasisEvaluation(benchmark::State& state) {
  const kvNewtonPolynomial c = TestCurve();
  const int n = int(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(c.Evaluate(double(i) / n));
  }
}
BENCHMARK(BM_NewtonBasisEvaluation)->Arg(16)->Arg(256)->Arg(4096);

void BM_SimpsonLength(benchmark::State& state) {
  const kvNewtonPolynomial c = TestCurve();
  const int n = int(state.range(0)) + 1;
  for (auto _ : state) benchmark::DoNotOptimize(c.SimpsonLength(n));
}
BENCHMARK(BM_SimpsonLength)->Arg(16)->Arg(256)->Arg(4096);

void BM_BisectionApproximation(benchmark::State& state) {
  const kvNewtonPolynomial c = TestCurve();
  const double n = double(state.range(0));
  const double tol = 1.0 / (n * n);
  for (auto _ : state) {
    std::list<line3d> segments;
    c.PolygonalApproximation(segments, tol);
    benchmark::DoNotOptimize(segments.size());
  }
}
BENCHMARK(BM_BisectionApproximation)->Arg(16)->Arg(256)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_SamplingApproximation(benchmark::State& state) {
  const kvNewtonPolynomial c = TestCurve();
  const double n = double(state.range(0));
  const double tol = 1.0 / (n * n);
  for (auto _ : state) {
    std::vector<pos3d> points;
    c.PolygonalApproximation(points, tol);
    benchmark::DoNotOptimize(points.size());
  }
}
BENCHMARK(BM_SamplingApproximation)->Arg(16)->Arg(256)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
