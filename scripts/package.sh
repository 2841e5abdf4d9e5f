#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg, starts the installed window under Xvfb and
# checks that it shows the logo, runs the installed companion on the examples, and removes the
# package again, whatever happened.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)

cmake --preset package >/dev/null
cmake --build --preset package
rm -f build/package/quarnelle_*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/quarnelle_*.deb)
echo "== $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Depends\):/  \1:/p'

if dpkg-query -W quarnelle >/dev/null 2>&1; then
  echo "a quarnelle package is installed already; this check would replace it" >&2
  exit 1
fi
work=$(mktemp -d)
cleanup() {
  "${sudo_cmd[@]}" dpkg -r quarnelle >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
"${sudo_cmd[@]}" dpkg -i "$deb" >/dev/null

# Everything in its place.
for f in /usr/bin/quarnelle /usr/bin/quarnelle-cli /usr/share/quarnelle/QVR.png \
         /usr/share/applications/quarnelle.desktop /usr/share/icons/hicolor/256x256/apps/quarnelle.png; do
  dpkg -L quarnelle | grep -qx "$f" || { echo "not installed: $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/quarnelle.desktop

# The installed companion on the examples.
cp examples/collection.nml "examples/stems to remove.nml" "$work/"
(cd "$work" && quarnelle-cli fix collection.nml "stems to remove.nml" --json) >"$work/fix.json"
grep -q '"matched_entries":3' "$work/fix.json" && grep -q '"verified_entries":6' "$work/fix.json" ||
  { cat "$work/fix.json"; echo "the installed companion did not fix the examples" >&2; exit 1; }
test -s "$work/collection.fixed.nml"

# The installed window, started as a user would, with the logo from /usr/share/quarnelle: the
# logo's red stroke is the only red in an idle window (the orange of the buttons lies farther
# from it than the 10 % counted as red).
HOME=$work xvfb-run -a -s "-screen 0 1600x900x24" sh -c '
  quarnelle & pid=$!
  sleep 4
  import -window root "$0/window.png"
  kill $pid' "$work"
red=$(convert "$work/window.png" -fuzz 10% -fill black +opaque "#b22222" -fill white -opaque "#b22222" \
        -format "%[fx:round(mean*w*h)]" info:)
cp "$work/window.png" build/package/installed-window.png
echo "installed window: build/package/installed-window.png, $red pixels of the logo's red"
if ((red < 100)); then
  echo "the installed window shows no logo" >&2
  exit 1
fi
echo "package: installed, checked and removed"
