#!/usr/bin/env bash
# Installs the Debian packages Zelmora needs. Usage: scripts/install-deps.sh [run|test]
#   run   what building and running the two programs needs
#   test  that, plus what the tests need (the default)
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

set_name="${1:-test}"
case "$set_name" in
  run|test) ;;
  *) echo "install-deps: unknown set '$set_name' (use run or test)" >&2; exit 2 ;;
esac

RUN_PACKAGES=(
  # toolchain; Ninja, lld and ccache make the build faster
  build-essential cmake pkg-config ninja-build lld ccache
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-svg-dev qt6-multimedia-dev qt6-5compat-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools libqt6sql6-sqlite libqt6opengl6-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml-workerscript qml6-module-qt5compat-graphicaleffects
  qml6-module-qtmultimedia qml6-module-qtqml
  qml6-module-qtqml-models
  # the particle trail of the items folder
  qml6-module-qtquick-particles
  # the file chooser of the wizard's application lists lists folders with it
  qml6-module-qt-labs-folderlistmodel
  # notice sounds: made with sox at build time, played through GStreamer
  # (the media player's backend) into the desktop's sound server
  sox gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # the fonts copied into the resources
  fonts-open-sans fonts-lato
  # the Activity chart's percentages are drawn in Liberation Sans
  fonts-liberation2
  # the onboarding's goal icons are emoji
  fonts-noto-color-emoji
  # the Japanese, Korean and Chinese texts: the screens' faces fall back to it
  fonts-noto-cjk
  # X11; run.sh --headless starts Xvfb with openbox
  libx11-dev libxss-dev libxi-dev libxtst-dev libxrandr-dev libx11-xcb-dev libxcb1-dev
  # the process behind a window that names none (the X server's resource extension)
  libxres-dev
  xvfb openbox x11-utils
  # the private session bus when there is none
  dbus dbus-x11
  # cloud login in the secret service
  qtkeychain-qt6-dev
  # activity store: the statistics read activity.db through SQLite's own interface
  libsqlite3-dev
)

TEST_PACKAGES=(
  # Qt Quick tests
  qml6-module-qttest
  # the private null sink the notice sounds play into
  pulseaudio
  # test windows, clicks and keys, monitors
  xdotool x11-xserver-utils wmctrl procps
  # the system-tray host the tray tests embed the icon in
  trayer
  # the secret service of the login tests
  gnome-keyring
  # the accessibility bus and registry the screen-reader test reads the program over
  at-spi2-core
  # benchmarks
  libbenchmark-dev
  # the coach's PDF export is read back in its tests
  poppler-utils
  # the test cloud's throwaway database cluster (tests/cloud/server)
  postgresql
  # the browsers the website-blocking tests drive
  firefox-esr chromium
  # the window the whole-road test's plan blocks by its class
  xterm
)

PACKAGES=("${RUN_PACKAGES[@]}")
if [ "$set_name" = test ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$set_name" = test ] || exit 0

# The test cloud's server packages, from the committed lockfile; again only
# when the lockfile changed since the last install.
root="$(cd "$(dirname "$0")/.." && pwd)"
server="$root/tests/cloud/server"
"$server/check-node.sh" || {
  echo "install-deps: install Node.js 20.19 or later (with npm) and run this script again." >&2
  exit 1
}
if ! cmp -s "$server/package-lock.json" "$server/node_modules/.zelmora-installed-lock"; then
  echo "install-deps: installing the test cloud's packages (npm ci)"
  (cd "$server" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$server/package-lock.json" "$server/node_modules/.zelmora-installed-lock"
fi
