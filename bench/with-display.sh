#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb picks a free display number
# itself, so several can start at once), with SDL's dummy audio. Exit code 77 when there
# is neither Xvfb nor a display.
set -euo pipefail

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
if ! command -v Xvfb >/dev/null 2>&1; then
  if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi
  echo "with-display: neither Xvfb nor a display" >&2
  exit 77
fi

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "with-display: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
[ -s "$work/display" ] || { echo "with-display: Xvfb gave no display number" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$work/display")"
export SDL_VIDEODRIVER=x11
# A busy machine may take a moment more before the server takes its first client.
if command -v xdpyinfo >/dev/null 2>&1; then
  for _ in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
else
  sleep 0.3
fi
set +e
"$@"
status=$?
set -e
exit "$status"
