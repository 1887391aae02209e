#!/usr/bin/env bash
# Installs the two viewers that startup_probe starts beside the program on
# X11 at scale 1, where they are installed: feh shows one frame, gifview
# (from gifsicle) the eighteen as an animated GIF. Does nothing when both
# are there. Run it once before
#   build/bench/startup_probe [rounds]
set -euo pipefail
exec "$(dirname "$0")/../../scripts/install-deps.sh" feh gifsicle
