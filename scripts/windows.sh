#!/usr/bin/env bash
# Checks quarnelle on Windows from this Linux machine: cross-compiles the whole program, the
# window included, and its tests for 64-bit Windows with Debian's mingw-w64 (the posix-thread
# compilers), runs the tests under wine, headless, then makes what a Windows DJ downloads (a
# portable ZIP and an NSIS installer) and checks it under wine as a DJ would use it
# (scripts/windows-check.sh).
#
# expat, ICU, zimg and Qt come from Debian's source packages, GoogleTest from the sources that Debian's
# googletest package installs; all are built once with the same compilers into a cache folder
# that later runs reuse: $QUARNELLE_WINDOWS_CACHE, else ~/.cache/quarnelle-windows. The cache's
# prefix holds what the preset "windows" links: lib/ (expat, ICU, zimg, GoogleTest), include/ (with
# xxHash, used as headers only), and the CMake files of nlohmann/json and CLI11 copied from
# Debian's packages; qt/ holds Qt's Core, Gui, Widgets, Concurrent and Test as DLLs with the
# Windows platform plugin, built with the host's Qt tools (moc, rcc, uic) of the same version.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${QUARNELLE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarnelle-windows}
prefix=$cache/prefix
jobs=$(nproc 2>/dev/null || echo 2)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# The versions of the source packages; when the pool no longer serves one, its newest is taken.
expat_version=2.5.0-1+deb12u2
icu_version=72.1-3+deb12u1
qt_version=6.4.2+dfsg-10
zimg_version=3.0.4+ds1-1
qt=$cache/qt

scripts/install-deps.sh --windows
mkdir -p "$prefix" "$cache/src"

# ---- Debian's source packages, through a private apt configuration -------------------------
# The deb-src lines are made from the system's own apt sources; the system's configuration and
# state are left as they are.
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State=$apt_dir/state" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User=root)

write_source_list() {
  mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
  {
    # One-line sources: "deb [options] uri suite components".
    if [[ -f /etc/apt/sources.list ]]; then
      sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list
    fi
    # deb822 sources: one entry per URI and suite of every stanza whose types hold "deb".
    local files=(/etc/apt/sources.list.d/*.sources)
    if [[ -e "${files[0]}" ]]; then
      awk '
        function flush(   n, m, i, j, u, s) {
          if (types ~ /(^| )deb( |$)/) {
            n = split(uris, u, " "); m = split(suites, s, " ")
            for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
              printf "deb-src %s%s %s %s\n", (signed != "" ? "[signed-by=" signed "] " : ""), u[i], s[j], comps
          }
          types = uris = suites = comps = signed = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        {
          key = $1; sub(/:$/, "", key); val = $0; sub(/^[^:]*:[ \t]*/, "", val)
          if (key == "Types") types = val; else if (key == "URIs") uris = val
          else if (key == "Suites") suites = val; else if (key == "Components") comps = val
          else if (key == "Signed-By") signed = val
        }
        END { flush() }' "${files[@]}"
    fi
  } >"$apt_dir/sources.list"
}

# Unpacks the source package `name` at `version` into $cache/src and prints its folder. When the
# pool does not serve that version (an index may name versions its pool has dropped), the other
# versions the index names are tried, newest first.
source_package() {
  local name=$1 version=$2
  local found
  found=$(find "$cache/src" -maxdepth 1 -type d -name "$name-*" | head -n 1)
  if [[ -n "$found" ]]; then echo "$found"; return; fi
  if [[ ! -f "$apt_dir/sources.list" ]]; then
    write_source_list
    apt-get "${apt_opts[@]}" update -qq >&2
  fi
  local listed candidates
  listed=$(apt-cache "${apt_opts[@]}" showsrc "$name" | sed -n 's/^Version: //p' | sort -Vru)
  candidates=$(printf '%s\n%s\n' "$version" "$listed" | awk 'NF && !seen[$0]++')
  for candidate in $candidates; do
    if (cd "$cache/src" && apt-get "${apt_opts[@]}" source -qq "$name=$candidate" >/dev/null 2>&1); then
      [[ "$candidate" == "$version" ]] || echo "note: took $name $candidate, as the pool does not serve $version" >&2
      find "$cache/src" -maxdepth 1 -type d -name "$name-*" | head -n 1
      return
    fi
  done
  echo "no version of the source package $name could be fetched" >&2
  return 1
}

