#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it.
# Only the program and what it is made of (its pictures and icons): the
# tests and benchmarks wait for ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/configure.sh release
cmake --build --preset release -j"$(nproc)" --target zav
exec build/zav
