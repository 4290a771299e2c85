#!/bin/sh
# End-to-end on a desktop with a window manager: a signal asking the program to end while the
# user already has a question or dialog of the program in front of them. Alt+F4's save question
# during a run, the save dialog after its "Ja", the protocol window's Ctrl+F4 question: each
# stays open and the program runs on until it is answered; then the close questions still due
# come. At the start, with nothing typed yet, the box about a wrongly typed setting ends at once
# with the signal: code 0, nothing left behind, the settings file as it was.
# Usage: signalfrage.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
. "$(dirname "$0")/ende_hilfen.sh"

# Tab and Shift+Tab in the window in front, each read back as a new focus through the bus: the
# program has run its event loop past the signal sent before, and the focus is where it was.
fokus_gelesen() { GELESEN=$(lesen fokus) && [ -n "$GELESEN" ]; }
anders_gelesen() { fokus_gelesen && [ "$GELESEN" != "$1" ]; }
gehoert() {
  warten "kein Fokus gelesen ($1)" fokus_gelesen
  for taste in Tab shift+Tab; do
    vorher=$GELESEN
    xdotool key "$taste"
    warten "$taste nicht angekommen ($1)" anders_gelesen "$vorher"
  done
}
# The program still runs, with the window whose title matches on the screen.
offen() {
  laeuft || fehler "Programm endete ($2)"
  [ -n "$(sichtbar "$1")" ] || fehler "nicht mehr offen: $1 ($2)"
}

# Alt+F4's question, then SIGHUP: it stays. "Abbrechen" keeps the window, and the signal's
# own question follows; "Nein" ends the program.
getippt_schliessen
kill -s HUP "$PID"
gehoert "Frage nach Alt+F4"
offen "^Brevantolin V1\.31\$" "SIGHUP in der Frage nach Alt+F4"
# Before anything is asked, the typed text lies in an emergency copy.
grep -lq "abc" "${XDG_DATA_HOME:-$HOME/.local/share}/Brevantolin/Notkopien"/*.RTF 2>/dev/null \
  || fehler "keine Notkopie des Textes nach SIGHUP"
antworten Escape "Frage nach Alt+F4"
warten "keine Frage nach Abbrechen" frage_offen
offen "Dokument - Brevantolin V1\.31" "nach Abbrechen"
antworten n "Text speichern? (nach SIGHUP)"
geendet "SIGHUP in der Frage nach Alt+F4, Abbrechen, Nein"
echo "OK: SIGHUP lässt die Frage nach Alt+F4 offen, danach kommt die Frage des Signals"

# The save dialog after "Ja", then SIGTERM: it stays, and the name typed is saved.
getippt_schliessen
antworten j "Frage nach Alt+F4"
aktiv "^Speichern unter\$" "kein Dialog Speichern unter"
kill -s TERM "$PID"
gehoert "Speichern unter"
offen "^Speichern unter\$" "SIGTERM in Speichern unter"
dateiname "^Speichern unter\$" "$HOME/text.RTF"
antworten n "Korrektur-Datei?"
geendet "SIGTERM in Speichern unter"
test -s "$HOME/text.RTF" || fehler "Text nicht gespeichert"
echo "OK: SIGTERM lässt den Dialog Speichern unter offen, der Text wird gespeichert"

# The protocol window's Ctrl+F4 question, then SIGHUP: it stays; "Nein" closes the protocol
# window, and the typed text is asked about.
lauf
xdotool windowfocus --sync "$(sichtbar "Schreibergebnis-Protokoll" | head -1)"
xdotool key ctrl+F4
warten "keine Frage nach Strg+F4" frage_offen
kill -s HUP "$PID"
gehoert "Frage nach Strg+F4"
offen "^Brevantolin V1\.31\$" "SIGHUP in der Frage nach Strg+F4"
offen "Schreibergebnis-Protokoll" "SIGHUP in der Frage nach Strg+F4"
antworten n "Protokoll speichern? (Strg+F4)"
antworten n "Text speichern? (nach SIGHUP)"
geendet "SIGHUP in der Frage nach Strg+F4"
echo "OK: SIGHUP lässt die Frage nach Strg+F4 offen, danach kommt die Frage zum Text"

# A wrongly typed setting at the start: its box is open, a SIGTERM ends the program.
mkdir -p "$XDG_CONFIG_HOME/Brevantolin"
printf '[General]\nZeitintervall=abc\n' >"$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini"
cp "$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini" "$ARBEIT/einstellungen.ini"
rm -rf "${XDG_DATA_HOME:-$HOME/.local/share}/Brevantolin/Notkopien"
"$PROGRAMM" &
PID=$!
aktiv "^Brevantolin V1\.31\$" "keine Meldung zum Zeitintervall"
kill -s TERM "$PID"
sauber_beendet "SIGTERM in der Startmeldung"
cmp "$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini" "$ARBEIT/einstellungen.ini" || fehler "Einstellungen verändert"
echo "OK: SIGTERM in der Meldung beim Start beendet sofort mit Code 0"
