#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in the
# optimised build and under AddressSanitizer and UndefinedBehaviorSanitizer.
# Window tests get a private X server of their own, also when DISPLAY is set;
# the Wayland tests start their own headless sway. Between the two, clang-tidy
# over the program's sources and the builds a packager makes
# (scripts/check-builds.sh); at the end a short run of the picture decoder's
# fuzzer on the pictures the optimised build drew.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

xvfb_pid=""
stop_xvfb() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap stop_xvfb EXIT

start_xvfb() {
  local fd_file
  fd_file=$(mktemp)
  scripts/x-server.sh 1 >"$fd_file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
  echo "Private X server on $DISPLAY"
}

# run_suite PRESET [CTEST ARGUMENTS]
run_suite() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
  ctest --preset "$preset" -j2 --timeout 600 "$@"
}

# timed NAME COMMAND...: runs it and says how long it took.
timed() {
  local name=$1 began=$SECONDS
  shift
  "$@"
  echo "-- $name took $((SECONDS - began)) s"
}

start_xvfb
# The widget tests run on the private server, not headless.
export QT_QPA_PLATFORM=xcb
timed "the optimised build and its tests" run_suite release
timed "clang-tidy" scripts/clang-tidy.sh
timed "the packager's builds" scripts/check-builds.sh
# The soak is about the optimised program over time; once is enough.
timed "the sanitized build and its tests" run_suite asan --label-exclude soak
timed "the fuzzer" scripts/fuzz-decode.sh 45
echo "-- all of it took $SECONDS s"
