#!/usr/bin/env bash
# Makes the notice sounds with sox into the given folder: short bell-like
# clips of our own, 16-bit stereo PCM WAV at 44.1 kHz, each cut to its length.
#   resources/sounds/make-sounds.sh <folder>
set -euo pipefail
out="$1"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fmt=(-r 44100 -c 2 -b 16 -e signed-integer)
n=0

# tone <seconds> <frequency> [volume]: a plucked tone that dies away over its length.
tone() {
  n=$((n + 1))
  local file="$tmp/tone$n.wav"
  sox -R -n "${fmt[@]}" "$file" synth "$1" pluck "$2" fade q 0.004 "$1" "$(awk "BEGIN{print $1 * 0.7}")" vol "${3:-0.7}"
  parts+=("$file")
}
# rest <seconds>: silence between tones.
rest() {
  n=$((n + 1))
  local file="$tmp/rest$n.wav"
  sox -R -n "${fmt[@]}" "$file" trim 0 "$1"
  parts+=("$file")
}
# clip <name> <seconds>: the tones so far, one after another, padded or cut to the length.
clip() {
  sox -R "${parts[@]}" "${fmt[@]}" "$tmp/joined.wav"
  sox -R -V1 "$tmp/joined.wav" "${fmt[@]}" "$out/$1" pad 0 10 trim 0 "$2"
  parts=()
}

parts=(); tone 0.25 E5; tone 1.22 A5; clip notify.wav 1.47
parts=(); tone 0.18 A3 0.8; tone 0.83 F3 0.8; clip blocked.wav 1.01
parts=(); tone 0.2 C5; tone 0.2 E5; tone 1.52 G5; clip start.wav 1.92
parts=(); tone 0.25 G5; tone 0.25 E5; tone 2.24 C5; clip stop.wav 2.74
parts=()
for _ in 1 2 3 4 5 6 7 8; do tone 0.06 A6 0.4; rest 0.44; done
tone 0.6 G5; tone 3.66 C6; clip pomodoro-start.wav 8.26
parts=(); tone 0.5 A5; tone 3.53 E5; clip pomodoro-pause.wav 4.03
parts=(); tone 0.3 C6; tone 0.3 G5; tone 0.3 E5; tone 2.1 C5; clip pomodoro-stop.wav 3.00
parts=(); tone 0.3 D5; tone 1.47 A5; clip breaks.wav 1.77

# Clips that share a sound.
cp "$out/notify.wav" "$out/goal-start.wav"
cp "$out/pomodoro-stop.wav" "$out/goal-finish.wav"
cp "$out/blocked.wav" "$out/error.wav"
