#!/bin/sh
# End-to-end: a signal asking the program to end (SIGHUP from a closed terminal, SIGTERM, SIGINT
# from Ctrl+C) while a typed text and its protocol are unsaved, the protocol window open
# modally. The save questions come as for Alt+F4 and the program runs on meanwhile; "Nein" to
# each ends it with code 0, lock and socket gone. "Abbrechen" keeps it running, and a second
# signal while a question is open ends it at once.
# Usage: signalende.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/ende_hilfen.sh"

for signal in HUP TERM; do
  lauf
  kill -s "$signal" "$PID"
  warten "keine Frage nach SIG$signal" frage_offen
  laeuft || fehler "Programm endete ohne Frage nach SIG$signal"
  antworten n "Protokoll speichern? (SIG$signal)"
  antworten n "Text speichern? (SIG$signal)"
  geendet "SIG$signal, Nein, Nein"
  echo "OK: SIG$signal fragt nach Protokoll und Text, Nein zu beiden beendet mit Code 0"
done

# Ctrl+C: "Abbrechen" at the question keeps the program with its protocol window; the next one
# asks again.
lauf
kill -s INT "$PID"
antworten Escape "Protokoll speichern? (SIGINT)"
laeuft || fehler "Programm endete nach Abbrechen"
[ -n "$(sichtbar "Schreibergebnis-Protokoll")" ] || fehler "Protokollfenster nach Abbrechen zu"
kill -s INT "$PID"
antworten n "Protokoll speichern? (zweites SIGINT)"
antworten n "Text speichern? (zweites SIGINT)"
geendet "SIGINT, Abbrechen, dann Nein, Nein"
echo "OK: SIGINT, Abbrechen hält das Programm, das nächste fragt wieder"

# A second signal while the question is open: the program ends at once.
lauf
kill -s TERM "$PID"
warten "keine Frage nach SIGTERM" frage_offen
kill -s TERM "$PID"
geendet "SIGTERM zweimal"
echo "OK: zweites SIGTERM in der Frage beendet sofort mit Code 0"
