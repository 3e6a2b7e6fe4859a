#!/usr/bin/env bash
# Installs what the programs and the tests need, builds, and runs every test (display tests start
# their own Xvfb). Usage: scripts/test.sh [--asan] [ctest arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" test

build="${ZELMORA_BUILD_DIR:-$root/build}"
buildargs=()
ctestargs=()
for a in "$@"; do
  case "$a" in
    --asan) buildargs+=(--asan); build="${ZELMORA_BUILD_DIR:-$root/build-asan}" ;;
    *) ctestargs+=("$a") ;;
  esac
done
ZELMORA_BUILD_DIR="$build" "$root/scripts/build.sh" "${buildargs[@]}"

# Tests never use the caller's display or session bus.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$build"
ctest --output-on-failure -j "$jobs" "${ctestargs[@]}"
