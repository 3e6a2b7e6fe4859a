#!/usr/bin/env bash
# Configures and builds Zelmora into build/ (or $ZELMORA_BUILD_DIR).
# Usage: scripts/build.sh [--asan] [--programs]
# --programs builds the two programs only (Zelmora and navbridge), not the
# tests and benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZELMORA_BUILD_DIR:-$root/build}"
asan=OFF
targets=()
for a in "$@"; do
  case "$a" in
    --asan) asan=ON; build="${ZELMORA_BUILD_DIR:-$root/build-asan}" ;;
    --programs) targets=(--target Zelmora navbridge) ;;
  esac
done
jobs="$(nproc 2>/dev/null || echo 2)"
# The compiler cache (when there is one) keys files by their place in the
# checkout, so that two checkouts of the same code share its entries.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# Ninja when it is there, for a new build folder (an existing one keeps its generator).
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DZELMORA_ASAN="$asan" >/dev/null
cmake --build "$build" -j "$jobs" "${targets[@]}"
