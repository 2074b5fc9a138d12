#!/usr/bin/env bash
# Runs every benchmark program once, briefly, so that none of them rots: each must run
# to its end and report no error. The window programs need a display (Xvfb); without one
# they are left out.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
quick=(--benchmark_min_time=0.01)
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

run() {
  echo "== $*"
  if ! "$@" >"$log" 2>&1; then
    cat "$log"
    echo "smoke: failed: $*" >&2
    exit 1
  fi
  cat "$log"
  if grep -q "ERROR OCCURRED" "$log"; then
    echo "smoke: a benchmark reported an error: $*" >&2
    exit 1
  fi
}

# A virtual display on a loaded machine now and then refuses the first window; such a run
# is tried again, up to three times in all. Any other error fails at once.
run_window() {
  for attempt in 1 2 3; do
    echo "== $* (attempt $attempt)"
    if "$@" >"$log" 2>&1 && ! grep -q "ERROR OCCURRED" "$log"; then
      cat "$log"
      return 0
    fi
    cat "$log"
    if ! grep -q "cannot start SDL video" "$log"; then break; fi
  done
  echo "smoke: failed: $*" >&2
  exit 1
}

run "$bin/bench_saves" "${quick[@]}"
run "$bin/bench_match" "${quick[@]}" --benchmark_filter='EnterMatchEveryBout|Frame|WholeBout/1/'
run "$bin/bench_peak_memory" 1

if [ -x "$bin/bench_window" ]; then
  status=0
  "$here/../scripts/with-display" true || status=$?
  if [ "$status" -eq 77 ]; then
    echo "smoke: no display, the window benchmarks are left out"
  else
    run_window "$here/../scripts/with-display" "$bin/bench_window" "${quick[@]}"
    run_window "$here/../scripts/with-display" "$bin/bench_peak_memory_window" 1
  fi
fi
echo "smoke: every benchmark program ran"
