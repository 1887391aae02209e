#!/usr/bin/env bash
# Builds as a packager would: every combination of BUILD_TESTING,
# ZAV_BUILD_BENCHMARKS and ZAV_BUILD_FUZZERS configures, and the program
# alone (all three off) builds and starts, each from a clean folder, with
# the system's compiler and without the presets (so warnings are not
# errors, as in a distribution's build). Folders in build-packager/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=build-packager
rm -rf "$root"
mkdir -p "$root"

# configure TESTS BENCHMARKS FUZZERS: into a folder of its own, its output
# in a log beside it.
configure() {
  local folder="$root/tests-$1-benchmarks-$2-fuzzers-$3"
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING="$1" -DZAV_BUILD_BENCHMARKS="$2" -DZAV_BUILD_FUZZERS="$3" \
    >"$folder.log" 2>&1
}

# All at once: each waits on its compiler checks more than on a processor.
declare -A configuring=()
for tests in ON OFF; do
  for benchmarks in ON OFF; do
    for fuzzers in ON OFF; do
      configure $tests $benchmarks $fuzzers &
      configuring[$!]="$tests $benchmarks $fuzzers"
    done
  done
done
failed=0
for pid in "${!configuring[@]}"; do
  if ! wait "$pid"; then
    read -r tests benchmarks fuzzers <<<"${configuring[$pid]}"
    cat "$root/tests-$tests-benchmarks-$benchmarks-fuzzers-$fuzzers.log"
    echo "configuring with tests $tests, benchmarks $benchmarks, fuzzers $fuzzers failed" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "all eight combinations configure"

program="$root/tests-OFF-benchmarks-OFF-fuzzers-OFF"
cmake --build "$program" -j"$(nproc)" >"$program-build.log" 2>&1 || {
  tail -n 40 "$program-build.log"
  echo "the program alone does not build" >&2
  exit 1
}
# With no display it must say so and exit with status 1: it was built whole
# and starts.
status=0
output=$(DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$program/zav" 2>&1) || status=$?
if [ "$status" -ne 1 ] || [[ "$output" != *"cannot open an X11 display"* ]]; then
  echo "the program alone built, but started with status $status: $output" >&2
  exit 1
fi
echo "the program alone builds and starts: $(du -h "$program/zav" | cut -f1)"
