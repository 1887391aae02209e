# shellcheck shell=bash disable=SC2154
# Shared by mutter.sh and kwin.sh; sourced, not run. The sourcing script
# sets `name` (for messages and file names) and `packages`, and defines
# start_compositor LABEL (with start_headless below), stop_compositor,
# compositor_version and, for the measuring part, its own screen source.
#
# A script runs in three stages, each starting the next with exec:
#   (no argument)  installs what is missing, waits for the program, enters
#                  namespaces of its own: mount, network and process;
#   --namespace    makes a private /tmp (the compositor's Xwayland sockets and
#                  locks stay out of the machine's /tmp and away from other X
#                  servers), a private home (no configuration is written to
#                  the real one) and a copy of the program, then starts a
#                  private session bus;
#   --session      runs the compositor and the measurements.
# When the last stage ends, the kernel ends every process left in the
# namespace, and the private /tmp goes with it.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
program=${ZAV:-$root/build/zav}
starts=${STARTS:-5}
out=${OUT:-/tmp/desktops}
probe=$here/probe.py
python=/usr/bin/python3
work=/tmp/work

say() { echo "$name.sh: $*" >&2; }

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  apt-get -o DPkg::Lock::Timeout=300 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
}

# The first two stages; returns only in the third.
enter_stages() {
  local script=$1
  shift
  case "${1:-}" in
  "")
    if [ "$(id -u)" != 0 ]; then
      say "run as root (it installs packages and makes namespaces)"
      exit 1
    fi
    install_missing "${packages[@]}" python3-gi gir1.2-gdkpixbuf-2.0 python3-dbus \
      python3-numpy qt6-wayland x11-utils util-linux
    # Another build may be replacing the program: wait for it.
    local _
    for _ in $(seq 120); do
      [ -x "$program" ] && break
      sleep 1
    done
    [ -x "$program" ] || { say "no program at $program"; exit 1; }
    # The frames the program's build drew, which its pictures are compared with.
    export FRAMES=${FRAMES:-$(dirname "$program")/frames}
    mkdir -p "$out"
    cd /
    exec unshare --mount --net --pid --fork --mount-proc --propagation private \
      "$script" --namespace
    ;;
  --namespace)
    # The output folder is carried into the private /tmp by an open
    # descriptor. Mutter wants /tmp/.X11-unix writable by all and sticky.
    exec 9<"$out"
    mount -t tmpfs -o mode=1777 zav-tmp /tmp
    mkdir -m 1777 /tmp/.X11-unix
    mkdir -p "$out"
    mount -c --bind /proc/self/fd/9 "$out"
    exec 9<&-
    mkdir -m 700 /tmp/runtime "$work" "$work/home"
    # A private copy, so that every start here runs the same program.
    cp "$program" "$work/zav"
    export XDG_RUNTIME_DIR=/tmp/runtime ZAV=$work/zav HOME=$work/home
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME DISPLAY WAYLAND_DISPLAY
    exec dbus-run-session -- "$script" --session 2> >(grep -v 'Failed to set fd limit' >&2)
    ;;
  --session)
    program=$ZAV
    ;;
  *)
    say "usage: $script"
    exit 2
    ;;
  esac
}

background_pids=()
end_background() {
  local pid
  for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

# start_headless LOG [WIDTHxHEIGHT]: starts the compositor $name as the
# weston test starts weston (scripts/headless-compositor.sh), with an output
# of that size (1280x1024 unless told), its output in LOG, and waits
# until it serves Wayland clients and Xwayland has its window manager. Sets
# compositor_pid (the compositor's own), wayland_display, x_display and
# x_authority.
start_headless() {
  local log=$1 size=${2:-1280x1024} ready=$work/ready _
  : >"$ready"
  "$root/scripts/headless-compositor.sh" "$name" 3 "zav-$name" "$size" 3>"$ready" >"$log" 2>&1 &
  compositor_pid=$!
  background_pids+=("$compositor_pid")
  # It ends what it writes with an empty line.
  for _ in $(seq 250); do
    grep -qx '' "$ready" && break
    kill -0 "$compositor_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -qx '' "$ready"; then
    say "$name did not start, or Xwayland had no window manager:"
    cat "$log" >&2
    exit 1
  fi
  wayland_display=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$ready")
  x_display=$(sed -n 's/^DISPLAY=//p' "$ready")
  x_authority=$(sed -n 's/^XAUTHORITY=//p' "$ready")
}

# mode_env MODE: the environment of a start as a native client, through
# XWayland, or as the program chooses in a Wayland session with XWayland.
mode_env() {
  local session="DISPLAY=$x_display WAYLAND_DISPLAY=$wayland_display"
  session+="${x_authority:+ XAUTHORITY=$x_authority}"
  case $1 in
  native) echo "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$wayland_display" ;;
  chosen) echo "QT_QPA_PLATFORM= $session" ;;
  xwayland) echo "QT_QPA_PLATFORM=xcb $session" ;;
  esac
}

# measure SOURCE: $starts starts in each mode, the first with a screenshot.
measure() {
  local source=$1 mode i results env_args item shot_args
  for mode in native xwayland; do
    results=$work/$mode.json
    : >"$results"
    env_args=()
    for item in $(mode_env $mode); do env_args+=(--env "$item"); done
    for i in $(seq "$starts"); do
      shot_args=()
      [ "$i" = 1 ] && shot_args=(--shot "$out/$name-$mode.png")
      say "$mode: start $i of $starts"
      "$python" "$probe" start --source "$source" "${env_args[@]}" \
        --log "$work/zav.$mode.log" "${shot_args[@]}" "$program" >>"$results" ||
        say "$mode: start $i failed"
    done
  done
}

# Starts the program in each mode, signals the compositor 2 s later and
# notes how the program ends.
compositor_goes_away() {
  local signal mode zav_pid status _
  : >"$work/gone.txt"
  for signal in KILL TERM; do
    for mode in native xwayland; do
      start_compositor "gone-$signal-$mode"
      say "$mode: SIG$signal to the compositor"
      # shellcheck disable=SC2046
      env $(mode_env $mode) "$program" >"$work/gone.out" 2>"$work/gone.err" &
      zav_pid=$!
      sleep 2
      if ! kill -0 "$zav_pid" 2>/dev/null; then
        wait "$zav_pid" && status=0 || status=$?
        status="had ended before the signal, exit status $status"
      else
        kill -s "$signal" "$compositor_pid"
        status="still running 5 s later (then killed here)"
        for _ in $(seq 50); do
          if ! kill -0 "$zav_pid" 2>/dev/null; then
            wait "$zav_pid" && status=0 || status=$?
            status="exit status $status"
            break
          fi
          sleep 0.1
        done
        if kill -0 "$zav_pid" 2>/dev/null; then
          kill -KILL "$zav_pid"
          wait "$zav_pid" 2>/dev/null || true
        fi
      fi
      stop_compositor
      {
        echo "$mode, compositor sent SIG$signal: $status; stderr:"
        if [ -s "$work/gone.err" ]; then sed 's/^/    | /' "$work/gone.err"; else echo "    (nothing)"; fi
      } >>"$work/gone.txt"
    done
  done
}

report() {
  echo "$(compositor_version), headless, 1280x1024; program sha256 $(sha256sum "$program" | cut -c1-12);" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
  cat
  "$python" "$probe" table native="$work/native.json" xwayland="$work/xwayland.json"
  echo
  echo "When the compositor goes away (program started, 2 s later the compositor signalled):"
  sed 's/^/  /' "$work/gone.txt"
}
