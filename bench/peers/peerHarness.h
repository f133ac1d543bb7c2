// Copyright 2026 The ziVuruv Authors.
//
// peerHarness.h
// -----------------------------------------------------------------------------
//
// What the side-by-side benchmarks share: the generated inputs, a heap
// counter, and the marking of a contender whose answer is off.
//
// Every benchmark is registered as "<workload>/<contender>/<n>". Contenders
// whose name starts with "ziVuruv" are this library; all others are peers.
// A contender whose answer disagrees with the reference is labelled WRONG and
// carries the counter wrong = 1, so that the table leaves it out. The counter
// bytes/call is the heap memory requested per call (operator new only; memory
// taken by malloc directly is not seen).
//
// Include this header in exactly one source file per program: it replaces the
// global allocation functions.

#ifndef ZIVURUV_BENCH_PEERS_PEERHARNESS_H_
#define ZIVURUV_BENCH_PEERS_PEERHARNESS_H_

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace peers {

inline long long g_bytes = 0;

struct XY {
  double x, y;
};

// A star of n vertices, counter-clockwise, radii alternating between 1 and
// 0.6 starting with 1 at the angle `phase`.
inline std::vector<XY> star(int n, double phase) {
  const double pi = 4.0 * std::atan(1.0);
  std::vector<XY> p;
  p.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double a = phase + 2 * pi * i / n;
    const double r = i % 2 == 0 ? 1.0 : 0.6;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

// Half a spike of an n-vertex star (a spike spans two vertices).
inline double halfSpike(int n) { return 8.0 * std::atan(1.0) / n; }

// `count` points spread evenly at random over [lo, hi]^2, the same on every
// run.
inline std::vector<XY> randomPoints(int count, double lo, double hi, unsigned seed) {
  std::mt19937_64 gen(seed);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<XY> p(static_cast<std::size_t>(count));
  for (XY& q : p) {
    q.x = u(gen);
    q.y = u(gen);
  }
  return p;
}

// Labels a contender whose answer is off, with what was off.
inline void verdict(benchmark::State& state, bool right, const std::string& detail = "") {
  state.counters["wrong"] = right ? 0.0 : 1.0;
  if (!right) state.SetLabel(detail.empty() ? "WRONG" : "WRONG: " + detail);
}

// The relative difference, for the label of a wrong area.
inline std::string offBy(double value, double reference) {
  char text[64];
  std::snprintf(text, sizeof text, "off by %.2g relative",
                std::fabs(value - reference) / std::fabs(reference));
  return text;
}

inline bool closeRelative(double value, double reference, double tolerance) {
  return std::fabs(value - reference) <= tolerance * std::fabs(reference);
}

// Runs `call` in the timing loop and reports the heap bytes it requested per
// call.
template <class F>
void timed(benchmark::State& state, F&& call) {
  const long long before = g_bytes;
  long long calls = 0;
  for (auto _ : state) {
    call();
    ++calls;
  }
  state.counters["bytes/call"] =
      calls == 0 ? 0.0 : static_cast<double>(g_bytes - before) / static_cast<double>(calls);
}

// Registers one benchmark under "<workload>/<contender>/<n>".
inline benchmark::internal::Benchmark* add(const std::string& workload,
                                           const std::string& contender, int n,
                                           std::function<void(benchmark::State&)> body) {
  const std::string name = workload + "/" + contender + "/" + std::to_string(n);
  return benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& s) { body(s); })
      ->MinTime(0.2);
}

}  // namespace peers

// The counting replacements pair malloc with free on purpose; GCC's new and
// delete pairing check cannot see that once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  peers::g_bytes += static_cast<long long>(size);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#endif  // ZIVURUV_BENCH_PEERS_PEERHARNESS_H_
