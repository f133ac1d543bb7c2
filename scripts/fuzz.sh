#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each target that has a seed
# corpus in fuzz/corpus/<name>/ for SECONDS seconds (default 60), one after
# another. New inputs go to build/fuzz/corpus/<name>/, findings to
# build/fuzz/findings/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=build/fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZIVURUV_BUILD_FUZZ=ON \
  -DZIVURUV_BUILD_TESTS=OFF -DZIVURUV_BUILD_EXAMPLES=OFF -DZIVURUV_BUILD_PROGRAM=OFF
status=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  cmake --build "$dir" -j2 --target "fuzz_$name"
  mkdir -p "$dir/corpus/$name" "$dir/findings/$name"
  echo "== fuzz_$name for ${seconds}s"
  "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$dir/findings/$name/" "$dir/corpus/$name" "$seeds" || status=1
done
exit $status
