#!/bin/bash
# Measures zav on GNOME's compositor, mutter 43, running headless, as a native
# Wayland client and through Xwayland: how soon its window shows after the
# start, its peak memory, whether it loads OpenGL, one screenshot each; then
# how the program ends when the compositor goes away under it.
#
#   scripts/desktops/mutter.sh        # as root; about a minute
#
# Environment: ZAV (the program, default build/zav), STARTS (starts per
# mode, default 5), OUT (screenshots, default /tmp/desktops).
#
# The screen is watched through mutter's ScreenCast D-Bus interface
# (CreateSession, RecordMonitor) and PipeWire: every frame mutter paints
# reaches probe.py as it is painted. Screenshots are one frame of the same
# stream through gst-launch-1.0.
set -euo pipefail

name=mutter
packages=(mutter xwayland dbus pipewire wireplumber gstreamer1.0-pipewire
  gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gir1.2-gstreamer-1.0)
# shellcheck source=common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
enter_stages "$here/mutter.sh" "$@"

trap end_background EXIT

compositor_version() { mutter --version | head -1; }

# Starts mutter and waits until it serves Wayland clients, Xwayland with its
# window manager, and screen casts. Mutter 43 starts Xwayland at once here
# (no session manager asks for it on demand).
start_compositor() {
  start_headless "$work/mutter.$1.log"
  gdbus wait --session --timeout 10 org.gnome.Mutter.ScreenCast
}

stop_compositor() {
  kill "$compositor_pid" 2>/dev/null || true
  wait "$compositor_pid" 2>/dev/null || true
  # A killed mutter leaves its Xwayland's authority file behind.
  rm -f "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
}

pipewire >"$work/pipewire.log" 2>&1 &
background_pids+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.1; done
wireplumber >"$work/wireplumber.log" 2>&1 &
background_pids+=($!)

start_compositor measure
coproc CAST { exec "$python" "$probe" mutter-cast 2>"$work/cast.log"; }
background_pids+=("$CAST_PID")
read -r -t 15 word node <&"${CAST[0]}" || true
if [ "${word:-}" != node ] || [ -z "${node:-}" ]; then
  say "no screen cast:"
  cat "$work/cast.log" >&2
  exit 1
fi
measure "pipewire:$node"
kill "$CAST_PID" # it stops the cast session and ends
wait "$CAST_PID" 2>/dev/null || true
stop_compositor

compositor_goes_away

report <<'EOF'
Times from exec, as medians. "window shows": the first screen-cast frame that differs
from the desktop before the start; "picture whole": the first with the engine picture's
own colours at full strength, once mutter's zoom-and-fade map animation is over.
EOF
