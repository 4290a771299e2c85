#!/bin/sh
# End-to-end with a real X session manager (xsm): logging out of the desktop while a typed text
# and its protocol are unsaved, the protocol window open modally. A logout that lets programs
# ask brings the save questions as for Alt+F4: "Abbrechen" stops the logout and the program
# runs on, "Nein" to each ends it with code 0. A logout without asking ends the program at once,
# with no question. A logout while the user has Alt+F4's question open stops there, the question
# still open. Each logout has a session manager of its own.
# Usage: abmelden.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
XSM_PID=
trap 'aufraeumen; [ -z "$XSM_PID" ] || kill "$XSM_PID" 2>/dev/null || true' EXIT
# The keys of client and manager, in the work folder (with a runtime folder set, the library
# would look for them there, where the manager did not put them).
export ICEAUTHORITY="$ARBEIT/ICEauthority"

# A session manager with a home of its own (it keeps its sessions there); the one client it
# starts tells its address, which the program then gets.
sitzung() {
  SITZUNG="$ARBEIT/sitzung$1"
  mkdir -p "$SITZUNG"
  printf '%s\n' "sh -c 'echo \"\$SESSION_MANAGER\" >$SITZUNG/adresse'" >"$SITZUNG/.xsmstartup"
  HOME="$SITZUNG" xsm >"$SITZUNG/xsm.log" 2>&1 &
  XSM_PID=$!
  warten "xsm startet nicht" test -s "$SITZUNG/adresse"
  SESSION_MANAGER=$(cat "$SITZUNG/adresse")
  export SESSION_MANAGER
  XSM=$(fenster "^xsm: ")
}
. "$(dirname "$0")/ende_hilfen.sh"

# xsm's drop-down menu: a viewable window without a name that bypasses the window manager.
xsm_menue() {
  MENUE=
  for w in $(xwininfo -root -children | awk '/\(has no name\): \(\)/ { print $1 }'); do
    info=$(xwininfo -id "$w" 2>/dev/null) || continue
    case "$info" in *"Map State: IsViewable"*"Override Redirect State: yes"*) MENUE=$w ;; esac
  done
  [ -n "$MENUE" ]
}
# "Shutdown" in xsm's window, the bottom right of its four buttons, held down; the item of its
# menu (1 "With Checkpoint", 2 "Immediately") chosen by letting go on it.
abmelden() {
  xdotool windowraise "$XSM"
  # shellcheck disable=SC2046
  set -- "$1" $(xwininfo -id "$XSM" -tree | awk '/\(has no name\): \(\)/ {
    split($NF, p, "+"); split($(NF - 1), g, /[x+]/)
    if (p[2] + p[3] > best) { best = p[2] + p[3]; x = p[2] + int(g[1] / 2); y = p[3] + int(g[2] / 2) }
  } END { print x, y }')
  xdotool mousemove --sync "$2" "$3" mousedown 1
  warten "Menü von xsm nicht aufgeklappt" xsm_menue
  G=$(xwininfo -id "$MENUE")
  MX=$(echo "$G" | awk '/Absolute upper-left X/ { print $NF }')
  MY=$(echo "$G" | awk '/Absolute upper-left Y/ { print $NF }')
  MH=$(echo "$G" | awk '/Height:/ { print $NF }')
  xdotool mousemove --sync $((MX + 20)) $((MY + MH * (2 * $1 - 1) / 4)) mouseup 1
}
# With a checkpoint xsm asks for the session's name first; Return starts the logout.
mit_sicherung() {
  abmelden 1
  fokus "^Shutdown\$" "kein Dialog von xsm zum Abmelden"
  xdotool type --delay 20 pruefung
  xdotool key Return
}

# "Abbrechen" at the first question stops the logout: xsm names the program that did not agree,
# and the program runs on with its protocol window. Two signals end it.
sitzung 1
lauf
mit_sicherung
antworten Escape "Protokoll speichern? (Abmelden)"
fenster "^Save Failure\$" >/dev/null
laeuft || fehler "Programm endete nach Abbrechen"
[ -n "$(sichtbar "Schreibergebnis-Protokoll")" ] || fehler "Protokollfenster nach Abbrechen zu"
echo "OK: Abbrechen in der Frage hält die Abmeldung auf, das Programm läuft weiter"
kill "$PID"
warten "keine Frage nach SIGTERM" frage_offen
kill "$PID"
geendet "nach abgebrochener Abmeldung"
kill "$XSM_PID"
wait "$XSM_PID" || true
XSM_PID=

# Logged out without asking: the program ends at once, nothing asked.
sitzung 2
lauf
abmelden 2
geendet "Abmelden ohne Fragen"
frage_offen && fehler "Frage beim Abmelden ohne Fragen"
wait "$XSM_PID" || true
XSM_PID=
echo "OK: Abmelden ohne Fragen beendet das Programm sofort mit Code 0"

# "Nein" to both questions: the program ends with code 0 and the session with it.
sitzung 3
lauf
mit_sicherung
antworten n "Protokoll speichern? (Abmelden)"
antworten n "Text speichern? (Abmelden)"
geendet "Abmelden, Nein, Nein"
warten "xsm endete nicht" eval '! kill -0 "$XSM_PID" 2>/dev/null'
XSM_PID=
echo "OK: Abmelden fragt nach Protokoll und Text, Nein zu beiden beendet mit Code 0"

# Alt+F4's question already open: the logout stops (xsm names the program) and the question
# stays; "Nein" then ends the program as Alt+F4 does.
sitzung 4
getippt_schliessen
mit_sicherung
fenster "^Save Failure\$" >/dev/null
laeuft || fehler "Programm endete beim Abmelden in der Frage"
frage_offen || fehler "Frage nach Alt+F4 beim Abmelden geschlossen"
antworten n "Text speichern? (Alt+F4)"
geendet "Alt+F4, Abmelden, Nein"
kill "$XSM_PID"
wait "$XSM_PID" || true
XSM_PID=
echo "OK: Abmelden in der Frage nach Alt+F4 hält an, die Frage bleibt offen"
