#!/bin/sh
# End-to-end: the program is told to end while a typed text is unsaved, and nobody answers for
# it. With "signal" the candidate types on as the save question comes up after a SIGTERM: the
# keys land in the box, "n" is "Nein", and the program ends. With "abmelden" a real X session
# manager logs out without letting programs ask ("Immediately"). Either way the text typed so
# far lies in an emergency copy under the home folder; the next start names the copies' folder
# in one box, the start after that does not.
# Usage: notkopien.sh <brevantolin> signal|abmelden
set -eu
PROGRAMM=$1
ART=$2
. "$(dirname "$0")/e2e_hilfen.sh"
[ "$ART" = signal ] || . "$(dirname "$0")/xsm_hilfen.sh"
. "$(dirname "$0")/ende_hilfen.sh"
# The data folder a desktop gives by default, under the home folder.
unset XDG_DATA_HOME
KOPIEN="$HOME/.local/share/Brevantolin/Notkopien"
gesichert() { grep -lq "Sehr geehrte Damen" "$KOPIEN"/*.RTF 2>/dev/null; }

[ "$ART" = signal ] || sitzung 1
starten
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool key --delay 120 S e h r space g e e h r t e space D a m e n
if [ "$ART" = signal ]; then
  kill -s TERM "$PID"
  fokus "^Brevantolin V1\.31\$" "keine Frage nach SIGTERM"
  xdotool key --delay 120 u n d space H e r r e n
  geendet "SIGTERM, weitergetippt"
else
  abmelden 2
  geendet "Abmelden ohne Fragen"
  wait "$XSM_PID" || true
  XSM_PID=
  unset SESSION_MANAGER
fi
gesichert || fehler "keine Notkopie des Textes unter $KOPIEN: $(ls -A "$KOPIEN" 2>&1)"
echo "OK: $ART: der getippte Text liegt in einer Notkopie"

# The next start names the folder once; the copy stays where it is.
starten
antworten Return "Notkopien nach $ART"
kill -s TERM "$PID"
geendet "Start mit Notkopie"
gesichert || fehler "Notkopie nach dem Start weg"
# The start after that: the menu opens, no box came first.
starten
xdotool windowfocus --sync "$WID"
xdotool key alt+d
warten "Datei-Menü nicht aufgeklappt" menue_offen
frage_offen && fehler "Notkopien ein zweites Mal gemeldet"
xdotool key Escape
kill -s TERM "$PID"
geendet "zweiter Start mit Notkopie"
echo "OK: $ART: der nächste Start nennt den Ordner der Notkopien einmal"
