#!/bin/sh
# End-to-end: start the real program under a virtual X server, begin a run, type a few keys
# with known delays, stop, save the protocol through the protocol window's own file dialog,
# and check the saved file; then end the program with File/Exit and check that it left nothing in
# its temporary folder. Usage: smoke.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
DELAY=${SMOKE_DELAY:-200}
ARBEIT=$(mktemp -d)
trap 'kill $PID 2>/dev/null || true; rm -rf "$ARBEIT"' EXIT
export XDG_RUNTIME_DIR="$ARBEIT/run" HOME="$ARBEIT/home" XDG_CONFIG_HOME="$ARBEIT/config" TMPDIR="$ARBEIT/tmp"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$HOME"

"$PROGRAMM" &
PID=$!
WID=$(xdotool search --sync --onlyvisible --name "Brevantolin V1.31" | head -1)

# A second start: it ends at once with code 0 and the running instance takes the focus back
# from another program's window.
if command -v xclock >/dev/null; then
  xclock &
  UHR=$!
  CWID=$(xdotool search --sync --onlyvisible --class xclock | head -1)
  xdotool windowfocus --sync "$CWID"
  [ "$(xdotool getwindowfocus)" = "$CWID" ] || { echo "FEHLER: fremdes Fenster hat den Fokus nicht"; exit 1; }
  BEGINN=$(date +%s%N)
  timeout 5 "$PROGRAMM" || { echo "FEHLER: zweiter Start endete nicht mit 0"; exit 1; }
  echo "zweiter Start endete nach $(( ($(date +%s%N) - BEGINN) / 1000000 )) ms mit Code 0"
  i=0
  while [ "$(xdotool getwindowfocus)" != "$WID" ] && [ $i -lt 50 ]; do i=$((i + 1)); xdotool sleep 0.1; done
  [ "$(xdotool getwindowfocus)" = "$WID" ] || { echo "FEHLER: laufende Instanz kam nicht nach vorne"; exit 1; }
  kill $UHR
  echo "OK: zweiter Start holt die laufende Instanz nach vorne"
fi

xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool key --delay "$DELAY" a b space c Return d
xdotool key ctrl+b

PWID=$(xdotool search --sync --onlyvisible --name "Schreibergebnis-Protokoll" | head -1)
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+s
DWID=$(xdotool search --sync --onlyvisible --name "Protokoll-Datei speichern unter" | head -1)
xdotool windowfocus --sync "$DWID"
ZIEL="$ARBEIT/ergebnis.PRO"
xdotool key ctrl+a
xdotool type --delay 20 "$ZIEL"
xdotool key Return

i=0
while [ ! -s "$ZIEL" ] && [ $i -lt 100 ]; do i=$((i + 1)); xdotool sleep 0.1; done
[ -s "$ZIEL" ] || { echo "FEHLER: keine Protokolldatei gespeichert"; exit 1; }

"$LESEN" "$ZIEL" > "$ARBEIT/text.txt"
cat "$ARBEIT/text.txt"
for zeile in "Datum: " "Aktivierungszeit: " "Schreibzeit: " "Korrekturmöglichkeiten: " \
             "Schreibdauer: " "Bruttoanschläge: " "Bruttoanschläge pro Minute: " \
             "Durchschnitt Tasten in MS: "; do
  grep -q "^$zeile" "$ARBEIT/text.txt" || { echo "FEHLER: Zeile fehlt: $zeile"; exit 1; }
done
grep -q "^Bruttoanschläge: 6" "$ARBEIT/text.txt" || { echo "FEHLER: Bruttoanschläge"; exit 1; }

# Five key pairs, each interval close to the typed delay.
ANZAHL=0
for paar in '"a-b"' '"b-\[Leer\]"' '"\[Leer\]-c"' '"c-\[Eingabe\]"' '"\[Eingabe\]-d"'; do
  MS=$(grep "^$paar " "$ARBEIT/text.txt" | awk '{print $NF}' | tr -d '\r')
  [ -n "$MS" ] || { echo "FEHLER: Tastenpaar fehlt: $paar"; exit 1; }
  if [ "$MS" -lt $((DELAY - 40)) ] || [ "$MS" -gt $((DELAY + 150)) ]; then
    echo "FEHLER: $paar $MS ms statt etwa $DELAY"; exit 1
  fi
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
FWID=$(xdotool search --sync --onlyvisible --name "^Brevantolin V1\.31\$" | head -1)
xdotool windowfocus --sync "$FWID"
xdotool key n
i=0
while kill -0 $PID 2>/dev/null && [ $i -lt 100 ]; do i=$((i + 1)); xdotool sleep 0.1; done
if kill -0 $PID 2>/dev/null; then echo "FEHLER: Programm endete nicht nach Datei/Beenden"; exit 1; fi
CODE=0
wait $PID || CODE=$?
[ "$CODE" -eq 0 ] || { echo "FEHLER: Programm endete mit Code $CODE"; exit 1; }
if [ -n "$(ls -A "$TMPDIR")" ]; then
  echo "FEHLER: temporärer Ordner nicht leer:"; ls -la "$TMPDIR"; exit 1
fi
echo "OK: Datei/Beenden räumt den temporären Ordner auf"
