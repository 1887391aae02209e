#!/usr/bin/env bash
# Installs the two viewers that startup_probe's peer comparison starts
# beside the program: feh shows one frame, gifview (from gifsicle) the
# eighteen as an animated GIF. Does nothing when both are there. Run it
# once before
#   build/bench/startup_probe peers [rounds]
set -euo pipefail
exec "$(dirname "$0")/../../scripts/install-deps.sh" feh gifsicle
