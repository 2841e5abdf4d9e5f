#!/usr/bin/env bash
# The Windows download checked as a DJ would use it, under wine on a virtual 1366×768 screen
# (Xvfb), in a wine prefix of its own made afresh: the installer runs silently; the installed
# companion previews the examples; the installed window opens with its logo drawn, at its first
# start finds the newest Traktor's collection (a made-up laptop's, 30 stem tracks in a playlist
# "stems") and shows at least ten whole rows in each table after Ctrl+L and Ctrl+P; the keyboard
# flow of scripts/keyboard-check.sh runs on it with Windows paths (C:\…): preview, save, swap in
# refused while a stand-in "Traktor.exe" runs, "Try again" once it is gone goes on to the swap, a
# restart, undo (Return on the box that ends each); the uninstaller leaves nothing. Then the
# installer as a DJ clicks through it: its welcome, the licences, the folder, and the last page,
# whose "Run quarnelle" box starts the window; the list of installed programs shows its size.
# Screenshots go to build/windows-check/.
# Run after scripts/windows-package.sh (scripts/windows.sh runs both).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh --windows --keyboard
version=$(sed -n 's/^project(quarnelle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup=$root/build/quarnelle-$version-setup.exe
out=$root/build/windows-check
rm -rf "$out"
mkdir -p "$out"
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
failed=0
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1
fail() { echo "  FAILED: $*"; failed=1; }
shot() { import -window root "$out/$1.png"; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.8; }
focus() { xdotool windowfocus "$(xdotool search --onlyvisible --name "$1" | head -1)" 2>/dev/null; sleep 0.4; }
digest() { md5sum "$1" | cut -d' ' -f1; }

echo "== a fresh wine prefix"
wineboot -i >/dev/null 2>&1 </dev/null
drive_c=$WINEPREFIX/drive_c
user_dir=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
install_dir="$user_dir/AppData/Local/Programs/quarnelle"

echo "== the installer, silent"
wine "$setup" /S </dev/null >/dev/null 2>&1
for f in quarnelle.exe quarnelle-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll uninstall.exe \
         licences/Qt-LGPL-3.0.txt; do
  [[ -f "$install_dir/$f" ]] || fail "not installed: $f"
done
find "$user_dir" -name 'quarnelle.lnk' | grep -q . || fail "no Start-menu entry"
# The size in the list of installed programs, in KB: what the folder holds.
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\quarnelle'
size_kb=$(wine reg query "$uninstall_key" /v EstimatedSize 2>/dev/null | tr -d '\r' |
  awk '$1 == "EstimatedSize" { print $3 }' || true)
folder_kb=$(du -sk "$install_dir" | cut -f1)
echo "  EstimatedSize ${size_kb:-none} (${size_kb:+$((size_kb))} KB), the folder $folder_kb KB"
if [[ -z "$size_kb" ]] || ((size_kb * 10 < folder_kb * 9 || size_kb * 10 > folder_kb * 11)); then
  fail "the size in the list of installed programs is not the folder's"
fi

echo "== the installed companion on the examples, with Windows paths"
# In the prefix's own drive: wine links the profile's Music and Documents to the home folder of
# this machine, where the check would leave its files.
work=$drive_c/quarnelle-check
mkdir -p "$work/Traktor"
cp examples/collection.nml "$work/Traktor/"
cp "examples/stems to remove.nml" "$work/"
collection='C:\quarnelle-check\Traktor\collection.nml'
playlist='C:\quarnelle-check\stems to remove.nml'
wine "$install_dir/quarnelle-cli.exe" preview "$collection" "$playlist" </dev/null >"$out/preview.txt" 2>&1 || true
grep -q "preview ✓  in playlist: 4 • need removal: 3" "$out/preview.txt" || { cat "$out/preview.txt"; fail "the companion's preview"; }

echo "== the installed window at its first start, its logo drawn, ten rows a table"
# A DJ's Documents folder of the prefix's own (wine links it to this machine's home), with the
# collection of a made-up laptop as the newest Traktor's.
documents="$user_dir/Documents"
rm -rf "$documents" && mkdir -p "$documents/Native Instruments/Traktor 3.6.2"
wine "$root/build/windows/tools/screenshots/quarnelle-screenshots.exe" demo \
  "$(winepath -w "$documents/Native Instruments/Traktor 3.6.2")" </dev/null >/dev/null 2>&1
[[ -f "$documents/Native Instruments/Traktor 3.6.2/collection.nml" ]] || fail "no demo collection"
start_window() {
  (cd "$install_dir" && wine quarnelle.exe </dev/null >>"$out/window.log" 2>&1) &
  for _ in $(seq 1 60); do
    xdotool search --onlyvisible --name '^quarnelle' >/dev/null 2>&1 && break
    sleep 0.5
  done
  sleep 2
}
stop_window() {
  xdotool search --onlyvisible --name '^quarnelle' windowclose 2>/dev/null || true
  sleep 2
  wine taskkill /f /im quarnelle.exe >/dev/null 2>&1 || true
  sleep 1
}
start_window
shot 0-window
red=$(convert "$out/0-window.png" -fuzz 10% -fill black +opaque "#b22222" -fill white -opaque "#b22222" \
        -format "%[fx:round(mean*w*h)]" info:)
echo "  $red pixels of the logo's red"
((red >= 100)) || fail "the installed window shows no logo"
focus '^quarnelle'; key ctrl+l; sleep 3; key ctrl+p; sleep 4; shot laptop-1366x768
# The left table in the margin before its titles (its width follows the names of the right one),
# the right table beside its scroll bar.
for x in 16 1330; do
  rows=$(scripts/count-rows.sh "$out/laptop-1366x768.png" "$x")
  echo "  $rows whole rows in the table at x = $x"
  ((rows >= 10)) || fail "fewer than ten whole rows at 1366 x 768 (x = $x)"
done

echo "== the keyboard flow with Windows paths"
# After Ctrl+L the keys went to the playlist list: the flow starts, as a DJ's day does, with the
# window opened afresh, the main collection's field taking the keys.
stop_window
start_window
original=$(digest "$work/Traktor/collection.nml")
expect() {
  if [[ "$(digest "$work/Traktor/collection.nml")" == "$2" ]]; then echo "  $1: the collection is as it should be"
  else fail "$1: the collection is not as it should be"; fi
}
focus '^quarnelle'
key ctrl+a
xdotool type --delay 20 "$collection"
key Tab Tab Tab
xdotool type --delay 20 "$playlist"
key Return
sleep 2
focus '^quarnelle'; key ctrl+p; sleep 3; shot 1-preview; expect preview "$original"
focus '^quarnelle'; key ctrl+s; sleep 4; shot 2-done-box; key Return; expect save "$original"
fixed=$(digest "$work/Traktor/collection.fixed.nml" 2>/dev/null || echo none)
[[ "$fixed" != none ]] || fail "save: no fixed file beside the typed collection"
# A stand-in Traktor: the swap is refused while it runs.
printf '#include <windows.h>\nint main(void) { Sleep(120000); return 0; }\n' |
  x86_64-w64-mingw32-gcc-posix -x c - -o "$drive_c/Traktor.exe"
wine 'C:\Traktor.exe' </dev/null >/dev/null 2>&1 &
traktor=$!
sleep 3
focus '^quarnelle'; key ctrl+i; sleep 4; shot 3-traktor-running; expect "swap while Traktor runs" "$original"
wine taskkill /f /im Traktor.exe >/dev/null 2>&1 || kill "$traktor" 2>/dev/null || true
sleep 2
# Return is "Try again" on the box that waits for Traktor; the swap's question follows.
focus '^Traktor is running'; key Return; sleep 4; shot 4-swap-question; key Return; sleep 4; shot 5-swapped; key Return
expect "swap in" "$fixed"
# A restart: the undo outlives the window.
stop_window
start_window
focus '^quarnelle'; shot 6-restarted
key ctrl+shift+i; sleep 2; shot 7-undo-question; key Return; sleep 4; shot 8-undone; key Return
expect undo "$original"
echo "  backups: $(ls "$work/Traktor/Backup/Collection" 2>/dev/null | tr '\n' ' ')"
stop_window

echo "== the uninstaller, silent"
wine "$install_dir/uninstall.exe" /S </dev/null >/dev/null 2>&1
sleep 3
[[ ! -e "$install_dir" ]] || { find "$install_dir"; fail "the uninstaller left files"; }
! find "$user_dir" -name 'quarnelle.lnk' | grep -q . || fail "the Start-menu entry stayed"
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\quarnelle' >/dev/null 2>&1; then
  fail "the uninstall entry stayed"
fi

echo "== the installer as a DJ clicks through it"
wine "$setup" </dev/null >/dev/null 2>&1 &
setup_pid=$!
for _ in $(seq 1 60); do
  xdotool search --onlyvisible --name 'quarnelle .* Setup' >/dev/null 2>&1 && break
  sleep 0.5
done
sleep 2
focus 'quarnelle .* Setup'; shot installer-1-welcome; key Return; sleep 1
shot installer-2-licences; key Return; sleep 1
shot installer-3-folder; key Return
for _ in $(seq 1 60); do
  [[ -f "$install_dir/uninstall.exe" ]] && break
  sleep 0.5
done
sleep 4
focus 'quarnelle .* Setup'; shot installer-4-last-page
# Finish, with "Run quarnelle" ticked: the installer goes and the window comes.
key Return
for _ in $(seq 1 20); do
  kill -0 "$setup_pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$setup_pid" 2>/dev/null && fail "the installer did not finish"
ran=0
for _ in $(seq 1 60); do
  if xdotool search --onlyvisible --name '^quarnelle' >/dev/null 2>&1; then ran=1; break; fi
  sleep 0.5
done
sleep 2
shot installer-5-run
((ran)) || fail "\"Run quarnelle\" on the installer's last page started no window"
stop_window
wine "$install_dir/uninstall.exe" /S </dev/null >/dev/null 2>&1
sleep 3
[[ ! -e "$install_dir" ]] || fail "the uninstaller left files after the installer's pages"

if ((failed)); then
  echo "Windows check: FAILED (screenshots in build/windows-check/)"
  exit 1
fi
echo "Windows check: installed, used and uninstalled under wine (screenshots in build/windows-check/)"
