#!/usr/bin/env bash
# Builds the soak alone in its own tree under AddressSanitizer and UndefinedBehaviorSanitizer,
# or runs it there on the assets of the main build. Any report of either fails the run.
#
#   run-sanitized.sh build SOURCE_DIR TREE ASSETS GENERATOR CXX CC
#   run-sanitized.sh run TREE
#
# Only the engine, the game and the soak are built there (no window backend, no
# benchmarks, no asset generator), at -O1 with line tables only: quick to build, still
# quick enough to run, and the reports name files and lines. Assertions stay on. Warnings
# are not errors in that tree: the instrumented optimiser warns where the plain build,
# which does treat them as errors, does not.
#
# Each step says when it starts and when it ends, with its time and where its log is.
set -euo pipefail
step="$1"
shift

say() { echo "soak_sanitized: $(date -u +%H:%M:%S) $*"; }

build() {
  local source_dir="$1" tree="$2" assets="$3" generator="$4" cxx="$5" cc="$6"
  if [ ! -d "$assets" ]; then
    echo "soak_sanitized: no assets at $assets (build the main tree first)" >&2
    exit 1
  fi
  mkdir -p "$tree"
  local log="$tree/soak-build.log"
  local jobs
  jobs="$(nproc)"
  say "building the soak under ASan and UBSan in $tree on $jobs cores (log: $log)"
  local start=$SECONDS
  if ! cmake -S "$source_dir" -B "$tree" -G "$generator" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
      -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" \
      -DBOXING_SANITIZE=ON -DBOXING_BUILD_SDL=OFF -DBOXING_BUILD_BENCH=OFF -DBOXING_WERROR=OFF \
      -DBOXING_SOAK_ASSET_DIR="$assets" >"$log" 2>&1 ||
     ! cmake --build "$tree" --target test_soak --parallel "$jobs" >>"$log" 2>&1; then
    tail -n 60 "$log" >&2
    say "the sanitized build FAILED after $((SECONDS - start)) s (log: $log)" >&2
    exit 1
  fi
  say "built in $((SECONDS - start)) s"
}

run() {
  local tree="$1"
  local soak="$tree/tests/soak/test_soak"
  local log="$tree/soak-run.log"
  if [ ! -x "$soak" ]; then
    echo "soak_sanitized: no sanitized soak at $soak (its build did not run or failed)" >&2
    exit 1
  fi
  # A fixed number of steps: the same play on every run, well inside the time budget.
  export SOAK_STEPS="${SOAK_STEPS:-25000}"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  say "running the sanitized soak, $SOAK_STEPS steps a run (log: $log)"
  local start=$SECONDS
  # The game's console log is long; only the soak's own lines and any report are kept.
  local status=0
  "$soak" --gtest_brief=1 >"$log" 2>&1 || status=$?
  grep -E "^soak |^\[  |FAILED|Failure|ERROR: |runtime error|SUMMARY" "$log" || true
  say "ran in $((SECONDS - start)) s, exit code $status"
  if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$log"; then
    grep -E -A30 "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$log" | head -n 80 >&2
    exit 1
  fi
  exit "$status"
}

case "$step" in
  build) build "$@" ;;
  run) run "$@" ;;
  *) echo "usage: run-sanitized.sh build SOURCE_DIR TREE ASSETS GENERATOR CXX CC | run TREE" >&2; exit 2 ;;
esac
