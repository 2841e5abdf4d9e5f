#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is as .clang-format writes it and that every
# text the window shows is in its catalogue, each language translated whole, then builds
# and runs every test: the whole suite in the normal build
# (g++, warnings as errors; clang-tidy over it where there are four cores or more) and again under AddressSanitizer and UndefinedBehaviorSanitizer
# (clang), then each fuzz target for a short run over its seed corpus. On Linux it then runs the
# window's whole flow from the keyboard on Xvfb, and checks
# Windows (scripts/windows.sh: cross-compiled, the tests under wine) and the Debian package
# (scripts/package.sh: built, installed, started and removed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
linux=false
[[ "$(uname -s)" == "Linux" ]] && linux=true

echo "== format"
scripts/format-check.sh

echo "== the window's catalogue: every text in it, each language whole"
# A language with an unfinished entry fails here: CONTRIBUTING.md says how to finish it.
scripts/translations-check.sh --finished

echo "== normal build"
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j "$jobs"

echo "== clang-tidy"
# About fifteen minutes of one core: on fewer than four it would take the test command past its
# hour, and the developer's own scripts/tidy.sh (and the pre-commit hook's format check) keep it.
if $linux && ((jobs >= 4)); then
  QUARNELLE_TIDY_JOBS=$jobs scripts/tidy.sh
else
  echo "clang-tidy: left out on $jobs cores (scripts/tidy.sh runs it)"
fi

echo "== sanitized build (the tests labelled slow ran once, above)"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$jobs" --label-exclude slow

if $linux; then
  echo "== the window's whole flow from the keyboard on a real X server (Xvfb)"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
    build/ci/tests/app_tests --gtest_filter='KeyboardFlow.*:Window.SwapInAsksBacksUpAndUndoPutsBack'
fi

if ! $linux; then
  echo "== fuzz targets, the Windows check and the package check run on Linux only"
  exit 0
fi

echo "== fuzz targets, ${QUARNELLE_FUZZ_SECONDS:=30} s each"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
targets=(xml reader paths flags settings)
passed=0
for target in "${targets[@]}"; do
  work=$(mktemp -d)
  mkdir "$work/corpus"
  options=()
  # The readers' targets mutate with NML's own tokens.
  [[ $target == xml || $target == reader ]] && options+=(-dict=tests/fuzz/nml.dict)
  if ! build/fuzz/tests/fuzz/fuzz_$target -max_total_time="$QUARNELLE_FUZZ_SECONDS" -print_final_stats=1 \
      "${options[@]}" -artifact_prefix="$work/" "$work/corpus" "tests/fuzz/corpus/$target" >"$work/log" 2>&1; then
    tail -n 40 "$work/log"
    echo "fuzz_$target found a failure"
    exit 1
  fi
  echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$work/log")"
  rm -rf "$work"
  passed=$((passed + 1))
done
echo "fuzz: $passed of ${#targets[@]} targets ran clean"

echo "== Windows: cross-compiled with mingw-w64, the tests under wine"
scripts/windows.sh

echo "== the Debian package"
scripts/package.sh
