#!/usr/bin/env bash
# Runs a command on a private virtual X display. Xvfb picks a free display number
# itself (-displayfd), so several of these can start at once.
set -euo pipefail

if ! command -v Xvfb >/dev/null 2>&1; then
  if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
  fi
  echo "run-in-xvfb: neither Xvfb nor a display; skipping" >&2
  exit 77
fi

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2048x2048x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  if [ -s "$work/display" ]; then break; fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "run-in-xvfb: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "run-in-xvfb: Xvfb gave no display number" >&2
  exit 1
fi

export DISPLAY=":$(head -n1 "$work/display")"
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
set +e
"$@"
status=$?
set -e
exit "$status"
