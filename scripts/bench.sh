#!/usr/bin/env bash
# Builds and runs the benchmarks pinned to one core (taskset), with
# repetitions, reporting the median CPU time.
#
#   scripts/bench.sh           the benchmarks of bench/
#   scripts/bench.sh --peers   the side-by-side programs of bench/peers
#                              (CGAL, GEOS, Boost.Geometry, Clipper, Eigen);
#                              writes build/bench/peers.md, the table of
#                              ratios to the fastest peer with a right answer
#
# BENCH_REPETITIONS (default 5) sets the repetitions, BENCH_FILTER a
# --benchmark_filter, BENCH_CORE the core (default the last one).
set -euo pipefail
cd "$(dirname "$0")/.."
peers=OFF
if [ "${1:-}" = --peers ]; then
  peers=ON
  bash scripts/deps.sh --peers
else
  bash scripts/deps.sh
fi

dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZIVURUV_BUILD_TESTS=OFF -DZIVURUV_BUILD_EXAMPLES=OFF \
  -DZIVURUV_BUILD_BENCH=ON -DZIVURUV_BUILD_PEER_BENCH="$peers" >/dev/null
cmake --build "$dir" -j2

core=${BENCH_CORE:-$(($(nproc) - 1))}
args=(--benchmark_repetitions="${BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true)
[ -n "${BENCH_FILTER:-}" ] && args+=(--benchmark_filter="$BENCH_FILTER")

if [ "$peers" = ON ]; then
  outputs=()
  for prog in peer_polygon_bench peer_numeric_bench; do
    taskset -c "$core" "$dir/bench/peers/$prog" "${args[@]}" \
      --benchmark_out="$dir/$prog.json" --benchmark_out_format=json
    outputs+=("$dir/$prog.json")
  done
  python3 scripts/bench_table.py "${outputs[@]}" >"$dir/peers.md"
  echo
  cat "$dir/peers.md"
else
  for prog in "$dir"/bench/*_bench; do
    taskset -c "$core" "$prog" "${args[@]}"
  done
fi