# ---- expat -----------------------------------------------------------------------------------
if [[ ! -f "$prefix/lib/libexpat.a" ]]; then
  echo "== expat for Windows"
  src=$(source_package expat "$expat_version")
  src=$src/expat
  # The CMake build of expat 2.5.0 writes these two as empty defines; the sources test their value.
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/; s/^#cmakedefine XML_NS$/#cmakedefine XML_NS 1/' \
    "$src/expat_config.h.cmake"
  cmake -S "$src" -B "$cache/build-expat" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF >/dev/null
  cmake --build "$cache/build-expat" >/dev/null
  cmake --install "$cache/build-expat" >/dev/null
fi

# ---- ICU: the common library and its data ---------------------------------------------------
# quarnelle uses ICU's case mapping and character properties, all in the common library. ICU's
# cross-build packs the Windows data with the tools of the building machine: Debian's
# icu-devtools, of the same version as the sources, stand in for a native build of ICU.
if [[ ! -f "$prefix/lib/libsicuuc.a" ]]; then
  src=$(source_package icu "$icu_version")
  src=$src/source
  tools=$cache/build-icu-tools
  if [[ ! -f "$tools/config/icucross.mk" ]]; then
    echo "== ICU's tools of this machine"
    devtools=$(dpkg-query -W -f='${Version}' icu-devtools)
    if [[ "${devtools%%-*}" != "${icu_version%%-*}" ]]; then
      echo "icu-devtools $devtools does not match the ICU sources $icu_version" >&2
      exit 1
    fi
    rm -rf "$tools" && mkdir -p "$tools/bin"
    (cd "$tools" && CC=gcc CXX=g++ "$src/configure" --disable-tests --disable-samples --disable-extras \
       --disable-icuio --disable-layoutex >/dev/null && make config/icucross.mk config/icucross.inc >/dev/null)
    for tool in icupkg pkgdata; do ln -sf "$(dpkg -L icu-devtools | grep -m 1 "/$tool\$")" "$tools/bin/$tool"; done
  fi
  echo "== ICU for Windows"
  build=$cache/build-icu-windows
  rm -rf "$build" && mkdir -p "$build/lib" "$build/bin" "$prefix/bin" "$prefix/lib"
  (cd "$build" &&
    "$src/configure" --host=x86_64-w64-mingw32 --with-cross-build="$tools" --prefix="$prefix" \
      --enable-static --disable-shared --disable-tests --disable-samples --disable-extras --disable-icuio \
      --disable-layoutex --disable-tools CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix \
      CPPFLAGS=-DU_STATIC_IMPLEMENTATION >/dev/null &&
    for dir in stubdata common data; do make -j"$jobs" -C "$dir" >/dev/null 2>&1 || exit 1; done &&
    for dir in common data; do make -C "$dir" install >/dev/null 2>&1 || exit 1; done)
  # The static libraries are "libsicuuc.a" and, under bin/, "sicudt.a"; CMake's FindICU looks
  # for the plain names in lib/.
  ln -sf libsicuuc.a "$prefix/lib/libicuuc.a"
  ln -sf ../bin/sicudt.a "$prefix/lib/libicudt.a"
fi

# ---- zimg, which scales the logo ---------------------------------------------------------------
# Debian's source leaves out the generated build files: autoreconf makes them.
if [[ ! -f "$prefix/lib/libzimg.a" ]]; then
  echo "== zimg for Windows"
  src=$(source_package zimg "$zimg_version")
  (cd "$src" && autoreconf -fi >/dev/null 2>&1)
  build=$cache/build-zimg
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" &&
    "$src/configure" --host=x86_64-w64-mingw32 --prefix="$prefix" --enable-static --disable-shared \
      CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix >/dev/null &&
    make -j"$jobs" >/dev/null 2>&1 && make install >/dev/null)
