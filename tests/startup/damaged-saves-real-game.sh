#!/usr/bin/env bash
# The real game binary started on a virtual display over saved files damaged the worst
# ways: a table with one entry nested 30,000 levels deep, a 140 KB file of 70,000 levels,
# a table padded to 1 MB, a number past any double, a settings record with a deep switch,
# a table followed by NUL bytes. The game must start, say what it found (in its log file,
# and on the terminal, where a normal run shows only warnings), keep the valid entries, and
# keep every original.
#   damaged-saves-real-game.sh GAME WITH_DISPLAY
set -euo pipefail
game="$1"
with_display="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
docs="$work/documents"
originals="$work/originals"
mkdir -p "$docs" "$originals"

repeat() { printf "%${2}s" '' | tr ' ' "$1"; }
zeros() { for _ in $(seq 1 "$1"); do printf ',0'; done; }

deep="$(repeat '[' 30000)1$(repeat ']' 30000)"
printf '[3,%s%s,4]' "$deep" "$(zeros 57)" >"$originals/winTable.json"
printf '%s%s' "$(repeat '[' 70000)" "$(repeat ']' 70000)" >"$originals/staminaDamageDealtTable.json"
{ printf '[1'; zeros 59; printf ']'; repeat ' ' 1048576; } >"$originals/lossTable.json"
printf '[1e400,5%s]' "$(zeros 58)" >"$originals/roundTable.json"
printf '{"soundOn":false,"musicOn":%s,"localBeltWon":true}' "$deep" >"$originals/myTable.json"
{ printf '[7'; zeros 59; printf ']'; head -c 4096 /dev/zero; } >"$originals/healthDamageReceivedTable.json"
cp "$originals"/* "$docs/"

set +e
"$with_display" env BOXING_DOCUMENTS="$docs" "$game" --frames 30 >"$work/log" 2>&1
status=$?
set -e
if [ "$status" -eq 77 ]; then
  echo "no display: skipped"
  exit 77
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Every line is in the log file; the warnings are on the terminal too.
logged() {
  grep -qF -- "$1" "$docs/boxing.log" || fail "the log file does not say: $1"
  grep -qF -- "$1" "$work/log" || fail "the terminal does not show: $1"
}
holds() { [ "$(cat "$docs/$1")" = "$2" ] || fail "$1 holds $(head -c 200 "$docs/$1")"; }
same() { cmp -s "$originals/$1" "$docs/$2" || fail "$2 is not the original $1"; }

[ "$status" -eq 0 ] || fail "the game ended with status $status"
logged 'Saved file "winTable.json" was not as expected (nested deeper than 16 levels'
logged 'Could not read staminaDamageDealtTable.json (too large: 140000 bytes'
logged 'Saved file "lossTable.json" was not as expected (too large: 1048697 bytes'
logged 'Saved file "roundTable.json" was not as expected (a number beyond what can be held (1e400)'
logged 'Saved file "myTable.json" was not as expected (nested deeper than 16 levels'
logged 'Saved file "healthDamageReceivedTable.json" was not as expected (followed by 4096 bytes after the end of its JSON, NUL bytes all'
grep -qF 'video: first frame presented' "$docs/boxing.log" || fail "the log file does not hold the plain lines"
if grep -qF 'video: first frame presented' "$work/log"; then fail "a plain line reached the terminal"; fi

holds winTable.json "[3$(zeros 58),4]"
holds roundTable.json "[0,5$(zeros 58)]"
holds lossTable.json "[1$(zeros 59)]"
holds healthDamageReceivedTable.json "[7$(zeros 59)]"
holds staminaDamageDealtTable.json "[0$(zeros 59)]"
grep -qF '"soundOn":false' "$docs/myTable.json" || fail "myTable.json lost soundOn: $(cat "$docs/myTable.json")"
grep -qF '"localBeltWon":true' "$docs/myTable.json" || fail "myTable.json lost localBeltWon"
grep -qF '"musicOn":true' "$docs/myTable.json" || fail "myTable.json has no default musicOn"

same winTable.json winTable.json.before-repair
same roundTable.json roundTable.json.before-repair
same myTable.json myTable.json.before-repair
same healthDamageReceivedTable.json healthDamageReceivedTable.json.before-repair
same lossTable.json lossTable.json.corrupt
same staminaDamageDealtTable.json staminaDamageDealtTable.json.corrupt
for f in "$docs"/*.tmp; do [ -e "$f" ] && fail "temporary file left: $f"; done

if [ "$failures" -ne 0 ]; then
  echo "--- the game's log:"
  cut -c1-300 "$work/log"
  exit 1
fi
echo "the game started over the damaged files, kept the valid entries and every original"
