#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and then either starts the program or runs every test.
#   tools/setup.sh run    install what is missing, build, start the program
#   tools/setup.sh test   install what is missing, build, run all tests
#                         (once with warnings as errors, once with every
#                         optional part left out, once under AddressSanitizer
#                         and UndefinedBehaviorSanitizer), then a short run of
#                         every fuzz target
#   tools/setup.sh package
#                         build the Debian package zela_<version>_<arch>.deb
#                         into build-package and check it with lintian
#   tools/setup.sh bench  build in Release and print the table of figures
#   tools/setup.sh screenshots [folder] [scale]
#                         a screenshot of every window, at a scale of 1 or 2
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libimagequant-dev libbenchmark-dev fonts-liberation fonts-dejavu-core
          qt6-translations-l10n desktop-file-utils appstream libx11-dev libxdamage-dev clang libclang-rt-14-dev
          poppler-utils dpkg-dev debhelper lintian xvfb xauth dbus at-spi2-core
          qt6-multimedia-dev libsndfile1-dev libsamplerate0-dev)
case "$mode" in screenshots|bench) packages+=(openbox x11-utils) ;; esac

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# What dpkg-buildpackage checks before it builds: the tools every Debian
# package is built with (build-essential) and the package's own
# Build-Depends, read from debian/control.
if [ "$mode" = package ] && ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  build_depends=$(sed -n '/^Build-Depends:/,/^[^[:space:]]/{s/^Build-Depends://;/^[^[:space:]]/!p}' debian/control |
                  tr -s '\n ' '  ')
  echo "Installing what the package is built with: build-essential,$build_depends"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get satisfy -y -qq --no-install-recommends \
    "build-essential:native, $build_depends"
fi

jobs=$(nproc)

configure() { # dir, extra cmake options...
  local dir=$1; shift
  # Only the line naming the optional parts left out, if any.
  cmake -G Ninja -S . -B "$dir" "$@" | { grep -E '^-- Optional parts' || true; }
}
build() { # dir, extra cmake options...: everything, tests and benchmarks too
  configure "$@"
  cmake --build "$1" -j "$jobs"
}

case "$mode" in
  run)
    # The program and the pictures it shows, not its tests and tools.
    configure build
    cmake --build build -j "$jobs" --target zela
    cd build
    exec ./src/zela
    ;;
  test)
    build build -DZELA_WERROR=ON
    (cd build && ctest --output-on-failure -j "$jobs")
    # As on a machine with only the program's own dependencies: every
    # optional part left out, the program and its tests still build and pass.
    build build-plain -DZELA_WERROR=ON -DZELA_PLAIN=ON
    (cd build-plain && ctest --output-on-failure -j "$jobs")
    build build-sanitize -DZELA_WERROR=ON -DZELA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       ctest --output-on-failure -j "$jobs")
    # Each fuzz target for a short time over its committed corpus.
    build build-fuzz -DZELA_FUZZ=ON -DZELA_WERROR=ON -DCMAKE_CXX_COMPILER=clang++
    (cd build-fuzz && ctest --output-on-failure -j "$jobs")
    ;;
  package)
    "$root/tools/package.sh" "$root/build-package"
    lintian --fail-on error --info "$root"/build-package/zela_*.changes
    ;;
  bench)
    build build-release -DCMAKE_BUILD_TYPE=Release
    exec "$root/tools/bench.sh" "$root/build-release"
    ;;
  screenshots)
    build build
    exec "$root/tools/screenshots.sh" "${2:-$root/build/screenshots}" "${3:-1}"
    ;;
  *)
    echo "usage: tools/setup.sh run|test|package|bench|screenshots [folder] [scale]" >&2
    exit 2
    ;;
esac
