#!/bin/sh
# Installs what a fresh Debian 12 ("bookworm") machine lacks to build, run and test the program:
# the package names are that release's (libclang-rt-14-dev, Qt 6.4).
set -e
PAKETE="cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n libgl-dev libxkbcommon-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xauth xdotool xclip x11-apps poppler-utils unrtf"
# The screen-reader window look-up asks the X server through libxcb.
PAKETE="$PAKETE libxcb1-dev"
# Focus tests on a desktop: a window manager, and the accessibility bus read as a screen reader does.
PAKETE="$PAKETE openbox dbus at-spi2-core python3-gi gir1.2-atspi-2.0"
# Logout tests: an X session manager (xsm) and the tool it keeps its keys with (iceauth).
PAKETE="$PAKETE x11-session-utils x11-xserver-utils"
# Keys of the German layout (AltGr) in the end-to-end tests.
PAKETE="$PAKETE x11-xkb-utils"
FEHLT=""
for p in $PAKETE; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || FEHLT="$FEHLT $p"
done
if [ -n "$FEHLT" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $FEHLT
fi
