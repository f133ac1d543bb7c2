#!/usr/bin/env bash
# Builds the library and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIVURUV_BUILD_TESTS=OFF
cmake --build build/release -j2 --target ziVuruv_demo
./build/release/examples/ziVuruv_demo
