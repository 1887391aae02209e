#!/usr/bin/env bash
# What the screen reader Orca really speaks while zav is driven, headless:
# Xvfb, a private session bus, the accessibility bus with the screen-reader
# switch on, speech-dispatcher speaking through ALSA into a null device, and
# Orca writing its debug log, all with a private HOME. Once Orca has reported
# the window's focus it types '.', '.', '-' and clicks the picture twice,
# then prints each line Orca spoke, each "bad content sent to speak()" and
# each Python traceback from Orca's log, in order, and a summary.
#
#   scripts/screen-reader-speech.sh [PROGRAM] [--keep DIR] [--language LL]
#
# PROGRAM defaults to build/zav; --keep DIR keeps Orca's debug log and the
# other logs there (scripts/screen_reader_speech.py --from-log
# DIR/orca-debug.log reads one again); --language LL (such as de; en by
# default) starts the program in that language and has Orca speak it with a
# voice of that language. Exit status 0 when Orca spoke how to use the
# program once, when the window first got the focus, and the new state once
# after each of the step, the change of direction, entering hand mode and
# leaving it, all in the program's language, and nothing per frame of a run;
# 1 when not; 2 when the session could not be set up.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"

program="$root/build/zav"
arguments=()
while [ $# -gt 0 ]; do
  case "$1" in
    --keep|--language) arguments+=("$1" "$2"); shift 2 ;;
    -h|--help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) program="$1"; shift ;;
  esac
done

packages=(orca speech-dispatcher speech-dispatcher-espeak-ng xdotool xvfb dbus
          at-spi2-core python3-pyatspi libglib2.0-bin util-linux procps)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # Another apt-get may hold the lock for a while: wait for it.
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 \
    install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The program is rebuilt now and then: give a rebuild time to finish.
for _ in $(seq 120); do
  [ -x "$program" ] && break
  sleep 1
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

# A PID namespace of its own: Orca then sees no other user's Orca (it
# refuses to start beside one, and its --replace would kill them all), and
# whatever the helper starts ends with it. Without one (no privilege), the
# helper runs as it is and still ends what it started.
isolate=()
if unshare --pid --fork --mount-proc --kill-child=SIGTERM true 2>/dev/null; then
  isolate=(unshare --pid --fork --mount-proc --kill-child=SIGTERM)
elif pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "another Orca of this user runs, and no PID namespace can be had" >&2
  exit 2
fi

helper=""
cleanup() {
  # The helper ends what it started on SIGTERM. In a namespace it is the
  # child of unshare, which blocks SIGTERM while it waits; once unshare is
  # gone, the namespace and all left in it go too.
  [ -n "$helper" ] && kill -0 "$helper" 2>/dev/null || return 0
  local target="$helper"
  if [ ${#isolate[@]} -gt 0 ]; then
    target="$(pgrep -P "$helper" | head -n 1)"
  fi
  [ -n "$target" ] && kill -TERM "$target" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$helper" 2>/dev/null || return 0
    sleep 0.2
  done
  kill -KILL "$helper" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

started=$EPOCHREALTIME
"${isolate[@]}" /usr/bin/python3 "$here/screen_reader_speech.py" "$program" \
  ${arguments[@]+"${arguments[@]}"} &
helper=$!
status=0
wait "$helper" || status=$?
helper=""
awk -v from="$started" -v to="$EPOCHREALTIME" 'BEGIN { printf "Took %.1f s.\n", to - from }'
exit "$status"
