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
fehler() { echo "FEHLER: $*"; exit 1; }

"$PROGRAMM" &
PID=$!
WID=$(fenster_da "Dokument - Brevantolin V1.31")
[ -n "$WID" ] || fehler "kein Schreibfenster"
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool key --delay 80 a b space c
xdotool key ctrl+b
PWID=$(fenster_da "Schreibergebnis-Protokoll")
[ -n "$PWID" ] || fehler "kein Protokollfenster"
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+p
DWID=$(fenster_da "^Drucken\$")
[ -n "$DWID" ] || fehler "kein Druckdialog"
xdotool windowfocus --sync "$DWID"
xdotool key Return
i=0
while [ ! -s "$HOME/Protokoll.pdf" ] && [ $i -lt 100 ]; do i=$((i + 1)); xdotool sleep 0.1; done
[ -s "$HOME/Protokoll.pdf" ] || fehler "kein Protokoll.pdf im Heimordner: $(ls "$HOME")"
head -c 4 "$HOME/Protokoll.pdf" | grep -q "%PDF" || fehler "Protokoll.pdf ist kein PDF"
echo "OK: Druckdialog schlug Protokoll.pdf vor"
kill "$PID"
wait "$PID" || true
PID=
