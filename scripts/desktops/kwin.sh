#!/bin/bash
# Measures zav on KDE Plasma's compositor, KWin 5.27, running headless
# (its virtual backend), as a native Wayland client and through Xwayland:
# how soon its window shows after the start, its peak memory, whether it
# loads OpenGL, one screenshot each; then how the program ends when the
# compositor goes away under it.
#
#   scripts/desktops/kwin.sh          # as root; about a minute
#
# Environment: ZAV (the program, default build/zav), STARTS (starts per
# mode, default 5), OUT (screenshots, default /tmp/desktops).
#
# The installed kwin_wayland carries a file capability (cap_sys_resource)
# that a container refuses to exec, so a copy without it runs, found first
# on PATH. KWin draws
# caption bars with the Breeze decoration (kwin-style-breeze). The screen
# is read through KWin's ScreenShot2 D-Bus interface, which answers any
# caller when KWin runs with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1: for
# timing a band across the middle of the screen is asked for again and
# again (some 15 to 30 ms each), for the screenshot the whole workspace.
set -euo pipefail

name=kwin
packages=(kwin-wayland kwin-style-breeze xwayland dbus)
# shellcheck source=common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
enter_stages "$here/kwin.sh" "$@"

trap end_background EXIT
mkdir "$work/bin"
cp /usr/bin/kwin_wayland "$work/bin/kwin_wayland"
export PATH=$work/bin:$PATH KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1

compositor_version() { echo "KWin $(kwin_wayland --version 2>/dev/null | awk '{print $2}')"; }

# Starts KWin and waits until it serves Wayland clients, Xwayland with its
# window manager, and screenshots.
start_compositor() {
  start_headless "$work/kwin.$1.log"
  gdbus wait --session --timeout 10 org.kde.KWin.ScreenShot2
}

stop_compositor() {
  kill "$compositor_pid" 2>/dev/null || true
  wait "$compositor_pid" 2>/dev/null || true
}

start_compositor measure
measure kwin
stop_compositor

compositor_goes_away

report <<'EOF'
Times from exec, as medians. "window shows": the first capture of the screen's middle
band (1280 x 32, which the centred window covers) that differs from the one before the
start; "picture whole": the first with the engine picture's own colours at full strength.
Captures come every 15 to 30 ms, so each time is late by up to that much.
EOF
