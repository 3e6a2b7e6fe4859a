#!/usr/bin/env bash
# Installs what the two programs need, builds them, and starts build/bin/Zelmora
# with the given arguments. With --headless, or when there is no display, it
# runs on a private Xvfb with openbox, and says which display that is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" --programs

headless=0
args=()
for a in "$@"; do
  case "$a" in
    --headless) headless=1 ;;
    *) args+=("$a") ;;
  esac
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  headless=1
fi

bin="${ZELMORA_BUILD_DIR:-$root/build}/bin/Zelmora"
if [ "$headless" -eq 0 ]; then
  exec "$bin" "${args[@]}"
fi

n=$(( 200 + $$ % 500 ))
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -noreset -nolisten tcp -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$n" XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
echo "run.sh: Zelmora runs on the private display DISPLAY=:$n" >&2
"$bin" "${args[@]}"
