#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it.
# Only the program and what it is made of (its pictures and icons): the
# tests and benchmarks wait for ./test.sh.
#
#   ./run.sh --web   builds the web page instead, serves build-web/page on
#                    127.0.0.1 (port ZAV_WEB_PORT, 8000 by default) and
#                    prints its address; Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/configure.sh release
if [[ "${1:-}" == --web ]]; then
  # The page serves the desktop build's own pictures and icon.
  cmake --build --preset release -j"$(nproc)" --target frame_pictures app_icons
  scripts/configure.sh web
  cmake --build --preset web -j"$(nproc)"
  port=${ZAV_WEB_PORT:-8000}
  echo "zav: the page is at http://127.0.0.1:${port}/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page
fi
cmake --build --preset release -j"$(nproc)" --target zav
exec build/zav
