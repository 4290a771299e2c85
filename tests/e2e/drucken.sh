#!/bin/sh
# End-to-end: the real print dialog proposes the document's own name with ".pdf". After a run
# the protocol window prints at once; its protocol has no folder yet, so the proposal lies in
# the home folder, and accepting the dialog as it stands writes that file.
# Usage: drucken.sh <brevantolin>
set -eu
PROGRAMM=$1
PID=
. "$(dirname "$0")/e2e_hilfen.sh"
# No print server: the dialog's PDF file is the only place to print to, whatever this machine has.
export CUPS_SERVER="$ARBEIT/kein-cups.sock"

starten
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool key --delay 80 a b space c
xdotool key ctrl+b
PWID=$(fenster_da "Schreibergebnis-Protokoll")
[ -n "$PWID" ] || fehler "kein Protokollfenster"
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+p
fokus "^Drucken\$" "kein Druckdialog"
xdotool key Return
warten "kein Protokoll.pdf im Heimordner" test -s "$HOME/Protokoll.pdf"
head -c 4 "$HOME/Protokoll.pdf" | grep -q "%PDF" || fehler "Protokoll.pdf ist kein PDF"
echo "OK: Druckdialog schlug Protokoll.pdf vor"
