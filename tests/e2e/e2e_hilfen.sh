# Shared by the end-to-end scripts (sourced, not run): a fresh home, configuration and runtime
# folder for the program, and helpers for its windows and file dialogs.
ARBEIT=$(mktemp -d)
PID=${PID:-}
# The program saves its settings when it is signalled: the folder goes only once it has ended,
# or the removal races its writing. One that hangs is killed after a while.
aufraeumen() {
  if [ -n "$PID" ] && kill "$PID" 2>/dev/null; then
    i=0
    while kill -0 "$PID" 2>/dev/null && [ $i -lt 300 ]; do
      i=$((i + 1))
      sleep 0.1
    done
    kill -KILL "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
  fi
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
export XDG_RUNTIME_DIR="$ARBEIT/run" HOME="$ARBEIT/home" XDG_CONFIG_HOME="$ARBEIT/config" TMPDIR="$ARBEIT/tmp"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$HOME"

# A script may define its own, e.g. to take a screenshot first.
fehler() {
  echo "FEHLER: $*"
  exit 1
}
# Runs the command until it succeeds. The bound only names a state that never comes: a busy
# machine makes each round slower, never the wait shorter.
warten() {
  meldung=$1
  shift
  i=0
  until "$@"; do
    i=$((i + 1))
    [ $i -lt 600 ] || fehler "$meldung"
    sleep 0.1
  done
}
# The first visible window whose title holds the text, once it is there.
fenster() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Like fenster, but gives up after a while so that a missing window is named.
fenster_da() { timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Waits until no visible window's title matches any more.
fenster_weg() {
  i=0
  while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 600 ] || fehler "Fenster bleibt offen: $1"
    sleep 0.1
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
# The drop-down menus of the program on the screen: mapped windows of its class that bypass the
# window manager.
aufgeklappt() {
  for w in $(xwininfo -root -children | awk '/\("brevantolin" "Brevantolin"\)/ { print $1 }'); do
    info=$(xwininfo -id "$w")
    case "$info" in *"Map State: IsViewable"*"Override Redirect State: yes"*) echo "$w" ;; esac
  done
}
menue_offen() { [ -n "$(aufgeklappt)" ]; }
menue_zu() { [ -z "$(aufgeklappt)" ]; }
