#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the table of figures: start-up from outside on a private X display
# beside a minimal Qt window, then every benchmark program of the build.
# Needs a Release build (tools/setup.sh bench makes it) and Xvfb with openbox.
#   tools/bench.sh [build folder] [start-up runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-release}")
runs=${2:-9}

echo "ZELA figures: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs)"
echo "Ratios are ours over the comparison, in time or memory: below 1.00x ours is faster or smaller."

source "$root/tools/desktop.sh"
start_desktop
"$build/bench/startup_probe" -n "$runs" "start window=$build/src/zela" \
  "minimal Qt window=$build/bench/minimal_window" "minimal window with a line of text=$build/bench/minimal_text_window"

# Benchmark programs that show windows draw them offscreen.
export QT_QPA_PLATFORM=offscreen
for program in "$build"/bench/*_bench; do
  "$program"
done
