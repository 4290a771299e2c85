#!/bin/sh
# A desktop test that hangs, for abbruch_spurlos.sh: the program on the virtual X server of
# xvfb.sh with the window manager, the session bus and the accessibility bus of fenstermanager.sh.
# Once all of it runs, the test's folder and display number are written to the file given, and
# the script waits to be killed.
# Usage: abbruch_opfer.sh <brevantolin> <file>
set -eu
PROGRAMM=$1
UMGEBUNG=$2
. "$(dirname "$0")/../e2e/e2e_hilfen.sh"
. "$(dirname "$0")/../e2e/fenstermanager.sh"
starten
# The accessibility bus is started on the first question for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
echo "$BREVANTOLIN_TESTORDNER ${DISPLAY#:}" >"$UMGEBUNG.neu"
mv "$UMGEBUNG.neu" "$UMGEBUNG"
exec sleep infinity
