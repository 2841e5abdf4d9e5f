#!/usr/bin/env bash
# Runs clang-tidy-14 with the tree's .clang-tidy over every source file of the ci build (its
# compile_commands.json), four files at a time, and prints each finding once (a header's findings
# come from every file that includes it) with the count per check. Exit status 1 when anything is
# found. An argument narrows the files: a regular expression on their paths (run-clang-tidy's).
#   scripts/tidy.sh                 # the whole tree
#   scripts/tidy.sh 'tests/.*'      # the tests only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/ci
jobs=${QUARNELLE_TIDY_JOBS:-4}
files=${1:-"^$root/(app|bench|cli|collection|commands|output|platform|settings|tests|tools|ui|xml)/"}

# The generated sources (Qt's moc) must be there before clang-tidy reads what includes them.
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs" >/dev/null

# The ci build compiles with g++ and -Werror: clang's front end leaves g++'s own warning options
# aside, and a warning of clang's own is a finding like the others, not an end of the file's check.
log=$build/tidy.log
run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-error \
  "$files" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$log" || true
if grep -qE '^Error while processing|clang-diagnostic-error' "$log"; then
  grep -E -m 10 -B 2 '^Error while processing|clang-diagnostic-error' "$log"
  echo "clang-tidy could not read every file (all of it in $log)"
  exit 2
fi
findings=$build/tidy-findings.txt
grep -E "^$root/[^:]+:[0-9]+:[0-9]+: (warning|error): " "$log" | sed "s|^$root/||" | sort -u >"$findings" || true
count=$(wc -l <"$findings")
if [ "$count" -eq 0 ]; then
  echo "clang-tidy: no findings"
  exit 0
fi
cat "$findings"
echo
echo "clang-tidy: $count findings ($findings), per check:"
sed -E 's/.*\[([^]]+)\]$/\1/' "$findings" | sort | uniq -c | sort -rn
exit 1
