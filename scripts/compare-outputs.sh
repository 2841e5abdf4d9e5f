#!/usr/bin/env bash
# Runs two builds of the companion side by side on the same inputs and says where they differ:
# every real Traktor file in ../shared/real-nml/ (or ../../shared/real-nml/, or $QUARNELLE_REAL_NML) and a generated
# 20,000-entry pair, each as collection against each as playlist file, with preview, fix and
# fix --keep-format; stdout, stderr, exit code and the written file. What a change of the code
# must leave as it was.
#   scripts/compare-outputs.sh OLD_CLI NEW_CLI [WORK_FOLDER]
set -uo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
work=${3:-$(mktemp -d)}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$work/inputs"
files=()
# The real files sit beside the checkout, or beside the folder of work trees it is one of.
real=${QUARNELLE_REAL_NML:-}
if [[ -z "$real" ]]; then
  for candidate in "$root/../shared/real-nml" "$root/../../shared/real-nml"; do
    [[ -d "$candidate" ]] && real=$candidate && break
  done
fi
if [[ -n "$real" && -d "$real" ]]; then
  for f in "$real"/*.nml; do files+=("$f"); done
else
  echo "no real Traktor files found (set QUARNELLE_REAL_NML): the generated pair alone is compared" >&2
fi
bench=$root/build/default/bench/quarnelle-bench
if [[ -x "$bench" ]]; then
  "$bench" --generate "$work/inputs" 20000 400 20261214 >/dev/null && files+=("$work/inputs/"*.nml)
else
  echo "no $bench (build the default preset): the generated pair is left out" >&2
fi
runs=0
differences=0
run_one() {  # cli, folder, command, playlist, options...
  local cli=$1 folder=$2 command=$3 playlist=$4
  shift 4
  rm -rf "$folder" && mkdir -p "$folder"
  cp "$collection" "$folder/collection.nml"
  (cd "$folder" && "$cli" "$command" "$folder/collection.nml" "$playlist" "$@" >stdout 2>stderr; echo $? >status)
  sed -i "s|$folder|FOLDER|g" "$folder/stdout" "$folder/stderr"
}
for collection in "${files[@]}"; do
  for playlist in "${files[@]}"; do
    for command in preview fix fix+keep; do
      options=()
      [[ $command == fix+keep ]] && options=(--keep-format)
      run_one "$old" "$work/old" "${command%+keep}" "$playlist" "${options[@]}"
      run_one "$new" "$work/new" "${command%+keep}" "$playlist" "${options[@]}"
      runs=$((runs + 1))
      if ! diff -r "$work/old" "$work/new" >/dev/null; then
        differences=$((differences + 1))
        echo "== differs: $command $(basename "$collection") $(basename "$playlist")"
        diff -r "$work/old" "$work/new" | head -n 20
      fi
    done
  done
done
echo "$runs runs, $differences with a difference"
