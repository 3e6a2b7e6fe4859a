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
cmake -S "$root" -B "$build" -DZELMORA_ASAN="$asan" >/dev/null
cmake --build "$build" -j "$jobs" "${targets[@]}"
