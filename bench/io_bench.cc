// Well-known text in and out: reading and writing a polygon of 100,000
// vertices with full-precision coordinates, with and without z. Bytes per
// second count the WKT text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "ziVuruv/io/wktGeometry.h"
#include "ziVuruv/io/wktReader.h"
#include "ziVuruv/io/wktWriter.h"

namespace {

// A wavy ring of n vertices around a centre far from the origin, so that
// every coordinate needs most of its 17 digits.
wktGeometry ring(int n, bool hasZ) {
  const double pi = 4.0 * std::atan(1.0);
  wktGeometry g(wktGeometry::POLYGON, hasZ);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * pi * i / n;
    const double r = 100.0 + 3.0 * std::sin(37.0 * a);
    g.add(
        pos3d(51234.5 + r * std::cos(a), 6987.25 + r * std::sin(a), hasZ ? 12.5 + 0.001 * i : 0.0));
  }
  return g;
}

void BM_WriteWkt(benchmark::State& state) {
  const wktGeometry g = ring(static_cast<int>(state.range(0)), state.range(1) != 0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = wktWriter::write(g);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteWkt)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

void BM_ReadWkt(benchmark::State& state) {
  const std::string text =
      wktWriter::write(ring(static_cast<int>(state.range(0)), state.range(1) != 0));
  for (auto _ : state) {
    wktGeometry g;
    wktError err;
    if (!wktReader::read(text, g, err)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(g.points().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadWkt)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
