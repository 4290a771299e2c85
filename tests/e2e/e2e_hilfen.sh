# Shared by the end-to-end scripts (sourced, not run): a fresh home, configuration and runtime
# folder for the program, and helpers for its windows and file dialogs.
ARBEIT=$(mktemp -d)
PID=${PID:-}
# The program saves its settings when it is signalled: the folder goes only once it has ended,
# or the removal races its writing. With unsaved work the first signal asks the save question
# and the program runs on; a further one while the question is open ends it, so the signal is
# sent again until it has ended. One that hangs is killed after a while.
aufraeumen() {
  if [ -n "$PID" ] && kill "$PID" 2>/dev/null; then
    i=0
    while kill -0 "$PID" 2>/dev/null && [ $i -lt 300 ]; do
      i=$((i + 1))
      [ $((i % 20)) -ne 0 ] || kill "$PID" 2>/dev/null || true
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
# The windows xdotool search finds with these arguments. It ends with an X error when a window
# goes while it looks at it (a dialog closing): then it looks again.
suchen() {
  while :; do
    S=$(xdotool search "$@" 2>"$ARBEIT/xdotool.err") || true
    grep -q "X Error" "$ARBEIT/xdotool.err" || break
  done
  [ -z "$S" ] || echo "$S"
}
# The visible windows whose title matches.
sichtbar() { suchen --onlyvisible --name "$1"; }
# The first visible window whose title matches, once it is there; nothing when it never comes,
# so that the script names the missing window.
fenster_da() {
  i=0
  until W=$(sichtbar "$1" | head -1) && [ -n "$W" ]; do
    i=$((i + 1))
    [ $i -lt 600 ] || return 0
    sleep 0.1
  done
  echo "$W"
}
# Like fenster_da, but fails (and so ends an assignment under set -e) when it never comes.
fenster() {
  W=$(fenster_da "$1")
  [ -n "$W" ] || { echo "FEHLER: kein Fenster: $1" >&2; return 1; }
  echo "$W"
}
# Gives the window whose title matches the focus, once it is there; else fails with the message.
fokus() {
  W=$(fenster_da "$1")
  [ -n "$W" ] || fehler "${2:-kein Fenster: $1}"
  xdotool windowfocus --sync "$W"
}
# No window that xdotool search finds with these arguments.
keins() { [ -z "$(suchen "$@")" ]; }
# Waits until no visible window's title matches any more.
fenster_weg() { warten "Fenster bleibt offen: $1" keins --onlyvisible --name "$1"; }
# Waits until the program has destroyed the window of a closed dialog, not only hidden it: keys
# sent to the window below before that can be lost.
dialog_weg() { warten "Dialog bleibt: $1" keins --name "$1"; }
# The window with this id is no longer among those xdotool search finds with the other arguments.
ohne() {
  id=$1
  shift
  ! suchen "$@" | grep -qx "$id"
}
# A message box of the program (captioned with the bare title) answered with the key; waits until
# its window is destroyed, as the next box may follow at once under the same title.
antworten() {
  B=$(fenster_da "^Brevantolin V1\.31\$")
  [ -n "$B" ] || fehler "keine Meldung: $2"
  xdotool windowfocus --sync "$B"
  xdotool key "$1"
  warten "Meldung bleibt: $2" ohne "$B" --name "^Brevantolin V1\.31\$"
}
# The same answered with its default button.
box() { antworten Return "$1"; }
# Types a path into the file dialog with this title and accepts it with Return. The dialog's
# completion fills in the background: when a file begins with the path, Return waits until it
# lists it, for one that shows only after Return stays on the screen and takes the next key. A
# relative path is looked up in the folder the dialog shows, given as third argument.
annehmen() {
  fokus "$1"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  case $2 in /*) pfad=$2 ;; *) pfad=${3:-.}/$2 ;; esac
  ! ls -d "$pfad"* >/dev/null 2>&1 || warten "keine Vervollständigung für $2" menue_offen
  xdotool key Return
}
# The same, then waits until the dialog is gone.
dateiname() {
  annehmen "$1" "$2"
  dialog_weg "$1"
}
# Qt's question whether the file chosen in the file dialog with this title (and this window id)
# is to be replaced, a second window with the same title: answered with the key for "Ja"; waits
# until both are gone.
gefragt() { [ "$(sichtbar "$1" | wc -l)" -ge 2 ]; }
ueberschreiben() {
  warten "keine Frage zum Überschreiben: $4" gefragt "$1"
  xdotool windowfocus --sync "$(sichtbar "$1" | grep -vx "$2" | head -1)"
  xdotool key "$3"
  dialog_weg "$1"
}
# Starts the program ($PROGRAMM) and waits for its writing window (WID).
starten() {
  "$PROGRAMM" &
  PID=$!
  WID=$(fenster_da "Dokument - Brevantolin V1.31")
  [ -n "$WID" ] || fehler "kein Schreibfenster"
}
# Opens the Settings menu of the writing window with Alt+E and, once it is down, picks the item
# by its accelerator, if one is given.
einstellung() {
  xdotool windowfocus --sync "$WID"
  xdotool key alt+e
  [ -z "${1:-}" ] || { warten "Einstellungen nicht aufgeklappt" menue_offen; xdotool key "$1"; }
}
# The drop-down menus of the program on the screen: mapped windows of its class that bypass the
# window manager.
aufgeklappt() {
  for w in $(xwininfo -root -children | awk '/\("brevantolin" "Brevantolin"\)/ { print $1 }'); do
    info=$(xwininfo -id "$w" 2>/dev/null) || continue
    case "$info" in *"Map State: IsViewable"*"Override Redirect State: yes"*) echo "$w" ;; esac
  done
}
menue_offen() { [ -n "$(aufgeklappt)" ]; }
menue_zu() { [ -z "$(aufgeklappt)" ]; }
