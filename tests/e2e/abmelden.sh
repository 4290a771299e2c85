#!/bin/sh
# End-to-end with a real X session manager (xsm): logging out of the desktop while a typed text
# and its protocol are unsaved, the protocol window open modally. A logout that lets programs
# ask brings the save questions as for Alt+F4: "Abbrechen" stops the logout and the program
# runs on, "Nein" to each ends it with code 0. A logout without asking ends the program at once,
# with no question. A logout while the user has Alt+F4's question open stops there, the question
# still open. Each logout has a session manager of its own.
# Usage: abmelden.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/xsm_hilfen.sh"
. "$(dirname "$0")/ende_hilfen.sh"

# "Abbrechen" at the first question stops the logout: xsm names the program that did not agree,
# and the program runs on with its protocol window. Two signals end it.
sitzung 1
lauf
mit_sicherung
antworten Escape "Protokoll speichern? (Abmelden)"
fenster "^Save Failure\$" >/dev/null
laeuft || fehler "Programm endete nach Abbrechen"
[ -n "$(sichtbar "Schreibergebnis-Protokoll")" ] || fehler "Protokollfenster nach Abbrechen zu"
echo "OK: Abbrechen in der Frage hält die Abmeldung auf, das Programm läuft weiter"
kill "$PID"
warten "keine Frage nach SIGTERM" frage_offen
kill "$PID"
geendet "nach abgebrochener Abmeldung"
kill "$XSM_PID"
wait "$XSM_PID" || true
XSM_PID=

# Logged out without asking: the program ends at once, nothing asked.
sitzung 2
lauf
abmelden 2
geendet "Abmelden ohne Fragen"
frage_offen && fehler "Frage beim Abmelden ohne Fragen"
wait "$XSM_PID" || true
XSM_PID=
echo "OK: Abmelden ohne Fragen beendet das Programm sofort mit Code 0"

# "Nein" to both questions: the program ends with code 0 and the session with it.
sitzung 3
lauf
mit_sicherung
antworten n "Protokoll speichern? (Abmelden)"
antworten n "Text speichern? (Abmelden)"
geendet "Abmelden, Nein, Nein"
warten "xsm endete nicht" eval '! kill -0 "$XSM_PID" 2>/dev/null'
XSM_PID=
echo "OK: Abmelden fragt nach Protokoll und Text, Nein zu beiden beendet mit Code 0"

# Alt+F4's question already open: the logout stops (xsm names the program) and the question
# stays; "Nein" then ends the program as Alt+F4 does.
sitzung 4
getippt_schliessen
mit_sicherung
fenster "^Save Failure\$" >/dev/null
laeuft || fehler "Programm endete beim Abmelden in der Frage"
frage_offen || fehler "Frage nach Alt+F4 beim Abmelden geschlossen"
antworten n "Text speichern? (Alt+F4)"
geendet "Alt+F4, Abmelden, Nein"
kill "$XSM_PID"
wait "$XSM_PID" || true
XSM_PID=
echo "OK: Abmelden in der Frage nach Alt+F4 hält an, die Frage bleibt offen"
