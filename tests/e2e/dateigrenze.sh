#!/bin/sh
# End-to-end: the real program under a file-size limit (ulimit -f 2, set for the program alone)
# that its settings file and a typed text are larger than. Starting a run saves the settings:
# the save fails with a message, the program keeps running and the old settings file stays
# byte for byte. The typed text saved with Ctrl+S over an older file fails the same way and
# leaves that file as it was, and the protocol of the run as well; nothing is left beside them.
# Usage: dateigrenze.sh <brevantolin>
set -eu
PROGRAMM=$1
PID=
. "$(dirname "$0")/e2e_hilfen.sh"
DATEI="$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini"
BRIEF="$ARBEIT/brief.RTF"
PROTOKOLL="$ARBEIT/lauf.PRO"

# The program is still there: no signal of the limit ended it.
laeuft() { kill -0 "$PID" 2>/dev/null || fehler "Programm beendet nach: $1"; }
# The question box of the program answered with "Nein".
nein() { antworten n "$1"; }
# Types the path into the save dialog with the given title and confirms replacing the file.
ersetzen() {
  D=$(fenster_da "$1")
  [ -n "$D" ] || fehler "kein Dialog: $1"
  annehmen "$1" "$2"
  # Qt's own question whether the existing file is to be replaced: "Ja".
  ueberschreiben "$1" "$D" alt+j "$2"
}

# Settings above the limit: the last folder is a long path that exists.
ORDNER=$ARBEIT
for i in 1 2 3 4 5; do ORDNER="$ORDNER/$(head -c 200 /dev/zero | tr '\0' o)"; done
mkdir -p "$ORDNER" "$(dirname "$DATEI")"
printf '[General]\nFilePath=%s/\n' "$ORDNER" > "$DATEI"
[ "$(wc -c < "$DATEI")" -gt 1024 ] || fehler "Einstellungsdatei zu klein"
cp "$DATEI" "$ARBEIT/alt.ini"
printf 'alter Brief\r\n' > "$BRIEF"
printf 'altes Protokoll\r\n' > "$PROTOKOLL"

( ulimit -f 2 && exec "$PROGRAMM" ) &
PID=$!
WID=$(fenster_da "Dokument - Brevantolin V1.31")
[ -n "$WID" ] || fehler "kein Schreibfenster"
laeuft "Start"

# Ctrl+N saves the settings before the run begins; with nothing typed it asks nothing else.
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
box "Einstellungen nicht gespeichert"
laeuft "Einstellungen speichern"
cmp "$DATEI" "$ARBEIT/alt.ini" || fehler "Einstellungsdatei verändert"
[ "$(ls -A "$(dirname "$DATEI")")" = Brevantolin.ini ] || fehler "Reste neben der Einstellungsdatei"
echo "OK: Einstellungen über der Grenze: Meldung, Programm läuft, Datei unverändert"

# A run of 1100 keys; its protocol is larger than the limit too.
xdotool windowfocus --sync "$WID"
xdotool type --delay 2 "$(head -c 1100 /dev/zero | tr '\0' a)"
xdotool key ctrl+b
PWID=$(fenster_da "Schreibergebnis-Protokoll")
[ -n "$PWID" ] || fehler "kein Protokollfenster"
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+s
ersetzen "Protokoll-Datei speichern unter" "$PROTOKOLL"
# This message is closed by a click on its button (OK, at the lower right).
B=$(fenster_da "^Brevantolin V1\.31\$")
[ -n "$B" ] || fehler "keine Meldung: Protokoll nicht gespeichert"
eval "$(xdotool getwindowgeometry --shell "$B")"
xdotool mousemove --window "$B" $((WIDTH - 45)) $((HEIGHT - 22)) click 1
dialog_weg "^Brevantolin V1\.31\$"
laeuft "Protokoll speichern"
[ "$(cat "$PROTOKOLL")" = "$(printf 'altes Protokoll\r\n')" ] || fehler "Protokolldatei verändert"
# Closed without saving: the protocol window asks about its changes.
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+F4
nein "Änderungen im Protokoll speichern?"
fenster_weg "Schreibergebnis-Protokoll"

xdotool windowfocus --sync "$WID"
xdotool key ctrl+s
ersetzen "^Speichern unter\$" "$BRIEF"
nein "Soll der Text auch in eine Korrektur-Datei gespeichert werden?"
box "Text nicht gespeichert"
laeuft "Text speichern"
[ "$(cat "$BRIEF")" = "$(printf 'alter Brief\r\n')" ] || fehler "Textdatei verändert"
[ "$(ls -A "$ARBEIT" | grep -cv '^\(alt\.ini\|brief\.RTF\|lauf\.PRO\|config\|home\|run\|tmp\|xdotool\.err\|o*\)$')" = 0 ] ||
  { ls -A "$ARBEIT"; fehler "Reste neben den Dokumenten"; }
echo "OK: Protokoll und Text über der Grenze: Meldung, Programm läuft, alte Dateien unverändert"

# File/Exit without saving the text; the settings now name a short folder and fit.
xdotool windowfocus --sync "$WID"
xdotool key alt+F4
nein "Änderungen in \"brief.RTF\" speichern?"
CODE=0
wait "$PID" || CODE=$?
PID=
[ "$CODE" -eq 0 ] || fehler "Programm endete mit Code $CODE"
echo "OK: Programm endet mit 0"
