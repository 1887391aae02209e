#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in the
# optimised build and under AddressSanitizer and UndefinedBehaviorSanitizer.
# Window tests get a private X server of their own, also when DISPLAY is set;
# the Wayland tests start their own headless sway. Beside the tests,
# clang-tidy over the program's sources and the builds a packager makes
# (scripts/check-builds.sh) and a short run of the picture decoder's fuzzer
# on the pictures the optimised build drew.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

xvfb_pid=""
stop_xvfb() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }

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

# build PRESET: configures and builds it.
build() {
  scripts/configure.sh "$1"
  cmake --build --preset "$1" -j"$(nproc)"
}

# run_tests PRESET [CTEST ARGUMENTS]: the program under test runs at a
# lower priority than the tests (see below).
run_tests() {
  local preset=$1
  shift
  ZAV_TEST_PROGRAM_NICENESS=10 ctest --preset "$preset" -j2 --timeout 600 "$@"
}

# timed NAME COMMAND...: runs it and says how long it took.
timed() {
  local name=$1 began=$SECONDS
  shift
  "$@"
  echo "-- $name took $((SECONDS - began)) s"
}

# The window tests run one at a time and leave a processor mostly idle but
# for the program under test, whose pause is a busy wait. Meanwhile the
# work that needs no screen goes on beside them, at the lowest priority, so
# that the tests' timing sees a busy machine at worst, as on any shared
# one. The program under test runs at niceness 10: its busy wait then
# leaves that work about a fifth of its processor instead of none, while it
# still answers within the tests' waits (at 19, beside five builds, it once
# answered a move later than a 400 ms calm). The output of each piece
# waits in a log until it is joined.
declare -A beside_pids=() beside_logs=()
stop_beside() {
  local pid
  for pid in "${beside_pids[@]}"; do
    kill -- "-$pid" 2>/dev/null || true
  done
}
trap 'stop_beside; stop_xvfb' EXIT

# beside NAME LOG COMMAND...: starts it in the background, in a process
# group of its own (job control), so that an early end stops all of it.
beside() {
  local name=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  set -m
  (renice -n 19 -p "$BASHPID" >/dev/null && "$@") >"$log" 2>&1 &
  beside_pids[$name]=$!
  beside_logs[$name]=$log
  set +m
}

# join NAME: waits for it, prints its output and fails with it.
join() {
  local name=$1 began=$SECONDS status=0
  wait "${beside_pids[$name]}" || status=$?
  unset "beside_pids[$name]"
  cat "${beside_logs[$name]}"
  echo "-- $name finished $((SECONDS - began)) s after the tests beside it"
  return "$status"
}

# The checks that run beside the tests. The fuzzer runs
# in one process for a set time, so it goes beside the packager's builds,
# which would leave a processor idle only at their ends.
checks() {
  echo "-- clang-tidy"
  scripts/clang-tidy.sh
  local fuzz_log=build/fuzz.log fuzzer
  scripts/fuzz-decode.sh 45 >"$fuzz_log" 2>&1 &
  fuzzer=$!
  echo "-- the packager's builds"
  scripts/check-builds.sh
  echo "-- the fuzzer"
  local status=0
  wait "$fuzzer" || status=$?
  cat "$fuzz_log"
  return "$status"
}

start_xvfb
# The widget tests run on the private server, not headless.
export QT_QPA_PLATFORM=xcb
timed "the optimised build" build release
beside "the sanitized build" build-asan/beside.log build asan
beside "clang-tidy, the packager's builds and the fuzzer" build/beside-checks.log checks
timed "the optimised build's tests" run_tests release
timed "the rest of the sanitized build" join "the sanitized build"
# The soak is about the optimised program over time; once is enough.
timed "the sanitized build's tests" run_tests asan --label-exclude soak
timed "the rest of the checks" join "clang-tidy, the packager's builds and the fuzzer"
echo "-- all of it took $SECONDS s"
