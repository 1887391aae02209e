#!/usr/bin/env bash
# Installs what is missing, checks that the C++ sources are laid out as
# clang-format lays them out (.clang-format), builds, and runs every test
# twice: in the optimised build and under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Window tests get a private X server of their own, also when DISPLAY is set;
# the Wayland tests start their own headless sway. Beside the tests,
# clang-tidy over the program's sources and the builds a packager makes
# (scripts/check-builds.sh) and a short run of the picture decoder's fuzzer
# on the pictures the optimised build drew. The web page is built from the
# optimised build's pictures once its tests are done, and tested in headless
# Chromium from the optimised build's tree (label web).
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
# still answers within the tests' waits (at 19, beside five builds, a test
# once saw a pointer move answered after its 400 ms calm).
beside_pid=""
stop_beside() { [ -n "$beside_pid" ] && kill -- "-$beside_pid" 2>/dev/null || true; }
trap 'stop_beside; stop_xvfb' EXIT

# beside LOG COMMAND...: starts it in the background, in a process group of
# its own (job control), so that an early end stops all of it. Its output
# waits in LOG until it is joined.
beside_log=""
beside() {
  beside_log=$1
  shift
  mkdir -p "$(dirname "$beside_log")"
  set -m
  (renice -n 19 -p "$BASHPID" >/dev/null && "$@") >"$beside_log" 2>&1 &
  beside_pid=$!
  set +m
}

# join NAME: waits for what runs beside, prints its output and fails with it.
join() {
  local name=$1 began=$SECONDS status=0
  wait "$beside_pid" || status=$?
  beside_pid=""
  cat "$beside_log"
  echo "-- $name finished $((SECONDS - began)) s after the tests beside it"
  return "$status"
}

# Beside the tests, one after the other: the sanitized build, whose tests
# come next, then the checks, which only the end waits for. The build's
# output goes to its own log, and a mark says how it ended.
sanitized_build=build-asan/beside.log
sanitized_mark=build-asan/beside.status
sanitized_build_then_checks() {
  local status=0
  build asan >"$sanitized_build" 2>&1 || status=$?
  echo "$status" >"$sanitized_mark"
  [ "$status" -eq 0 ] && checks
}

# wait_for_sanitized_build: until the mark is there; prints the build's
# output and fails with it, or when what runs beside ended without a mark.
wait_for_sanitized_build() {
  while [ ! -s "$sanitized_mark" ]; do
    if ! kill -0 "$beside_pid" 2>/dev/null; then
      cat "$beside_log"
      echo "what runs beside ended before the sanitized build did" >&2
      return 1
    fi
    sleep 1
  done
  cat "$sanitized_build"
  return "$(cat "$sanitized_mark")"
}

# The checks that run beside the tests. The fuzzer runs in one process for
# a set time, so it goes beside the packager's builds, whose linking and
# packaging leave a processor idle; clang-tidy comes last, as it keeps both
# processors busy to its end.
checks() {
  local fuzz_log=build/fuzz.log fuzzer
  scripts/fuzz-decode.sh 45 >"$fuzz_log" 2>&1 &
  fuzzer=$!
  echo "-- the packager's builds"
  # They take the pictures the optimised build drew.
  ZAV_PICTURES_FROM="$PWD/build" scripts/check-builds.sh
  echo "-- clang-tidy"
  scripts/clang-tidy.sh
  echo "-- the fuzzer"
  local status=0
  wait "$fuzzer" || status=$?
  cat "$fuzz_log"
  return "$status"
}

# The layout of the sources first: a second and no build.
timed "the layout of the sources" scripts/check-format.sh
start_xvfb
# The widget tests run on the private server, not headless.
export QT_QPA_PLATFORM=xcb
timed "the optimised build" build release
mkdir -p build-asan
rm -f "$sanitized_mark"
beside build/beside-checks.log sanitized_build_then_checks
timed "the optimised build's tests" run_tests release --label-exclude web
timed "the web page" build web
timed "the web page's tests" run_tests release --label-regex web
timed "the rest of the sanitized build" wait_for_sanitized_build
# The soak is about the optimised program over time, and the accessibility
# checks in other languages repeat the English ones' with translated texts,
# whose code the sanitized unit tests run: once is enough for both.
timed "the sanitized build's tests" run_tests asan --label-exclude "soak|languages|web"
timed "the rest of the checks" join "the packager's builds, clang-tidy and the fuzzer"
echo "-- all of it took $SECONDS s"
