#!/usr/bin/env bash
# Runs every benchmark program once, briefly, so that none of them rots: each must run
# to its end and report no error. The window programs run on a virtual display of their
# own (scripts/with-display); without Xvfb or a display they are left out.
#
# The web benchmark (bench/web/run.js) makes one first visit and one revisit of the web build
# in Chromium; it is left out when the site (the second argument), Chromium or Node.js is
# missing.
#
# Each program's whole output is kept in <bench dir>/smoke-logs/<program>.log; a failing
# program's output is also printed here, with its exit code.
set -euo pipefail
bin="$1"
site="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
quick=(--benchmark_min_time=0.01)
logs="$bin/smoke-logs"
rm -rf "$logs"
mkdir -p "$logs"

# run NAME COMMAND...: runs the command, its output to NAME's log.
run() {
  local name="$1"
  shift
  local log="$logs/$name.log"
  local start=$SECONDS
  local status=0
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 77 ] && grep -q "^with-display: neither Xvfb nor a display" "$log"; then
    echo "smoke: $name left out: no Xvfb and no display"
    return 0
  fi
  if [ "$status" -eq 77 ] && grep -q "^bench web: .*; left out" "$log"; then
    echo "smoke: $name left out: $(grep -m1 "^bench web: " "$log" | sed 's/^bench web: //')"
    return 0
  fi
  local problem=""
  if [ "$status" -ne 0 ]; then
    problem="exit code $status"
  elif grep -q "ERROR OCCURRED" "$log"; then
    problem="a benchmark reported an error"
  fi
  if [ -z "$problem" ]; then
    echo "smoke: $name ran in $((SECONDS - start)) s"
    return 0
  fi
  echo "smoke: $name FAILED ($problem) after $((SECONDS - start)) s: $*"
  echo "---- output of $name (kept in $log) ----"
  cat "$log"
  echo "---- end of $name's output; $problem ----"
  exit 1
}

run bench_saves "$bin/bench_saves" "${quick[@]}"
run bench_match "$bin/bench_match" "${quick[@]}" --benchmark_filter='EnterMatchEveryBout|Frame|WholeBout/1/'
run bench_peak_memory "$bin/bench_peak_memory" 1

if [ -x "$bin/bench_window" ]; then
  run bench_window "$here/../scripts/with-display" "$bin/bench_window" "${quick[@]}"
  run bench_peak_memory_window "$here/../scripts/with-display" "$bin/bench_peak_memory_window" 1
  run bench_decode "$bin/bench_decode" "${quick[@]}"
  # One bout's match is enough to keep the screen-entry program honest here; bench/run enters all 60.
  BOXING_BENCH_BOUTS=1 run bench_window_enter "$here/../scripts/with-display" "$bin/bench_window_enter" "${quick[@]}"
  BOXING_BENCH_IDLE_MS=200 run bench_window_idle "$here/../scripts/with-display" "$bin/bench_window_idle" "${quick[@]}"
fi
twin="$bin/../tests/web/web_twin"
if [ -n "$site" ] && [ -x "$twin" ] && command -v node >/dev/null 2>&1; then
  run bench_web node "$here/web/run.js" --brief 1 --site "$site" --twin "$twin" --assets "$bin/../assets" \
    --out "$logs/web.json"
else
  echo "smoke: bench_web left out: no web twin or no Node.js"
fi
echo "smoke: every benchmark program ran"
