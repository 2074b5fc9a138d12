#!/usr/bin/env bash
# The game binary as a player starts it on a desktop (run on a virtual display):
# - without a display it says so in one line and exits with a non-zero code, at once;
# - a window opens at the size asked for, and one too large for the display is shrunk to
#   it, keeping its shape, with a log line that says so;
# - without a sound device it logs one line and runs silent, and none of the sound
#   libraries' own complaints reach the terminal;
# - the terminal shows one start-up line naming the log file (every line with --verbose),
#   the log file in the saved progress folder holds every line, each with its time, after
#   the run's header (version, date, options), and the last runs' files are kept;
# - the window carries the game's name as its class, its icon in the usual sizes, no
#   WM_TRANSIENT_FOR, and a title beyond ASCII unmangled;
# - a missing asset folder, a screenshot into a folder that is not there or onto a path that
#   cannot be written, and asset files cut short (JPEG, PNG, MP3) each say so, once; the
#   first three end the game with a non-zero status.
set -uo pipefail
game="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "desktop: FAIL $*" >&2; failures=$((failures + 1)); }

# Each line of the log file starts with its time since the start of the run.
stamp='^\[ *[0-9]+\.[0-9]{3}\] '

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
[ -e "$work/asked.png.tmp" ] && fail "the screenshot's temporary file was left"
echo "desktop: --width 500 --height 700 gives a $size frame"

# Larger than the virtual display (2048x2048): shrunk to fit, 2:1 kept.
run_game large --width 4096 --height 2048 --frames 30 --screenshot "$work/large.png" || fail "the 4096x2048 run failed"
size=$(png_size "$work/large.png" 2>/dev/null)
[ "$size" = "2048x1024" ] || fail "a 4096x2048 window on a 2048x2048 display gave a ${size:-missing} frame"
log="$work/documents/boxing.log"
grep -q "does not fit the display's usable area" "$log" || fail "the shrinking was not logged"
echo "desktop: --width 4096 --height 2048 gives a $size frame: $(grep "does not fit" "$log")"

# No sound device: ALSA asked for a device that is not there.
SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device run_game silent --width 320 --height 480 --frames 30 ||
  fail "the run without sound failed"
audio_lines=$(grep -Ec "${stamp}audio:" "$log")
[ "$audio_lines" -eq 1 ] || fail "without sound the game logged $audio_lines audio lines"
grep -Eq "${stamp}audio: .*running silent" "$log" || fail "without sound the game did not say it runs silent"
grep -q "^audio: .*running silent" "$work/silent.err" || fail "the warning that the game runs silent is not on the terminal"
if grep -v "^audio: " "$work/silent.err" | grep -Eiq "alsa lib|XDG_RUNTIME_DIR|pulse|pipewire"; then
  fail "the sound libraries' noise reached the terminal:"
  cat "$work/silent.err" >&2
fi
echo "desktop: without sound: $(grep -E "${stamp}audio:" "$log")"

# SDL's own choice of sound driver (the machine may or may not have sound): whatever it
# finds, the libraries it tries keep quiet.
env -u SDL_AUDIODRIVER -u AUDIODEV timeout 60 "$game" --assets "$assets" --documents "$work/documents" \
  --width 320 --height 480 --frames 30 >"$work/default.out" 2>"$work/default.err" || fail "the run with SDL's sound driver failed"
if grep -v "^audio: " "$work/default.err" | grep -Eiq "alsa lib|XDG_RUNTIME_DIR|pulse|pipewire"; then
  fail "the sound libraries' noise reached the terminal:"
  cat "$work/default.err" >&2
fi
echo "desktop: SDL's own sound driver: $(grep -E "${stamp}audio:" "$work/documents/boxing.log" || echo "opened")"

# Terminal manners: a normal run shows one line, naming the log file; the file holds every
# line; --verbose shows them all on the terminal too. The three runs before are kept.
rm -rf "$work/documents"
for run in 1 2 3 4 5; do
  run_game "quiet$run" --width 320 --height 480 --frames 5 || fail "quiet run $run failed"
done
terminal_lines=$(cat "$work/quiet5.out" "$work/quiet5.err" | grep -c .)
[ "$terminal_lines" -eq 1 ] || { fail "a normal run printed $terminal_lines lines on the terminal:"; cat "$work/quiet5.out" "$work/quiet5.err" >&2; }
grep -qF "this run's log is $work/documents/boxing.log" "$work/quiet5.err" || fail "the start-up line does not name the log file"
grep -qF "saved progress in $work/documents" "$work/quiet5.err" || fail "the start-up line does not name the saved progress folder"
grep -Eq "${stamp}video: first frame presented" "$work/documents/boxing.log" || fail "the log file does not hold every line"
# The run's header: the game's version, the date, the options as given.
header=$(head -1 "$work/documents/boxing.log")
echo "$header" | grep -Eq "${stamp}Ringside [0-9]+\.[0-9]+\.[0-9]+, run started [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} UTC; options: --assets .* --documents .* --width 320 --height 480 --frames 5\$" ||
  fail "the log file does not start with the run's header: $header"
if grep -Ev "$stamp" "$work/documents/boxing.log" | grep -q .; then
  fail "lines of the log file without their time:"
  grep -Ev "$stamp" "$work/documents/boxing.log" | head -3 >&2
