#!/bin/bash
# Measures zav on GNOME's compositor, mutter 43, running headless, as a native
# Wayland client and through Xwayland: how soon its window shows after the
# start, its peak memory, whether it loads OpenGL, one screenshot each; then
# how the program ends when the compositor goes away under it; then, at
# each of GNOME's scale settings, what the program chooses and which
# picture the screen shows, beside both ways forced, and how its own caption
# bar shows and answers the pointer: the caption's start, a drag, no
# maximise, the close button; with the peak memory and OpenGL mapped.
#
#   scripts/desktops/mutter.sh        # as root; about five minutes
#
# Environment: ZAV (the program, default build/zav), FRAMES (the frames its
# build drew, default beside it), STARTS (starts per mode, default 5), OUT
# (screenshots, default /tmp/desktops).
#
# The screen is watched through mutter's ScreenCast D-Bus interface
# (CreateSession, RecordMonitor) and PipeWire: every frame mutter paints
# reaches probe.py as it is painted. Screenshots are one frame of the same
# stream through gst-launch-1.0.
set -euo pipefail

name=mutter
packages=(mutter xwayland dbus pipewire wireplumber gstreamer1.0-pipewire
  gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gir1.2-gstreamer-1.0 x11-xserver-utils)
# shellcheck source=common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
enter_stages "$here/mutter.sh" "$@"

trap end_background EXIT

compositor_version() { mutter --version | head -1; }

# Starts mutter and waits until it serves Wayland clients, Xwayland with its
# window manager, and screen casts. Mutter 43 starts Xwayland at once here
# (no session manager asks for it on demand).
start_compositor() {
  start_headless "$work/mutter.$1.log" "${2:-}"
  gdbus wait --session --timeout 10 org.gnome.Mutter.ScreenCast
}

# Opens a screen cast of the monitor and sets node (its PipeWire node) and
# CAST_PID.
start_cast() {
  local word
  coproc CAST { exec "$python" "$probe" mutter-cast 2>"$work/cast.log"; }
  background_pids+=("$CAST_PID")
  read -r -t 15 word node <&"${CAST[0]}" || true
  if [ "${word:-}" != node ] || [ -z "${node:-}" ]; then
    say "no screen cast:"
    cat "$work/cast.log" >&2
    exit 1
  fi
}

stop_cast() {
  kill "$CAST_PID" # it stops the cast session and ends
  wait "$CAST_PID" 2>/dev/null || true
}

# GNOME's scale settings, on a 2560 x 1440 monitor: SETTING SCALE LAYOUT
# XFT, where LAYOUT "logical" turns fractional scaling on (mutter then lays
# monitors out in logical pixels) and XFT "gnome" merges Xft.dpi into
# XWayland's resources as GNOME's settings daemon does (96 times mutter's
# scale for X11 clients), "none" leaves it unset.
settings=(
  "1 1 device gnome"
  "2 2 device gnome"
  "2_without_xft_dpi 2 device none"
  "1.5_fractional 1.5 logical gnome"
  "2_fractional 2 logical gnome"
)

# Each setting: one start as the program chooses, as a native client and
# through XWayland, each with a screenshot whose picture is compared with
# the frames; then one more as the program chooses, driven by real pointer
# input, for its own caption bar (probe.py mutter-bar).
scale_settings() {
  local line setting scale layout xft applied x11_scale mode item env_args shot
  : >"$work/settings.txt"
  : >"$work/bars.txt"
  for line in "${settings[@]}"; do
    read -r setting scale layout xft <<<"$line"
    mkdir -p "$HOME/.config/glib-2.0/settings"
    if [ "$layout" = logical ]; then
      printf "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n"
    fi >"$HOME/.config/glib-2.0/settings/keyfile"
    GSETTINGS_BACKEND=keyfile start_compositor "scale-$setting" 2560x1440
    read -r applied x11_scale < <("$python" "$probe" mutter-scale "$scale")
    if [ "$xft" = gnome ]; then
      echo "Xft.dpi: $((96 * x11_scale))" |
        DISPLAY=$x_display XAUTHORITY=$x_authority xrdb -merge
    fi
    start_cast
    for mode in chosen native xwayland; do
      env_args=()
      for item in $(mode_env $mode); do env_args+=(--env "$item"); done
      shot=$out/$name-scale-$setting-$mode.png
      say "scale $setting: $mode"
      {
        echo "$setting $mode"
        "$python" "$probe" start --source "pipewire:$node" "${env_args[@]}" \
          --log "$work/zav.scale.log" --shot "$shot" "$program" || echo "{}"
        "$python" "$probe" picture-kind "$shot" "$FRAMES" "$applied" || echo "{}"
      } >>"$work/settings.txt"
    done
    stop_cast
    say "scale $setting: own caption bar"
    {
      printf "%s " "$setting"
      # shellcheck disable=SC2046
      "$python" "$probe" mutter-bar --frames "$FRAMES" --scale "$applied" \
        --shot "$out/$name-scale-$setting-bar.png" $(printf -- "--env %s " $(mode_env chosen)) \
        --log "$work/zav.bar.log" "$program" || echo "{}"
    } >>"$work/bars.txt"
    stop_compositor
  done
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
start_cast
measure "pipewire:$node"
stop_cast
stop_compositor

compositor_goes_away
scale_settings

report <<'EOF'
Times from exec, as medians. "window shows": the first screen-cast frame that differs
from the desktop before the start; "picture whole": the first with the engine picture's
own colours at full strength, once mutter's zoom-and-fade map animation is over.
EOF
echo
echo "At GNOME's scale settings, 2560 x 1440 (\"chosen\": QT_QPA_PLATFORM unset, both"
echo "WAYLAND_DISPLAY and DISPLAY set; the picture as the screenshot shows it):"
"$python" "$probe" settings-table "$work/settings.txt"
echo
echo "The window's own caption bar, as the program chooses, with real pointer input:"
sed 's/^/  /' "$work/bars.txt"
