#!/usr/bin/env bash
# Starts a private headless Wayland compositor with one output, 1280x1024
# unless told otherwise (weston also at another scale; mutter and KWin are
# scaled through their own means once they run):
# weston with its desktop shell, for the weston test
# (tests/support/weston_session.cpp), or mutter or KWin with XWayland and
# its window manager, for the desktop runs (scripts/desktops). It runs in
# the folder that XDG_RUNTIME_DIR names, with its Wayland socket SOCKET
# there; KWin is the kwin_wayland found first on PATH.
#
# The script becomes the compositor, so that its process is the
# compositor's and a signal to it reaches the compositor. Once the
# compositor serves clients, it writes to descriptor FD what a client
# needs, one VARIABLE=value a line, then an empty line:
#
#   WAYLAND_DISPLAY=the socket's full path
#   DISPLAY=:N, XAUTHORITY=file or nothing    (mutter and KWin only)
#
# If the compositor ends before, or does not serve within 20 s, FD is
# closed with nothing written.
# Usage: headless-compositor.sh weston|mutter|kwin FD SOCKET [WIDTHxHEIGHT [SCALE]]
set -euo pipefail
name=$1 fd=$2 socket=$3 size=${4:-1280x1024} scale=${5:-1}
runtime=${XDG_RUNTIME_DIR:?the compositor needs XDG_RUNTIME_DIR}
width=${size%x*} height=${size#*x}

if [ "$scale" != 1 ] && [ "$name" != weston ]; then
  echo "headless-compositor.sh: $name is scaled once it runs, not at its start" >&2
  exit 2
fi
case $name in
weston)
  # --debug lets weston-screenshooter read the output.
  command=(weston --backend=headless-backend.so --use-pixman "--width=$width" "--height=$height"
    "--scale=$scale" "--socket=$socket" --idle-time=0 --debug)
  ;;
mutter)
  command=(mutter --headless --wayland --virtual-monitor "$size" --wayland-display "$socket")
  ;;
kwin)
  command=(kwin_wayland --virtual --width "$width" --height "$height" --socket "$socket" --xwayland)
  ;;
*)
  echo "headless-compositor.sh: no compositor \"$name\": weston, mutter or kwin" >&2
  exit 2
  ;;
esac

# The X server of the XWayland that the compositor starts: the first X
# socket made after this mark (mutter makes a second, for its own
# services), with the window manager's check window on its root.
mark=$(mktemp -p "$runtime" .headless-compositor.XXXXXX)
x_display() {
  local path
  path=$(find /tmp/.X11-unix -maxdepth 1 -name 'X*' -newer "$mark" 2>/dev/null | sort -V | head -n 1)
  [ -n "$path" ] || return 1
  local display=":${path##*/X}"
  DISPLAY=$display XAUTHORITY=$(x_authority) xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
    grep -q 'window id' || return 1
  echo "$display"
}
# Mutter's XWayland wants the authority file mutter leaves in the runtime
# folder; KWin's takes any client.
x_authority() { compgen -G "$runtime/.mutter-Xwaylandauth.*" | head -n 1 || true; }

# Watches from beside the compositor, whose process this one becomes.
compositor=$$
(
  for _ in $(seq 200); do
    kill -0 "$compositor" 2>/dev/null || break
    if [ -S "$runtime/$socket" ]; then
      if [ "$name" = weston ]; then
        printf 'WAYLAND_DISPLAY=%s\n\n' "$runtime/$socket" >&"$fd"
        break
      elif display=$(x_display); then
        printf 'WAYLAND_DISPLAY=%s\nDISPLAY=%s\nXAUTHORITY=%s\n\n' "$runtime/$socket" \
          "$display" "$(x_authority)" >&"$fd"
        break
      fi
    fi
    sleep 0.1
  done
  rm -f "$mark"
) &
exec "${command[@]}" {fd}>&-
