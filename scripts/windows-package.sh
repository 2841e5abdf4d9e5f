#!/usr/bin/env bash
# What a Windows DJ downloads, made from the cross-build of scripts/windows.sh (build/windows):
#   build/quarnelle-<version>-windows.zip  a portable folder: the window and the companion, the
#                                         Qt and mingw DLLs they load, Qt's Windows platform and
#                                         style plugins, Qt's own translations, and the licence
#                                         texts of all it ships
#   build/quarnelle-<version>-setup.exe    an NSIS installer of the same folder: for the current
#                                         user, no admin rights, a Start-menu entry, an uninstaller
#                                         that removes what it installed, /S for a silent install
# expat and ICU are linked into the programs; the font is inside them as a Qt resource.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${QUARNELLE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarnelle-windows}
qt=$cache/qt
version=$(sed -n 's/^project(quarnelle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build=$root/build/windows
out=$root/build/windows-package
stage=$out/quarnelle
objdump=x86_64-w64-mingw32-objdump
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
search=("$qt/bin" "$gcc_dlls" /usr/x86_64-w64-mingw32/lib)

rm -rf "$out" "$root/build/quarnelle-$version-windows.zip" "$root/build/quarnelle-$version-setup.exe"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licences"
cp "$build/app/quarnelle.exe" "$build/cli/quarnelle-cli.exe" resources/QVR.png "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
if [[ -f "$qt/plugins/styles/qwindowsvistastyle.dll" ]]; then cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"; fi

# Qt's own texts (the standard buttons, the file dialog) in the window's languages, which the window
# loads from translations\ beside it; its own catalogues are built into it. The cache's Qt is built
# without Qt's translations: Debian's qt6-translations-l10n has them, for the same Qt version.
mkdir -p "$stage/translations"
for language in $(sed -n 's/^set(languages \(.*\))$/\1/p' app/CMakeLists.txt); do
  for dir in "$qt/translations" /usr/share/qt6/translations; do
    if [[ -f "$dir/qtbase_$language.qm" ]]; then cp "$dir/qtbase_$language.qm" "$stage/translations/"; break; fi
  done
done

# Every DLL the programs and plugins load that is not Windows' own, found by their imports.
copy_imports() {
  local file=$1 name found dir
  for name in $("$objdump" -p "$file" | sed -n 's/^\tDLL Name: //p'); do
    [[ -f "$stage/$name" ]] && continue
    found=""
    for dir in "${search[@]}"; do
      if [[ -f "$dir/$name" ]]; then found=$dir/$name; break; fi
    done
    [[ -n "$found" ]] || continue  # a system DLL
    cp "$found" "$stage/$name"
    copy_imports "$stage/$name"
  done
}
for file in "$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll; do copy_imports "$file"; done
# Symbols only make the download larger.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The licence texts of what it ships.
cp resources/fonts/OFL.txt "$stage/licences/Didact-Gothic-font-OFL.txt"
cp "$qt/licences/LGPL-3.0-only.txt" "$stage/licences/Qt-LGPL-3.0.txt"
cp "$qt/licences/GPL-3.0-only.txt" "$stage/licences/Qt-GPL-3.0.txt" 2>/dev/null || true
cp "$(find "$cache/src" -maxdepth 3 -path '*expat*/COPYING' | head -n 1)" "$stage/licences/expat-MIT.txt"
cp "$(find "$cache/src" -maxdepth 2 -path '*icu*/LICENSE' | head -n 1)" "$stage/licences/ICU-LICENSE.txt"
cp "$(find "$cache/src" -maxdepth 2 -path '*zimg*/COPYING' | head -n 1)" "$stage/licences/zimg-WTFPL.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime-and-mingw-w64.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64.txt" 2>/dev/null || true
# Built in as headers: the companion's option parser and JSON, and the digests' hash.
cp /usr/share/doc/libcli11-dev/copyright "$stage/licences/CLI11-BSD-3-Clause.txt"
cp /usr/share/doc/nlohmann-json3-dev/copyright "$stage/licences/nlohmann-json-MIT.txt"
cp /usr/share/doc/libxxhash-dev/copyright "$stage/licences/xxHash-BSD-2-Clause.txt"
cat >"$stage/README.txt" <<EOF
quarnelle $version for Windows

quarnelle.exe      the window: preview the stem markers of a playlist's tracks, write a cleaned
                   copy of collection.nml beside it, swap it in with Traktor closed, undo
quarnelle-cli.exe  the command-line companion: quarnelle-cli --help

The Qt libraries (Qt6*.dll, platforms\\, styles\\) are used under the LGPL 3.0
(licences\\Qt-LGPL-3.0.txt); the mingw-w64 runtime DLLs (libstdc++, libgcc, winpthread) under the
GCC runtime library exception and their own licences; expat and ICU are built into the programs;
the font "Didact Gothic" under the SIL Open Font License; CLI11, nlohmann/json and xxHash are built
in as headers. The texts are in licences\\.
EOF

# The installer's licence page: what it ships, then each licence text, Qt's LGPL first (UTF-8 with
# its byte order mark, which the page needs to read it as UTF-8).
licence_page=$out/licences-page.txt
{
  printf '\xef\xbb\xbf'
  # The README's paragraph on one line: the page wraps it at its own width.
  sed -n '/^The Qt libraries/,$p' "$stage/README.txt" | tr '\n' ' '
  for f in "$stage/licences/Qt-LGPL-3.0.txt" $(ls "$stage"/licences/*.txt | grep -v -e Qt-LGPL -e Qt-GPL); do
    printf '\n\n==== %s ====\n\n' "$(basename "$f" .txt)"
    cat "$f"
  done
} >"$licence_page"

# The portable folder as a ZIP.
(cd "$out" && zip -qr "$root/build/quarnelle-$version-windows.zip" quarnelle)

# The installer: the folder's files, and the same list for the uninstaller, deepest first.
{
  while IFS= read -r dir; do
    rel=${dir#"$stage"}
    echo "SetOutPath \"\$INSTDIR${rel//\//\\}\""
    find "$dir" -maxdepth 1 -type f | sort | while IFS= read -r f; do echo "File \"$f\""; done
  done < <(find "$stage" -type d | sort)
} >"$out/install-files.nsh"
{
  find "$stage" -type f | sort | while IFS= read -r f; do rel=${f#"$stage"}; echo "Delete \"\$INSTDIR${rel//\//\\}\""; done
  find "$stage" -mindepth 1 -type d | sort -r | while IFS= read -r d; do rel=${d#"$stage"}; echo "RMDir \"\$INSTDIR${rel//\//\\}\""; done
} >"$out/uninstall-files.nsh"
IFS=. read -r major minor patch <<<"$version.0.0"
makensis -V2 -DVERSION="$version" -DVERSION4="$major.$minor.${patch:-0}.0" -DPACKAGE="$out" -DLICENCES="$licence_page" \
  -DICON="$root/resources/icons/quarnelle.ico" -DOUTFILE="$root/build/quarnelle-$version-setup.exe" \
  resources/windows/installer.nsi
echo "== build/quarnelle-$version-windows.zip ($(du -h "$root/build/quarnelle-$version-windows.zip" | cut -f1)), build/quarnelle-$version-setup.exe ($(du -h "$root/build/quarnelle-$version-setup.exe" | cut -f1))"
