#!/usr/bin/env bash
# Installs whatever the build and the tests need and is not there yet.
# Quick when everything is installed: it only asks the package manager what is missing.
#   --windows  also what the Windows cross-build and its tests under wine need (Debian only)
#   --package  also what the Debian package needs to be built (Debian only)
#   --keyboard also what scripts/keyboard-check.sh needs (Debian only)
set -euo pipefail

debian_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk libexpat1-dev libicu-dev libxxhash-dev nlohmann-json3-dev libcli11-dev libpugixml-dev
  libgtest-dev libgmock-dev
  clang libclang-rt-dev clang-format clang-tidy
  xvfb xauth libzimg-dev
)
brew_packages=(cmake ninja pkg-config qt expat icu4c xxhash nlohmann-json cli11 pugixml googletest zimg)
for option in "$@"; do
  case "$option" in
    --windows) debian_packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
                                 wine64 wine googletest dpkg-dev icu-devtools nsis zip autoconf automake libtool) ;;
    --package) debian_packages+=(dpkg-dev file desktop-file-utils imagemagick xvfb xauth) ;;
    --keyboard) debian_packages+=(xdotool imagemagick xvfb) ;;
    *) echo "unknown option: $option" >&2; exit 2 ;;
  esac
done

if [[ "$(uname -s)" == "Darwin" ]]; then
  command -v brew >/dev/null || { echo "Homebrew is needed: https://brew.sh" >&2; exit 1; }
  missing=()
  for p in "${brew_packages[@]}"; do brew list --formula "$p" >/dev/null 2>&1 || missing+=("$p"); done
  if ((${#missing[@]})); then brew install "${missing[@]}"; fi
  exit 0
fi

if ! command -v dpkg-query >/dev/null; then
  echo "Unsupported system: install ${debian_packages[*]} by hand" >&2
  exit 1
fi

missing=()
for p in "${debian_packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
