#!/bin/sh
# End-to-end: the correction window opened from the writing window, a corrected text and a
# template opened through its own file dialogs, F4 for the automatic error marks, the end dialog
# cancelled, the marked text saved as ".KOR" and the saved file checked.
# Usage: vergleich.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"

# Windows-1252 files as the program writes them: "ü" is \374, "ß" is \337.
KORREKTUR="$ARBEIT/getippt.KOR"
VORLAGE="$ARBEIT/vorlage.ORI"
ZIEL="$ARBEIT/markiert.KOR"
printf 'der Hund bellt\r\neine gr\374ne Kugel' > "$KORREKTUR"
printf 'der gro\337e Hund bellt\r\neine gro\337e rote Kugel\r\n' > "$VORLAGE"

"$PROGRAMM" &
PID=$!
WID=$(fenster "Brevantolin V1.31")
xdotool windowfocus --sync "$WID"
# Text, template and protocol are all missing: the list of missing files comes first.
xdotool key ctrl+k
fokus "Bitte noch folgende Dateinamen öffnen"
xdotool key Escape
# Keys reach no other window of the program while a modal one is open.
dialog_weg "Bitte noch folgende Dateinamen öffnen"

VWID=$(fenster "Vergleichen und auswerten")
xdotool windowfocus --sync "$VWID"
xdotool key ctrl+k
dateiname "Korrektur-Datei öffnen" "$KORREKTUR"
fokus "getippt.KOR - Vergleichen und auswerten"
xdotool key ctrl+o
dateiname "Vorlagen-Datei öffnen" "$VORLAGE"

VWID=$(fenster "getippt.KOR - Vergleichen und auswerten")
xdotool windowfocus --sync "$VWID"
xdotool key F4
fokus "Autom. Fehlermarken-Vergabe abgeschlossen"
if [ -n "${VERGLEICH_BILD:-}" ]; then xwd -root -silent > "$VERGLEICH_BILD"; fi
xdotool key Escape
dialog_weg "Autom. Fehlermarken-Vergabe abgeschlossen"

xdotool windowfocus --sync "$VWID"
xdotool key ctrl+u
dateiname "Korrektur-Datei speichern unter" "$ZIEL"
warten "keine Korrektur-Datei gespeichert" test -s "$ZIEL"

printf 'der %%0<gro\337e>%%%%1%%Hund bellt\r\neine gr%%1%%\374ne %%0<rote>%%%%1%%Kugel\r\n' > "$ARBEIT/erwartet"
if ! cmp -s "$ZIEL" "$ARBEIT/erwartet"; then
  echo "FEHLER: gespeicherter Text weicht ab:"
  od -c "$ZIEL"
  exit 1
fi
echo "OK: Fehlermarken im gespeicherten Text"
