#!/usr/bin/env bash
# Starts the game itself in a window for a number of frames and checks that it ran,
# quit by itself and left a screenshot of its last frame.
set -euo pipefail
game="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --width 320 --height 480 --scale 1 --frames 120 --assets "$assets" \
  --documents "$work/documents" --screenshot "$work/last.png"
test -s "$work/last.png" || { echo "smoke: no screenshot" >&2; exit 1; }
test -d "$work/documents" || { echo "smoke: no documents folder" >&2; exit 1; }
echo "smoke: ran 120 frames, screenshot $(stat -c %s "$work/last.png") bytes"
