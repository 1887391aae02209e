#!/usr/bin/env bash
# Builds the picture decoder's fuzzer with clang (preset fuzz) and runs it
# for SECONDS (default 60) on the eighteen built pictures and the seeds in
# fuzz/seeds/. Exits non-zero on any finding; the input that caused it is
# left in build-fuzz/fuzz-run/. Needs the release build's pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

pictures=(build/frames/frame-??.jpg)
if [ ! -f "${pictures[0]}" ]; then
  echo "No built pictures in build/frames/: build the release preset first" >&2
  exit 1
fi

scripts/configure.sh fuzz
cmake --build --preset fuzz -j2

run=build-fuzz/fuzz-run
rm -rf "$run"
mkdir -p "$run/corpus" "$run/built"
cp "${pictures[@]}" "$run/built/"

# The system's TurboJPEG carries no coverage counters, so most inputs look
# alike to libFuzzer: keep_seed and the uniform cross-over keep every seed
# in play instead of the few that reach new lines of our own code.
if ! build-fuzz/fuzz/decode_fuzzer \
    -max_total_time="$seconds" -timeout=10 -max_len=65536 \
    -keep_seed=1 -cross_over_uniform_dist=1 -dict=fuzz/jpeg.dict \
    -artifact_prefix="$run/" -print_final_stats=1 \
    "$run/corpus" "$run/built" fuzz/seeds >"$run/fuzz.log" 2>&1; then
  tail -n 60 "$run/fuzz.log"
  echo "The decoder fuzzer found a fault; the input is in $run/" >&2
  exit 1
fi
grep -E '^(Done|stat::)' "$run/fuzz.log"
