// Counts the heap allocations of the program that includes this header (once,
// in one of its files): the global operator new is replaced by one that adds
// to two counters. `AllocCounters` reports the allocations and bytes per
// iteration of a benchmark.
#ifndef ZIVURUV_BENCH_ALLOCCOUNT_H_
#define ZIVURUV_BENCH_ALLOCCOUNT_H_

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace alloc_count {
inline std::atomic<long long> g_allocs{0};
inline std::atomic<long long> g_bytes{0};
}  // namespace alloc_count

// Kept out of line: inlined into its callers, the pairing of malloc and free
// behind new and delete would be reported as a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  alloc_count::g_allocs.fetch_add(1, std::memory_order_relaxed);
  alloc_count::g_bytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// Measures the allocations made while the benchmark's loop runs.
class AllocCounters {
 public:
  AllocCounters()
      : m_allocs(alloc_count::g_allocs.load()), m_bytes(alloc_count::g_bytes.load()) {}
  // Writes allocations and bytes per iteration into the benchmark's counters.
  void report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    if (n == 0) return;
    state.counters["allocs"] = static_cast<double>(alloc_count::g_allocs.load() - m_allocs) / n;
    state.counters["bytes"] = static_cast<double>(alloc_count::g_bytes.load() - m_bytes) / n;
  }

 private:
  long long m_allocs;
  long long m_bytes;
};

#endif  // ZIVURUV_BENCH_ALLOCCOUNT_H_
