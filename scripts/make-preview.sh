#!/bin/sh
# Makes docs/frames.gif, an animated preview of the eighteen frames at half
# size, one crank revolution in the forward order, from the drawing tool's
# lossless output. Run it after a build (it uses build/ unless given the
# tool's path); it needs ImageMagick's convert.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-"$root/build/frames/drawing/zav-draw-frames"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tool takes one file name for each frame, in the forward order.
count=$("$tool" --frame-count)
"$tool" --png "$work/sheet.png" $(seq -f "$work/frames/%02g.jpg" 0 $((count - 1)))
# 8 hundredths of a second per frame: about 1.4 s for a revolution.
convert -delay 8 -loop 0 "$work"/frames/*.png -resize 50% -layers Optimize \
  "$root/docs/frames.gif"
echo "wrote $root/docs/frames.gif"
