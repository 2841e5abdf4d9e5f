#!/usr/bin/env bash
# Installs what is missing, builds quarnelle and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/quarnelle
