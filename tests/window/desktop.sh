#!/usr/bin/env bash
# The game binary as a player starts it on a desktop (run on a virtual display):
# - without a display it says so in one line and exits with a non-zero code, at once;
# - a window opens at the size asked for, and one too large for the display is shrunk to
#   it, keeping its shape, with a log line that says so;
# - without a sound device it logs one line and runs silent, and none of the sound
#   libraries' own complaints reach the terminal.
set -uo pipefail
game="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "desktop: FAIL $*" >&2; failures=$((failures + 1)); }

# The width and height in a PNG file's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

run_game() {  # name, then the game's options; output in $work/name.out and .err
  local name="$1"
  shift
  timeout 60 "$game" --assets "$assets" --documents "$work/documents" "$@" >"$work/$name.out" 2>"$work/$name.err"
}

# No display at all: one line, a non-zero exit, no window run unseen.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --assets "$assets" \
  --documents "$work/documents" --frames 600 >"$work/nodisplay.out" 2>"$work/nodisplay.err"
status=$?
lines=$(cat "$work/nodisplay.out" "$work/nodisplay.err" | grep -c .)
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then fail "without a display the game exited with $status"; fi
if [ "$lines" -ne 1 ]; then fail "without a display the game printed $lines lines:"; cat "$work/nodisplay.out" "$work/nodisplay.err" >&2; fi
grep -q "needs a display" "$work/nodisplay.err" || fail "without a display the game did not say it needs one"
grep -q "scripts/test" "$work/nodisplay.err" || fail "without a display the game did not say how the tests run"
echo "desktop: no display: exit $status, \"$(cat "$work/nodisplay.err")\""

# The size asked for.
run_game asked --width 500 --height 700 --scale 1 --frames 30 --screenshot "$work/asked.png" || fail "the 500x700 run failed"
size=$(png_size "$work/asked.png" 2>/dev/null)
[ "$size" = "500x700" ] || fail "a 500x700 window gave a ${size:-missing} screenshot"
echo "desktop: --width 500 --height 700 gives a $size frame"

# Larger than the virtual display (2048x2048): shrunk to fit, 2:1 kept.
run_game large --width 4096 --height 2048 --frames 30 --screenshot "$work/large.png" || fail "the 4096x2048 run failed"
size=$(png_size "$work/large.png" 2>/dev/null)
[ "$size" = "2048x1024" ] || fail "a 4096x2048 window on a 2048x2048 display gave a ${size:-missing} frame"
grep -q "does not fit the display's usable area" "$work/large.out" || fail "the shrinking was not logged"
echo "desktop: --width 4096 --height 2048 gives a $size frame: $(grep "does not fit" "$work/large.out")"

# No sound device: ALSA asked for a device that is not there.
SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device run_game silent --width 320 --height 480 --frames 30 ||
  fail "the run without sound failed"
audio_lines=$(grep -c "^audio:" "$work/silent.out")
[ "$audio_lines" -eq 1 ] || fail "without sound the game logged $audio_lines audio lines"
grep -q "^audio: .*running silent" "$work/silent.out" || fail "without sound the game did not say it runs silent"
if grep -Eiq "alsa lib|XDG_RUNTIME_DIR|pulse|pipewire" "$work/silent.err"; then
  fail "the sound libraries' noise reached the terminal:"
  cat "$work/silent.err" >&2
fi
echo "desktop: without sound: $(grep "^audio:" "$work/silent.out")"

# SDL's own choice of sound driver (the machine may or may not have sound): whatever it
# finds, the libraries it tries keep quiet.
env -u SDL_AUDIODRIVER -u AUDIODEV timeout 60 "$game" --assets "$assets" --documents "$work/documents" \
  --width 320 --height 480 --frames 30 >"$work/default.out" 2>"$work/default.err" || fail "the run with SDL's sound driver failed"
if grep -Eiq "alsa lib|XDG_RUNTIME_DIR|pulse|pipewire" "$work/default.err"; then
  fail "the sound libraries' noise reached the terminal:"
  cat "$work/default.err" >&2
fi
echo "desktop: SDL's own sound driver: $(grep "^audio:" "$work/default.out" || echo "opened")"

[ "$failures" -eq 0 ] || exit 1
echo "desktop: all passed"
