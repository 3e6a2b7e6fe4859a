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
if ctest --output-on-failure -j "$jobs" "${ctestargs[@]}"; then
  exit 0
fi
# The display tests share the machine with the whole suite: a test that failed
# under that load runs once more on its own, and the run says so. A test that
# fails again fails the run.
failed="Testing/Temporary/LastTestsFailed.log"
[ -s "$failed" ] || exit 1
echo "Failed under the full run's load, now run again one at a time: $(cut -d: -f2 "$failed" | tr '\n' ' ')"
exec ctest --output-on-failure --rerun-failed -j 1 "${ctestargs[@]}"
