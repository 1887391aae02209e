#!/usr/bin/env bash
# How much of a core the X server spends while the engine holds: the
# program shows the same frame on every pass then, which should cost the
# server nothing. The pointer rests over the picture, where the passes come
# thousands of times a second. Usage: held_server_load.sh PROGRAM [SECONDS]
set -euo pipefail
program=$1
seconds=${2:-5}

fd_file=$(mktemp)
"$(dirname "$0")/../../scripts/x-server.sh" 1 >"$fd_file" 2>/dev/null &
server=$!
trap 'kill $server ${zav:-} 2>/dev/null || true; rm -f "$fd_file"' EXIT
for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$fd_file")"

# Processor time of a process in clock ticks, user and system together.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

"$program" &
zav=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Tarvesk-ZAV" 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the window did not open" >&2; exit 1; }
sleep 1
xdotool mousemove --window "$window" 500 150
xdotool key period
sleep 1

measure() {
  local before after
  before=$(ticks $server)
  sleep "$seconds"
  after=$(ticks $server)
  echo "$(( (after - before) * 100 / $(getconf CLK_TCK) / seconds ))"
}
echo "X server while holding: $(measure) % of a core"
xdotool key plus
sleep 1
echo "X server while running: $(measure) % of a core"
