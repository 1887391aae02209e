#!/usr/bin/env bash
# Checks that every tracked C++ file is laid out as clang-format lays it out
# with the settings in .clang-format, and names the files that are not;
# exits 1 if there is one, 2 if clang-format itself failed. Only files git
# tracks count: the sources that builds generate in their own folders are
# left alone. The settings are tuned for clang-format 14 (Debian 12's);
# another version may lay out a few constructs differently. CLANG_FORMAT
# names another binary.
#
#   scripts/check-format.sh
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i    # to lay them out
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format not found" >&2
  exit 2
fi

files=()
while IFS= read -r -d '' file; do
  # A tracked file deleted in the working tree has nothing to check.
  if [ -f "$file" ]; then
    files+=("$file")
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')

# All files in a few clang-format runs, not one run a file: each run spends
# longer loading than formatting. Every difference is a warning that starts
# with the file's name.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! printf '%s\0' "${files[@]}" |
    xargs -0 "$clang_format" --style=file --dry-run 2>"$report" >/dev/null; then
  grep -v 'clang-format-violations' "$report" >&2 || true
  echo "check-format: $clang_format failed" >&2
  exit 2
fi
mapfile -t differing < <(
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: .*\[-Wclang-format-violations\]$/\1/p' "$report" |
    sort -u)

if [ ${#differing[@]} -gt 0 ]; then
  printf '%s\n' "${differing[@]}"
  echo "check-format: ${#differing[@]} of ${#files[@]} files differ from clang-format's layout" >&2
  exit 1
fi
echo "check-format: all ${#files[@]} files are laid out as clang-format lays them out"
