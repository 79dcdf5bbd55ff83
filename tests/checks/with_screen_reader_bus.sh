#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under X11 on a private display, with a session bus of
# its own and the accessibility bus and registry started on it, as a screen
# reader's desktop has them: the toolkit's accessibility bridge is then on.
#   with_screen_reader_bus.sh PROGRAM [ARGUMENTS...]
set -eu
exec dbus-run-session -- sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=generic QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"' with_screen_reader_bus "$@"
