# SPDX-License-Identifier: GPL-3.0-or-later
# A private X display with a window manager, for programs that need a real
# screen (screenshots, start-up figures). Source it, then call start_desktop;
# the display goes away when the calling script exits. An optional scale
# makes the screen that many times larger, for windows shown at that scale.
start_desktop() {
  local scale=${1:-1}
  display=":$((100 + RANDOM % 400))"
  Xvfb "$display" -screen 0 "$((1280 * scale))x$((1024 * scale))x24" -nolisten tcp >/dev/null 2>&1 &
  desktop_xvfb=$!
  trap 'kill ${desktop_wm:-} $desktop_xvfb 2>/dev/null || true' EXIT
  export DISPLAY=$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  openbox >/dev/null 2>&1 &
  desktop_wm=$!
  sleep 0.5
  unset QT_QPA_PLATFORM
}
