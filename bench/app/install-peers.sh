#!/usr/bin/env bash
# Installs the two viewers that startup_probe's peer comparison starts
# beside the program, and strace for its breakdown of a start: feh shows
# one frame, gifview (from gifsicle) the eighteen as an animated GIF.
# Does nothing when all are there. Run it once before
#   build/bench/startup_probe peers [rounds]
#   build/bench/startup_probe breakdown [starts]
set -euo pipefail

packages=(feh gifsicle strace)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
