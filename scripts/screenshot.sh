#!/usr/bin/env bash
# Renders a screen with the real controllers and sample plans to a PNG, on a
# private Xvfb with openbox, in the light or the dark theme.
#   scripts/screenshot.sh [--language <code>] <screen> <light|dark> <file.png>
#   scripts/screenshot.sh [--language <code>] --all <folder>   every screen in both themes
#   scripts/screenshot.sh --list             the registered screens
# ZELMORA_SCREENSHOT_SIZE=<width>x<height> renders the screens at that size.
# --language draws the screens in one of the program's languages (de, ja, ...).
# Screens are registered in tests/support/screenshot/ScreenRegistry.cpp.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZELMORA_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" -j3 --target zelmora_screenshot >/dev/null
unset WAYLAND_DISPLAY
exec "$build/tests/zelmora_screenshot" "$@"
