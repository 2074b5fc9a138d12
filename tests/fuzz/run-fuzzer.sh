#!/usr/bin/env bash
# Runs the saved-file fuzzer for a bounded time over the committed seeds.
#   run-fuzzer.sh FUZZER SEED_CORPUS WORK_DIR SECONDS
# New inputs it finds go to WORK_DIR/corpus (never into the committed seeds); a crash
# leaves its input in WORK_DIR/artifacts, and the run fails.
set -euo pipefail
fuzzer="$1"
seeds="$2"
work="$3"
seconds="$4"
mkdir -p "$work/corpus" "$work/artifacts"
# -close_fd_mask=1: the loader logs every file it mends to standard output.
# -max_len: past the loader's size cap, so files too large and nested as deep as a
# file under the cap can be are reached.
dict="$(dirname "${BASH_SOURCE[0]}")/saved-files.dict"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=300000 -dict="$dict" -close_fd_mask=1 \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