fi
echo "desktop: the log file's first line: $header"
for kept in boxing.1.log boxing.2.log boxing.3.log; do [ -s "$work/documents/$kept" ] || fail "no $kept kept"; done
[ -e "$work/documents/boxing.4.log" ] && fail "more than three earlier runs kept"
run_game verbose --width 320 --height 480 --frames 5 --verbose || fail "the verbose run failed"
grep -q "^video: first frame presented" "$work/verbose.err" || fail "--verbose does not show every line"
echo "desktop: terminal of a normal run: \"$(cat "$work/quiet5.err")\""

# The window's manners, asked of the X server while the game runs: the class "ringside" /
# "Ringside", no WM_TRANSIENT_FOR (which makes some window managers treat it as a dialog),
# a square icon in each usual size, and a title beyond ASCII whole in both of its properties.
title="Ringside — ünïcode ✓"
timeout 60 "$game" --assets "$assets" --documents "$work/documents" --width 320 --height 480 --frames 600 \
  --title "$title" >/dev/null 2>&1 &
manners_pid=$!
window=""
for _ in $(seq 1 200); do
  window=$(xdotool search --onlyvisible --classname '^ringside$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  fail "the window did not appear"
else
  wm_class=$(xprop -id "$window" WM_CLASS 2>/dev/null)
  [ "$wm_class" = 'WM_CLASS(STRING) = "ringside", "Ringside"' ] || fail "the window's class is not ringside/Ringside: $wm_class"
  transient=$(xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null)
  case "$transient" in *"not found"*) ;; *) fail "the main window is transient: $transient" ;; esac
  icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON 2>/dev/null | grep -o "Icon ([0-9]* x [0-9]*)" | tr '\n' ' ')
  [ "$icons" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) Icon (256 x 256) " ] ||
    fail "the window's icons are not the square sizes 16 to 256: $icons"
  for property in WM_NAME _NET_WM_NAME; do
    shown=$(xprop -id "$window" "$property" 2>/dev/null)
    [ "$shown" = "$property(UTF8_STRING) = \"$title\"" ] || fail "the title in $property is not whole: $shown"
  done
  echo "desktop: window class: ${wm_class#*= }; icons: $icons; title: $(xprop -id "$window" WM_NAME 2>/dev/null)"
fi
kill "$manners_pid" 2>/dev/null
wait "$manners_pid" 2>/dev/null

# Start-up faults of the command line and the asset folder.
expect_failure() {  # name, what the message says, the game's options
  local name="$1" message="$2"
  shift 2
  timeout 60 "$game" --documents "$work/documents" --width 320 --height 480 --frames 5 "$@" \
    >"$work/$name.out" 2>"$work/$name.err"
  local status=$?
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then fail "$name: the game exited with $status"; fi
  grep -qF -- "$message" "$work/$name.err" || { fail "$name: the terminal does not say \"$message\":"; cat "$work/$name.err" >&2; }
  echo "desktop: $name: exit $status, \"$(grep -F -- "$message" "$work/$name.err" | head -1)\""
}
expect_failure no-assets "no asset folder at $work/no-assets" --assets "$work/no-assets"
expect_failure screenshot-no-folder "the folder $work/no-folder/deeper does not exist" --assets "$assets" \
  --screenshot "$work/no-folder/deeper/shot.png"
[ -e "$work/no-folder" ] && fail "a folder was made for the screenshot"
mkdir -p "$work/a-folder"
expect_failure screenshot-unwritable "screenshot: cannot write $work/a-folder" --assets "$assets" \
  --screenshot "$work/a-folder"
expect_failure scale-nan "bad scale: nan (the scale is a number from 0.25 to 8)" --scale nan
expect_failure bogus "unknown option: --bogus" --bogus

# Asset files cut short and the manifest gone: each said, and the game goes on.
damaged="$work/damaged-assets"
cp -rs "$assets" "$damaged"
rm "$damaged/manifest.txt"
for cut in paper.jpg localchamp.png boxingmusic.mp3; do
  rm "$damaged/$cut"
  head -c $(( $(stat -c %s "$assets/$cut") / 2 + 7 )) "$assets/$cut" >"$damaged/$cut"
done
timeout 60 "$game" --assets "$damaged" --documents "$work/documents" --width 320 --height 480 --scale 1 --frames 30 \
  >"$work/damaged.out" 2>"$work/damaged.err" || fail "the game did not go on over damaged assets"
for said in "has no manifest.txt" "image: paper.jpg ends without the JPEG end marker" \
  "image: localchamp.png ends without the PNG end chunk" "audio: boxingmusic.mp3 ends inside its audio frame"; do
  grep -qF -- "$said" "$work/damaged.err" || { fail "over damaged assets the terminal does not say \"$said\""; cat "$work/damaged.err" >&2; }
done
# The PNG cut short is drawn as far as it goes, with that one warning.
said=$(grep -c "localchamp.png" "$work/damaged.err")
[ "$said" -eq 1 ] || { fail "the PNG cut short was told of in $said lines:"; grep "localchamp.png" "$work/damaged.err" >&2; }
echo "desktop: damaged assets: $(grep -c . "$work/damaged.err") warnings, the game went on"

[ "$failures" -eq 0 ] || exit 1
echo "desktop: all passed"
