#!/usr/bin/env bash
# Line and branch coverage of the program's own code (clang's source-based coverage): builds the
# preset "coverage", runs every test and each fuzz target once over its corpus, and prints the
# lines and branches covered per folder, then the branches of the readers and the swap that
# nothing reached. The whole report, file by file: build/coverage/report.txt; line by line:
#   llvm-cov show $(cat build/coverage/objects) -instr-profile=build/coverage/all.profdata <file>
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/coverage
profiles=$build/profiles
cov=$(command -v llvm-cov-14 || command -v llvm-cov)
profdata=$(command -v llvm-profdata-14 || command -v llvm-profdata)

cmake --preset coverage >/dev/null
cmake --build --preset coverage
rm -rf "$profiles" && mkdir -p "$profiles"
export LLVM_PROFILE_FILE=$PWD/$profiles/%p-%m.profraw
ctest --preset coverage -j "$(nproc 2>/dev/null || echo 2)" >"$build/ctest.log" 2>&1 || {
  tail -n 30 "$build/ctest.log"
  echo "a test failed: the coverage below is of a suite that did not pass" >&2
}
for target in xml reader paths flags settings; do
  "$build/tests/fuzz/fuzz_$target" "tests/fuzz/corpus/$target" >/dev/null
done
"$profdata" merge -sparse "$profiles"/*.profraw -o "$build/all.profdata"

# Every program and test program built: the first one named plainly, the others after -object.
objects=()
while IFS= read -r f; do
  [[ "$(head -c 4 "$f")" == $'\x7fELF' ]] || continue
  ((${#objects[@]})) && objects+=(-object)
  objects+=("$f")
done < <(find "$build" -type f -perm -u+x -not -path '*/CMakeFiles/*' -not -name '*.so*' | sort)
echo "${objects[*]}" >"$build/objects"
ignore='(^/usr/|/tests/|/bench/|/tools/|/build/)'
"$cov" report -instr-profile="$build/all.profdata" -ignore-filename-regex="$ignore" \
  "${objects[@]}" >"$build/report.txt"

# Per folder of the source tree: lines and branches, covered of all.
echo
{
  printf '| %-11s | %15s | %7s | %17s | %7s |\n' folder "lines covered" "" "branches covered" ""
  echo '|-------------|----------------:|--------:|------------------:|--------:|'
  awk -v root="$PWD/" '
    function pct(all, missed) { return all ? sprintf("%5.1f %%", 100 * (all - missed) / all) : "   -   " }
    function row(name, l, lm, b, bm) {
      return sprintf("| %-11s | %6d / %6d | %s | %7d / %7d | %s |", name, l - lm, l, pct(l, lm), b - bm, b, pct(b, bm))
    }
    $1 ~ /\.(cpp|h)$/ && NF >= 13 {
      file = $1; sub(root, "", file); folder = file; sub(/\/.*/, "", folder)
      lines[folder] += $8; lmiss[folder] += $9; branches[folder] += $11; bmiss[folder] += $12
      tl += $8; tlm += $9; tb += $11; tbm += $12
    }
    END {
      for (f in lines) print row(f, lines[f], lmiss[f], branches[f], bmiss[f]) | "sort"
      close("sort")
      print row("all", tl, tlm, tb, tbm)
    }' "$build/report.txt"
}

# The branches no test and no fuzz input reached in the readers and the swap, line by line.
echo
for source in xml/plain_reader.cpp xml/parts.cpp commands/swap.cpp; do
  echo "== branches not taken: $source"
  "$cov" show -instr-profile="$build/all.profdata" -show-branches=count -show-line-counts=false \
    "${objects[@]}" "$source" 2>/dev/null | awk '
      /^ *[0-9]+\|/ { line = $0 }
      /Branch \(/ && /: 0[],]|\[True: 0|False: 0\]/ { print "  " line; print "    " $0 }' | head -n 200
done
