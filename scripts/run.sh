#!/usr/bin/env bash
# Installs what is missing, builds quarnelle and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [[ "$(uname -s)" == "Darwin" ]]; then
  cmake --preset macos >/dev/null
  cmake --build --preset macos
  exec build/macos/app/quarnelle.app/Contents/MacOS/quarnelle
fi
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/quarnelle
