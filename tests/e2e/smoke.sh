#!/bin/sh
# End-to-end: start the real program under a virtual X server, begin a run, type a few keys,
# stop, save the protocol through the protocol window's own file dialog, and check the saved
# file; then end the program with File/Exit and check that it left nothing in its temporary
# folder. How closely the logged intervals follow the typing depends on the machine's load:
# bench/tastenabstand.sh measures that. Usage: smoke.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
. "$(dirname "$0")/e2e_hilfen.sh"

# The writing window has the focus.
vorne() { [ "$(xdotool getwindowfocus)" = "$WID" ]; }

"$PROGRAMM" &
PID=$!
WID=$(fenster "Brevantolin V1.31")

# A second start: it ends at once with code 0 and the running instance takes the focus back
# from another program's window.
if command -v xclock >/dev/null; then
  xclock &
  UHR=$!
  CWID=$(xdotool search --sync --onlyvisible --class xclock | head -1)
  xdotool windowfocus --sync "$CWID"
  [ "$(xdotool getwindowfocus)" = "$CWID" ] || { echo "FEHLER: fremdes Fenster hat den Fokus nicht"; exit 1; }
  BEGINN=$(date +%s%N)
  # The bound only keeps a second start that hangs from holding up the test.
  timeout 60 "$PROGRAMM" || fehler "zweiter Start endete nicht mit 0"
  echo "zweiter Start endete nach $(( ($(date +%s%N) - BEGINN) / 1000000 )) ms mit Code 0"
  warten "laufende Instanz kam nicht nach vorne" vorne
  kill $UHR
  echo "OK: zweiter Start holt die laufende Instanz nach vorne"
fi

xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool key --delay 200 a b space c Return d
xdotool key ctrl+b

PWID=$(fenster "Schreibergebnis-Protokoll")
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+s
ZIEL="$ARBEIT/ergebnis.PRO"
dateiname "Protokoll-Datei speichern unter" "$ZIEL"
warten "keine Protokolldatei gespeichert" test -s "$ZIEL"

"$LESEN" "$ZIEL" > "$ARBEIT/text.txt"
cat "$ARBEIT/text.txt"
for zeile in "Datum: " "Aktivierungszeit: " "Schreibzeit: " "Korrekturmöglichkeiten: " \
             "Schreibdauer: " "Bruttoanschläge: " "Bruttoanschläge pro Minute: " \
             "Durchschnitt Tasten in MS: "; do
  grep -q "^$zeile" "$ARBEIT/text.txt" || { echo "FEHLER: Zeile fehlt: $zeile"; exit 1; }
done
grep -q "^Bruttoanschläge: 6" "$ARBEIT/text.txt" || { echo "FEHLER: Bruttoanschläge"; exit 1; }

# Five key pairs, each with its interval in milliseconds.
ANZAHL=0
for paar in '"a-b"' '"b-\[Leer\]"' '"\[Leer\]-c"' '"c-\[Eingabe\]"' '"\[Eingabe\]-d"'; do
  MS=$(grep "^$paar " "$ARBEIT/text.txt" | awk '{print $NF}' | tr -d '\r')
  case "$MS" in '' | *[!0-9]*) fehler "Tastenpaar fehlt oder ohne Zeit: $paar" ;; esac
  ANZAHL=$((ANZAHL + 1))
done
echo "OK: $ANZAHL Tastenpaare"

# File/Exit (Alt+F4) from the writing window, after the protocol window is closed; the typed
# text is not saved ("Nein"). The program ends with code 0 and has deleted its windows, so
# the protocol window's scratch file is gone from the temporary folder.
[ -n "$(ls -A "$TMPDIR")" ] || { echo "FEHLER: keine Hilfsdatei im temporären Ordner"; exit 1; }
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+F4
xdotool windowfocus --sync "$WID"
xdotool key alt+F4
# The save question: a box captioned with the program's title alone.
fokus "^Brevantolin V1\.31\$"
xdotool key n
beendet() { ! kill -0 $PID 2>/dev/null; }
warten "Programm endete nicht nach Datei/Beenden" beendet
CODE=0
wait $PID || CODE=$?
PID=
[ "$CODE" -eq 0 ] || { echo "FEHLER: Programm endete mit Code $CODE"; exit 1; }
if [ -n "$(ls -A "$TMPDIR")" ]; then
  echo "FEHLER: temporärer Ordner nicht leer:"; ls -la "$TMPDIR"; exit 1
fi
echo "OK: Datei/Beenden räumt den temporären Ordner auf"
