#!/usr/bin/env bash
# Remakes the hand-made seeds of the decoder fuzzer in fuzz/seeds/ from one
# built picture: the JPEG variants the decoder may meet besides our own
# baseline files, and damaged files that stop in the header, in the scan,
# or carry garbage where the Huffman codes should be. The fuzz run adds the
# eighteen built pictures themselves. Needs ImageMagick and jpegtran
# (package libjpeg-turbo-progs); only run by hand, the seeds are checked in.
set -euo pipefail
cd "$(dirname "$0")/.."
source_picture=${1:-build/frames/frame-00.jpg}
out=fuzz/seeds
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Blurred and coarse, so that each seed stays a few kilobytes at full size.
convert "$source_picture" -blur 0x6 -quality 40 "$work/base.jpg"

jpegtran -progressive "$work/base.jpg" >"$out/progressive.jpg"
jpegtran -arithmetic "$work/base.jpg" >"$out/arithmetic.jpg"
jpegtran -restart 1 "$work/base.jpg" >"$out/restart_every_row.jpg"
convert "$work/base.jpg" -colorspace Gray "$out/gray.jpg"
convert "$work/base.jpg" -sampling-factor 4:4:4 "$out/sampling_444.jpg"
convert "$work/base.jpg" -resize 37x13! "$out/other_size.jpg"

size=$(stat -c %s "$work/base.jpg")
head -c 300 "$work/base.jpg" >"$out/truncated_in_header.jpg"
head -c $((size * 3 / 5)) "$work/base.jpg" >"$out/truncated_in_scan.jpg"
progressive_size=$(stat -c %s "$out/progressive.jpg")
head -c $((progressive_size * 4 / 5)) "$out/progressive.jpg" >"$out/progressive_truncated.jpg"
cp "$work/base.jpg" "$out/garbage_in_scan.jpg"
head -c 64 /dev/zero | tr '\0' '\377' |
  dd of="$out/garbage_in_scan.jpg" bs=1 seek=$((size / 2)) conv=notrunc status=none
