#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the program's own
# sources (app, engine, controls, layout, frames, translations), two files
# at a time; with --all over the tests and benchmarks too, which takes twice
# as long. Exits non-zero on any finding and then prints the findings. It
# reads the compile commands of the release preset configured into build-tidy/
# without unity builds, so that each file is analysed as itself; nothing is
# built there.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-tidy
cmake --preset release -B build-tidy -DCMAKE_UNITY_BUILD=OFF >build-tidy/configure.log 2>&1 || {
  cat build-tidy/configure.log
  exit 1
}

folders="app|engine|controls|layout|frames|translations"
if [ "${1:-}" = "--all" ]; then
  folders="$folders|tests|bench"
fi

log=build-tidy/clang-tidy.log
if ! run-clang-tidy -p build-tidy -j2 -quiet \
    "^$PWD/($folders)/.*\.cpp$" >"$log" 2>&1; then
  # run-clang-tidy always colours its output.
  sed -e 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -vE '^(clang-tidy-[0-9]+ |[0-9]+ warnings? generated|Suppressed |Use -header-filter)'
  echo "clang-tidy found the above" >&2
  exit 1
fi
echo "clang-tidy: no findings in $(grep -c '^clang-tidy' "$log") files"
