#!/usr/bin/env bash
# Saves a screenshot of every window of the program into a folder (default:
# build/screenshots), on a private X display with a window manager.
# Needs the build (tools/setup.sh builds it) and Xvfb with openbox.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$build/screenshots}")
mkdir -p "$out"

source "$root/tools/desktop.sh"
start_desktop
cd "$build"
"$build/tools/tour" "$out"