fi

# ---- GoogleTest, and the header-only libraries as Debian installs them -----------------------
if [[ ! -f "$prefix/lib/libgtest.a" ]]; then
  echo "== GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$cache/build-gtest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON >/dev/null
  cmake --build "$cache/build-gtest" >/dev/null
  cmake --install "$cache/build-gtest" >/dev/null
fi
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann /usr/include/CLI /usr/include/xxhash.h "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"

# ---- Qt for Windows ------------------------------------------------------------------------------
# Debian has no Qt for mingw, but qt6-base's source configures for Windows with the host's Qt
# tools. Only what the window, its tests and the Windows platform plugin use is built: no network,
# SQL, D-Bus, printing, XML module, Vulkan, no image formats but PNG, and none of the widgets and
# dialogs the window never shows (graphics view, dock widgets, colour and font dialogs, …; what
# Qt's own file dialog, message box, styles and compatibility code need stays). Debian's source
# drops Qt's bundled wintab.h, so tablet events are off; the Windows platform plugin needs OpenGL
# (loaded at run time) in 6.4.2; its DirectWrite font database does not link with mingw there, so
# fonts come through GDI. A Qt built with other options is built again.
qt_options=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_sessionmanager=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_opengl_dynamic=ON -DFEATURE_testlib=ON -DFEATURE_concurrent=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_glib=OFF
  -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF -DFEATURE_movie=OFF
  -DFEATURE_pdf=OFF -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF -DFEATURE_undoview=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF
  -DFEATURE_undogroup=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_columnview=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_whatsthis=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_tablewidget=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_statusbar=OFF
  -DFEATURE_listwidget=OFF
)
qt_stamp=$qt/quarnelle-qt-options.txt
if [[ ! -f "$qt/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" || "$(cat "$qt_stamp" 2>/dev/null)" != "${qt_options[*]}" ]]; then
  src=$(source_package qt6-base "$qt_version")
  echo "== Qt for Windows (the first run builds it: about 25 minutes on two cores)"
  host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m 1 '/cmake/Qt6/Qt6Config.cmake$')")")
  rm -rf "$cache/build-qt" "$qt"
  cmake -S "$src" -B "$cache/build-qt" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}" \
    >"$cache/qt-configure.log" 2>&1 || { tail -n 40 "$cache/qt-configure.log"; exit 1; }
  cmake --build "$cache/build-qt" >"$cache/qt-build.log" 2>&1 || { grep -m 5 -B 5 'error' "$cache/qt-build.log"; exit 1; }
  cmake --install "$cache/build-qt" >/dev/null
  # The licence texts Qt ships under.
  mkdir -p "$qt/licences"
  cp "$src"/LICENSES/LGPL-3.0-only.txt "$src"/LICENSES/GPL-2.0-only.txt "$src"/LICENSES/GPL-3.0-only.txt "$qt/licences/"
  echo "${qt_options[*]}" >"$qt_stamp"
fi

# ---- wine, headless ----------------------------------------------------------------------------
# wine's server would inherit ctest's output pipe and keep every test waiting: it is started first,
# on its own, and stopped at the end. Two checks at once (two work trees) each take a prefix of
# their own, QUARNELLE_WINE_PREFIX, so that neither stops the other's server.
export WINEPREFIX=${QUARNELLE_WINE_PREFIX:-$cache/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY
mkdir -p "$WINEPREFIX"
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

# ---- the project ------------------------------------------------------------------------------
echo "== quarnelle for Windows"
export QUARNELLE_WINDOWS_PREFIX=$prefix QUARNELLE_WINDOWS_QT=$qt
cmake --preset windows --fresh >/dev/null
cmake --build --preset windows
# The programs that load Qt have its DLLs and plugins copied beside them; the window's tests run
# offscreen.
ctest --preset windows -j "$jobs"

# ---- what a Windows DJ downloads, checked under wine ----------------------------------------------
scripts/windows-package.sh
scripts/windows-check.sh
