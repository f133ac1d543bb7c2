#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build/fuzz) and runs every
# target that has a seed corpus in fuzz/corpus/<name>/ for SECONDS each
# (default 60), one after the other. New inputs go to a scratch copy of the
# corpus; the checked-in seeds are not changed. A crash, a sanitizer report,
# a broken property or a hang (10 s for one input) is a finding: its log tail
# and reproducer path are printed, the other targets still run, and the script
# exits non-zero. Replay a reproducer with `build/fuzz/fuzz/fuzz_<name> FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
clangxx=${CLANGXX:-$(command -v clang++ || command -v clang++-14 || true)}
if [ -z "$clangxx" ]; then
  echo "fuzz.sh: clang++ not found" >&2
  exit 2
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$clangxx" "${launcher[@]}" -DZIVURUV_BUILD_FUZZ=ON \
  -DZIVURUV_BUILD_TESTS=OFF -DZIVURUV_BUILD_EXAMPLES=OFF -DZIVURUV_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j2

work=build/fuzz/runs
mkdir -p "$work"
status=0
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target=build/fuzz/fuzz/fuzz_$name
  if [ ! -x "$target" ]; then
    echo "fuzz.sh: no target fuzz_$name for $corpus" >&2
    status=1
    continue
  fi
  scratch=$work/$name/corpus
  artifacts=$work/$name/findings/
  rm -rf "$work/$name"
  mkdir -p "$scratch" "$artifacts"
  cp "$corpus"* "$scratch"/
  log=$work/$name/log.txt
  echo "== fuzz_$name for ${seconds}s (log: $log)"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$scratch" >"$log" 2>&1; then
    grep -E 'stat::number_of_executed_units' "$log" || true
  else
    status=1
    tail -n 40 "$log"
    for f in "$artifacts"*; do
      [ -e "$f" ] && echo "fuzz.sh: finding in fuzz_$name, reproducer: $f"
    done
  fi
done
exit $status
