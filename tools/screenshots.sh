#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves a screenshot of every window of the program into a folder (default:
# build/screenshots), on a private X display with a window manager.
#   tools/screenshots.sh [folder] [scale]
# A scale of 2 shows the program as on a projector or a 4K screen set to 2
# (QT_SCALE_FACTOR), on a screen twice as large.
# Needs the build (tools/setup.sh builds it) and Xvfb with openbox.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$build/screenshots}")
scale=${2:-1}
case "$scale" in 1|2|3) ;; *) echo "scale must be 1, 2 or 3" >&2; exit 2 ;; esac
mkdir -p "$out"

source "$root/tools/desktop.sh"
start_desktop "$scale"
export QT_SCALE_FACTOR=$scale
cd "$build"
"$build/tools/tour" "$out"
