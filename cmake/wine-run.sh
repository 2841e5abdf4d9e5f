#!/usr/bin/env bash
# How CTest runs a Windows program of the build (CMAKE_CROSSCOMPILING_EMULATOR of
# mingw-w64-x86_64.cmake): under wine, started again when wine could not start it. Now and then
# a new wine process finds the address of its shared user data already taken in the layout the
# kernel gave it, says "failed to map the shared user data" and ends before the program's first
# instruction (about one start in ten thousand on a loaded machine). Nothing of the program ran,
# so the next start is the same run; any other ending is the program's own and is kept.
set -uo pipefail
# wine's errors of its memory layout are shown whatever else WINEDEBUG silences: they are what
# tells a start that failed.
export WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}err+virtual"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=1
for attempt in 1 2 3; do
  wine "$@" 2>"$errors"
  status=$?
  if [[ $status -ne 0 ]] && grep -q "failed to map the shared user data" "$errors"; then
    echo "wine-run.sh: wine could not start $1 (try $attempt of 3): $(grep -m 1 'shared user data' "$errors")" >&2
    continue
  fi
  break
done
cat "$errors" >&2
exit "$status"
