#!/usr/bin/env bash
# The real window on Xvfb, driven by the keyboard alone as a DJ would: type the two paths, Return
# to scan, Ctrl+P, Ctrl+F and a search, Tab to the right table and Space to untick a track, Ctrl+S,
# Return on "Done", Ctrl+I, Return on the question and on the box of what it did; then the program
# is closed and started again, and Ctrl+Shift+I, Return undoes the swap (Return on its box too). It takes a screenshot after each step into build/keyboard-check/<size>/ and checks the
# collection's bytes after each step: unchanged, fixed after the swap, as before after the undo.
#   scripts/keyboard-check.sh [WIDTHxHEIGHT ...]   (default: 1920x1080 1366x768)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --keyboard
cmake --preset default >/dev/null && cmake --build --preset default --target quarnelle >/dev/null
program=$PWD/build/default/app/quarnelle
sizes=("$@")
((${#sizes[@]})) || sizes=(1920x1080 1366x768)
failed=0

for size in "${sizes[@]}"; do
  out=$PWD/build/keyboard-check/$size
  rm -rf "$out"
  mkdir -p "$out/home" "$out/Traktor"
  cp examples/collection.nml "$out/Traktor/"
  cp "examples/stems to remove.nml" "$out/"
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY=$display
  start() {
    HOME=$out/home QT_QPA_PLATFORM=xcb "$program" >>"$out/window.log" 2>&1 &
    window=$!
    sleep 3
  }
  start
  shot() { import -window root "$out/$1.png"; }
  key() { xdotool key --clearmodifiers "$@"; sleep 0.6; }
  # Xvfb has no window manager: give the window the keyboard focus, as one would.
  focus() { xdotool windowfocus "$(xdotool search --onlyvisible --name '^quarnelle' | head -1)"; sleep 0.3; }
  digest() { md5sum "$1" | cut -d' ' -f1; }
  expect() {
    if [[ "$(digest "$out/Traktor/collection.nml")" == "$2" ]]; then echo "  $1: the collection is as it should be"
    else echo "  $1: the collection is NOT as it should be"; failed=1; fi
  }
  original=$(digest "$out/Traktor/collection.nml")
  echo "== $size"
  focus
  shot 0-start
  xdotool type --delay 5 "$out/Traktor/collection.nml"
  key Tab Tab Tab
  xdotool type --delay 5 "$out/stems to remove.nml"
  key Return
  focus; key ctrl+p; sleep 1; shot 1-preview; expect preview "$original"
  # Search, then Tab to the right table and untick its second track (Copper Sky) with Space.
  focus; key ctrl+f; xdotool type --delay 5 "lena"; sleep 0.5; shot 1-search
  key ctrl+a BackSpace Tab Tab Down space; shot 1-unticked
  focus; key ctrl+s; sleep 1; shot 2-done-box; key Return; expect save "$original"
  if grep -q 'FLAGS="76"' "$out/Traktor/collection.fixed.nml"; then echo "  untick: the kept track keeps its stem flag"
  else echo "  untick: the kept track lost its stem flag"; failed=1; fi
  fixed=$(digest "$out/Traktor/collection.fixed.nml" 2>/dev/null || echo none)
  focus; key ctrl+i; sleep 1; shot 3-swap-question; key Return; sleep 1; shot 4-swapped; key Return
  expect "swap in" "$fixed"
  # A restart: the undo outlives the window.
  kill "$window"; wait "$window" 2>/dev/null || true
  start
  focus; shot 5-restarted
  focus; key ctrl+shift+i; sleep 1; shot 5-undo-question; key Return; sleep 1; shot 6-undone; key Return
  expect undo "$original"
  echo "  backups: $(ls "$out/Traktor/Backup/Collection" 2>/dev/null | tr '\n' ' ')"
  kill "$window" "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
done
exit $failed
