#!/usr/bin/env bash
# Configures a preset (CMakePresets.json). A folder that an older build
# made with another generator is configured afresh, since CMake keeps the
# first generator a folder was made with.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset "$1" >/dev/null 2>&1 || cmake --preset "$1" --fresh >/dev/null
