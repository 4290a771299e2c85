#!/bin/sh
# How closely the logged intervals follow the typing: the real program under a virtual X server,
# keys typed with a known delay, the saved protocol's key pairs compared with it. The program
# logs when a key arrives, so a busy machine moves the figures; run it on a quiet one. Exits 1
# when an interval is off by more than the bounds below, except in the short run
# (BREVANTOLIN_BENCH_KURZ), which judges no speed.
# Usage: tastenabstand.sh <brevantolin> <pro_lesen> (DISPLAY set; TASTENABSTAND_MS, default 200)
set -eu
PROGRAMM=$1
LESEN=$2
DELAY=${TASTENABSTAND_MS:-200}
. "$(dirname "$0")/../tests/e2e/e2e_hilfen.sh"

"$PROGRAMM" &
PID=$!
WID=$(fenster "Brevantolin V1.31")
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool key --delay "$DELAY" a b space c Return d
xdotool key ctrl+b
fokus "Schreibergebnis-Protokoll"
xdotool key ctrl+s
ZIEL="$ARBEIT/ergebnis.PRO"
dateiname "Protokoll-Datei speichern unter" "$ZIEL"
warten "keine Protokolldatei gespeichert" test -s "$ZIEL"

"$LESEN" "$ZIEL" > "$ARBEIT/text.txt"
ABWEICHUNG=0
for paar in '"a-b"' '"b-\[Leer\]"' '"\[Leer\]-c"' '"c-\[Eingabe\]"' '"\[Eingabe\]-d"'; do
  MS=$(grep "^$paar " "$ARBEIT/text.txt" | awk '{print $NF}' | tr -d '\r')
  [ -n "$MS" ] || fehler "Tastenpaar fehlt: $paar"
  echo "$(echo "$paar" | tr -d '\\') $MS ms (getippt mit $DELAY ms)"
  if [ "$MS" -lt $((DELAY - 40)) ] || [ "$MS" -gt $((DELAY + 150)) ]; then ABWEICHUNG=1; fi
done
[ $ABWEICHUNG -eq 0 ] || [ -n "${BREVANTOLIN_BENCH_KURZ:-}" ] || fehler "Abstand weicht um mehr als -40/+150 ms ab"
echo "OK: Abstände wie getippt"
