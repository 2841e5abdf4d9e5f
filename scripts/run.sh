#!/usr/bin/env bash
# Installs what is missing, builds quarnelle and starts it.
# Until the window lands, this runs the command-line companion on the example files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
cli=build/default/cli/quarnelle-cli
"$cli" playlists "examples/stems to remove.nml"
"$cli" preview examples/collection.nml "examples/stems to remove.nml"
