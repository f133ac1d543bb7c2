#!/usr/bin/env bash
# Builds and runs the test suite twice: a plain build (with the install and
# package-consumer check) and a build under AddressSanitizer and
# UndefinedBehaviorSanitizer; both include the differential tests against
# Boost.Geometry. Between the two, when clang is there, the fuzz targets are
# built and each runs for 20 seconds from its seed corpus. `--plain`,
# `--fuzz` or `--sanitize` runs only one of the three.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

mode=${1:-all}
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j2
  ctest --test-dir "$dir" -j2 --output-on-failure
}

if [ "$mode" = all ] || [ "$mode" = --plain ]; then
  # The benchmarks are built (not run) so that they keep compiling.
  run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIVURUV_BUILD_BENCH=ON
fi
if [ "$mode" = all ] || [ "$mode" = --fuzz ]; then
  if command -v clang++ >/dev/null || command -v clang++-14 >/dev/null; then
    bash scripts/fuzz.sh 20
  else
    echo "test.sh: clang++ not found, fuzz targets skipped"
  fi
fi
if [ "$mode" = all ] || [ "$mode" = --sanitize ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DZIVURUV_SANITIZE=ON
fi
