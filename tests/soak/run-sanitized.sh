#!/usr/bin/env bash
# Builds the soak alone in its own tree under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it on the assets of the main build. Any report of either fails the run.
#
#   run-sanitized.sh SOURCE_DIR TREE ASSETS GENERATOR CXX CC
#
# Only the engine, the game and the soak are built there (no window backend, no
# benchmarks, no asset generator), at -O1 with line tables only: quick to build, still
# quick enough to run, and the reports name files and lines. Assertions stay on. Warnings are not errors in that tree: the instrumented
# optimiser warns where the plain build, which does treat them as errors, does not.
set -euo pipefail
source_dir="$1"
tree="$2"
assets="$3"
generator="$4"
cxx="$5"
cc="$6"

if [ ! -d "$assets" ]; then
  echo "soak_sanitized: no assets at $assets (build the main tree first)" >&2
  exit 1
fi

start=$(date +%s)
cmake -S "$source_dir" -B "$tree" -G "$generator" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" \
  -DBOXING_SANITIZE=ON -DBOXING_BUILD_SDL=OFF -DBOXING_BUILD_BENCH=OFF -DBOXING_WERROR=OFF \
  -DBOXING_SOAK_ASSET_DIR="$assets" >/dev/null
cmake --build "$tree" --target test_soak --parallel "$(nproc)" >"$tree/soak-build.log" 2>&1 || {
  tail -n 60 "$tree/soak-build.log" >&2
  echo "soak_sanitized: the sanitized build failed (log: $tree/soak-build.log)" >&2
  exit 1
}
built=$(date +%s)
echo "soak_sanitized: built in $((built - start)) s"

# A fixed number of steps: the same play on every run, well inside the time budget.
export SOAK_STEPS="${SOAK_STEPS:-25000}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The game's console log is long; only the soak's own lines and any report are kept.
set +e
"$tree/tests/soak/test_soak" --gtest_brief=1 >"$tree/soak-run.log" 2>&1
status=$?
set -e
grep -E "^soak |^\[  |FAILED|Failure|ERROR: |runtime error|SUMMARY" "$tree/soak-run.log" || true
echo "soak_sanitized: ran in $(( $(date +%s) - built )) s, exit $status (log: $tree/soak-run.log)"
if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$tree/soak-run.log"; then
  grep -E -A30 "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$tree/soak-run.log" | head -n 80 >&2
  exit 1
fi
exit "$status"
