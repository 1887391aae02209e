#!/usr/bin/env bash
# Builds as a packager would: every combination of BUILD_TESTING,
# ZAV_BUILD_BENCHMARKS and ZAV_BUILD_FUZZERS configures, each from a clean
# folder, with the system's compiler and without the presets (so warnings
# are not errors, as in a distribution's build). Then the program alone
# (all three off) is built twice as Debian builds its packages, with the
# flags of dpkg-buildflags, in two folders one after the other: it builds
# without a word about the hardening those flags already ask for, starts,
# and both builds make the same Debian package byte for byte. With
# ZAV_PICTURES_FROM set to a build folder of the same sources, the two
# program builds take its drawn pictures instead of drawing them again.
# Folders in build-packager/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=build-packager
rm -rf "$root"
mkdir -p "$root"

# configure TESTS BENCHMARKS FUZZERS: into a folder of its own, its output
# in a log beside it.
configure() {
  local folder="$root/tests-$1-benchmarks-$2-fuzzers-$3"
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING="$1" -DZAV_BUILD_BENCHMARKS="$2" -DZAV_BUILD_FUZZERS="$3" \
    >"$folder.log" 2>&1
}

# All at once: each waits on its compiler checks more than on a processor.
declare -A configuring=()
for tests in ON OFF; do
  for benchmarks in ON OFF; do
    for fuzzers in ON OFF; do
      configure $tests $benchmarks $fuzzers &
      configuring[$!]="$tests $benchmarks $fuzzers"
    done
  done
done
failed=0
for pid in "${!configuring[@]}"; do
  if ! wait "$pid"; then
    read -r tests benchmarks fuzzers <<<"${configuring[$pid]}"
    cat "$root/tests-$tests-benchmarks-$benchmarks-fuzzers-$fuzzers.log"
    echo "configuring with tests $tests, benchmarks $benchmarks, fuzzers $fuzzers failed" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "all eight combinations configure"

# Pictures to take from a folder that has none are refused while
# configuring, with the reason (which CMake wraps over lines).
nowhere="$root/pictures-from-nowhere"
if cmake -S . -B "$nowhere" -DZAV_PICTURES_FROM="$root/nowhere" >"$nowhere.log" 2>&1 ||
  ! tr -s ' \n' ' ' <"$nowhere.log" | grep -q "holds no drawn pictures"; then
  cat "$nowhere.log"
  echo "a build took its pictures from a folder that holds none" >&2
  exit 1
fi
echo "a folder without drawn pictures is refused"

# package FOLDER: the optimised program alone, built and packaged in FOLDER
# with Debian's flags; the build's output in a log beside it.
package() {
  local folder=$1
  {
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_TESTING=OFF -DZAV_BUILD_BENCHMARKS=OFF -DZAV_BUILD_FUZZERS=OFF \
      -DZAV_PICTURES_FROM="${ZAV_PICTURES_FROM:-}" &&
      cmake --build "$folder" -j"$(nproc)" &&
      (cd "$folder" && cpack -G DEB)
  } >"$folder.log" 2>&1 || {
    tail -n 40 "$folder.log"
    echo "the program alone does not build or package in $folder" >&2
    exit 1
  }
  if grep -n "_FORTIFY_SOURCE" "$folder.log"; then
    echo "the build spoke of the hardening Debian's flags ask for" >&2
    exit 1
  fi
}

first="$root/program"
package "$first"
# With no display it must say so and exit with status 1: it was built whole
# and starts. It says so in English whatever the language of the session.
status=0
output=$(DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= LANGUAGE= LC_ALL=C.UTF-8 "$first/zav" 2>&1) ||
  status=$?
if [ "$status" -ne 1 ] || [[ "$output" != *"cannot open an X11 display"* ]]; then
  echo "the program alone built, but started with status $status: $output" >&2
  exit 1
fi
echo "the program alone builds and starts: $(du -h "$first/zav" | cut -f1)"

# The second build starts later and elsewhere; the time of neither may
# show in the package.
second="$root/program-again"
package "$second"
debs=("$first"/zav_*.deb "$second"/zav_*.deb)
if ! cmp "${debs[0]}" "${debs[1]}"; then
  for deb in "${debs[@]}"; do
    echo "$deb:"
    ar tv "$deb"
    dpkg-deb -c "$deb"
    unpacked=$(mktemp -d)
    dpkg-deb -x "$deb" "$unpacked"
    readelf -n "$unpacked/usr/bin/zav" | grep "Build ID"
    rm -rf "$unpacked"
  done
  echo "two builds of the same commit made different packages" >&2
  exit 1
fi
echo "two builds in two folders at two times make the same package: $(basename "${debs[0]}")"
