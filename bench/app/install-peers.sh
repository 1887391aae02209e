#!/usr/bin/env bash
# Installs the two viewers that startup_probe's peer comparison starts
# beside the program, and strace for its breakdown of a start: feh shows
# one frame, gifview (from gifsicle) the eighteen as an animated GIF.
# Does nothing when all are there. Run it once before
#   build/bench/startup_probe peers [rounds]
#   build/bench/startup_probe breakdown [starts]
set -euo pipefail
exec "$(dirname "$0")/../../scripts/install-deps.sh" feh gifsicle strace
