# Shared by the end-to-end scripts (sourced, not run): a fresh home, configuration and runtime
# folder for the program, and helpers for its windows and file dialogs.
ARBEIT=$(mktemp -d)
trap 'kill $PID 2>/dev/null || true; rm -rf "$ARBEIT"' EXIT
export XDG_RUNTIME_DIR="$ARBEIT/run" HOME="$ARBEIT/home" XDG_CONFIG_HOME="$ARBEIT/config" TMPDIR="$ARBEIT/tmp"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$HOME"

# The first visible window whose title holds the text, once it is there.
fenster() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Like fenster, but gives up after a few seconds so that a missing window is named.
fenster_da() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Waits until no visible window's title matches any more (the script defines fehler).
fenster_weg() {
  i=0
  while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 50 ] || fehler "Fenster bleibt offen: $1"
    xdotool sleep 0.1
  done
}
# A message box of the program (captioned with the bare title) answered with its default button.
box() {
  B=$(fenster_da "^Brevantolin V1\.31\$")
  [ -n "$B" ] || fehler "keine Meldung: $1"
  xdotool windowfocus --sync "$B"
  xdotool key Return
  fenster_weg "^Brevantolin V1\.31\$"
}
# Types a path into the focused file dialog and accepts it.
dateiname() {
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
}
