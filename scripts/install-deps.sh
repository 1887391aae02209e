#!/usr/bin/env bash
# Installs the Debian packages the build, the program, the tests (on X11
# and, with sway and weston, on Wayland) and the Debian package (dpkg-shlibdeps, from
# dpkg-dev) need, and the package's checks (lintian, groff, python3-debian);
# the translations Qt's Linguist tools (their CMake files come with
# qt6-tools-dev), Qt's own translations, gettext and po4a, and their length
# check espeak-ng and kakasi (kanji to kana, which espeak-ng reads); does
# nothing when all of them are there. Given package names, it installs those
# instead, the same way. The accessibility test reads the
# window through a private session bus (dbus-daemon), the accessibility bus
# (at-spi2-core) and pyatspi; the screen-reader test runs Orca, which speaks
# through speech-dispatcher and espeak-ng. The fuzzer's runtime comes with
# the version of the clang that is installed, so it is asked for once clang
# is there. The web page builds with emscripten and is tested in headless
# Chromium, driven from Node.js by the npm packages that package-lock.json
# pins, which `npm ci` installs into node_modules when it is missing or
# older than the lock file.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  clang clang-format clang-tidy
  qt6-base-dev libturbojpeg0-dev libjpeg62-turbo-dev libxcb1-dev libwayland-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils openbox imagemagick
  sway grim wtype qt6-wayland weston
  desktop-file-utils appstream dpkg-dev
  dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng procps util-linux
  lintian groff-base python3-debian
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext po4a espeak-ng kakasi
  emscripten chromium nodejs
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
updated=0

# install PACKAGE...: those of them that are not installed yet.
install() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$updated" -eq 0 ]; then
    "${sudo[@]}" apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# Other packages by name, such as the benchmarks' peer viewers, in their
# place.
if [ $# -gt 0 ]; then
  install "$@"
  exit 0
fi

install "${packages[@]}"
clang_major=$(clang -dumpversion | cut -d. -f1)
install "libclang-rt-$clang_major-dev"
# A Node.js from elsewhere may bring its own npm, which Debian's would
# replace.
if ! command -v npm >/dev/null; then
  install npm
fi

cd "$(dirname "$0")/.."
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "Installing the npm packages of package-lock.json"
  npm ci --no-audit --no-fund
fi
