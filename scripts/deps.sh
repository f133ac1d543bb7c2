#!/usr/bin/env bash
# Installs the build tools and test libraries when any is missing (Debian):
# Boost.Geometry (headers only) for the differential tests, clang with its
# libFuzzer and sanitizer runtimes for the fuzz targets. `--peers` adds the
# general-purpose geometry libraries that the side-by-side benchmarks of
# bench/peers measure against.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libexpat1-dev doxygen
  libboost-dev clang-14 libclang-rt-14-dev)
if [ "${1:-}" = --peers ]; then
  packages+=(libcgal-dev libgeos-dev libpolyclipping-dev libeigen3-dev)
  command -v python3 >/dev/null 2>&1 || packages+=(python3)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
