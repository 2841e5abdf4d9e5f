#!/usr/bin/env bash
# Fails on any C++ file of the tree that the tree's .clang-format would change, and names each.
# The check needs clang-format 14, the version the tree was formatted with (another version
# breaks some lines otherwise); where it is missing, it says so and checks nothing.
#   scripts/format-check.sh          # check
#   scripts/format-check.sh --fix    # format the files in place
set -euo pipefail
cd "$(dirname "$0")/.."
tool=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
    tool=$candidate
    break
  fi
done
if [[ -z "$tool" ]]; then
  echo "format check: clang-format 14 is not installed, nothing checked"
  exit 0
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
unformatted=()
for file in "${files[@]}"; do
  "$tool" --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if ((${#unformatted[@]})); then
  printf '  %s\n' "${unformatted[@]}"
  echo "format check: ${#unformatted[@]} of ${#files[@]} files are not as .clang-format writes them (scripts/format-check.sh --fix)"
  exit 1
fi
echo "format check: all ${#files[@]} files as .clang-format writes them"
