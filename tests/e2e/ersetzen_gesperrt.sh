#!/bin/sh
# End-to-end, with a window manager: a replace dialog left open during a run with corrections
# closes at the stop, and the typed text stays as typed. "Das Haus ist rot" typed, Home, Ctrl+H
# with "rot" to "blau", a click back into the editor, Ctrl+B, the protocol window closed with
# "Nein": the dialog is gone; clicks where its "Ersetzen" and "Alle ersetzen" were, F10 and
# Ctrl+H change nothing. The editor reads "Das Haus ist rot", and so do the saved text and its
# correction copy. Usage: ersetzen_gesperrt.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"
TEXT="$ARBEIT/haus.RTF"
KOR="$ARBEIT/haus.KOR"

starten
xdotool windowactivate --sync "$WID"
xdotool key ctrl+n
warte_fokus "$EDITOR" "Lauf bereit"
xdotool key --delay 80 D a s space H a u s space i s t space r o t
warten "Text nicht getippt" text_ist "Das Haus ist rot"
xdotool key Home
xdotool key ctrl+h
aktiv "^Ersetzen\$" "kein Ersetzen-Dialog"
xdotool type --delay 20 "rot"
xdotool key alt+d
xdotool type --delay 20 "blau"
# Where the two buttons are, to click there after the stop.
warten "Knopf Ersetzen nicht zu sehen" ort "push button" "Ersetzen"
ERSETZEN=$ORT
warten "Knopf Alle ersetzen nicht zu sehen" ort "push button" "Alle ersetzen"
ALLE=$ORT
# The dialog stands over the middle of the editor: the click goes to its upper left corner.
xdotool mousemove --window "$WID" 20 60 click 1
warte_fokus "$EDITOR" "Klick zurück in den Editor"
[ -n "$(sichtbar "^Ersetzen\$")" ] || fehler "Ersetzen-Dialog vor dem Stopp geschlossen"

xdotool key ctrl+b
aktiv "Schreibergebnis-Protokoll" "kein Protokollfenster"
xdotool key Escape
antworten n "Speicherfrage des Protokolls"
fenster_weg "Schreibergebnis-Protokoll"
fenster_weg "^Ersetzen\$"
echo "OK: der Ersetzen-Dialog schließt beim Stopp"

xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Protokollfenster"
# shellcheck disable=SC2086
xdotool mousemove $ERSETZEN click 1
# shellcheck disable=SC2086
xdotool mousemove $ALLE click 1
xdotool windowactivate --sync "$WID"
xdotool key F10 ctrl+h
# Ctrl+S comes after those keys: once its dialog is there, they have been handled.
xdotool key ctrl+s
aktiv "^Speichern unter\$" "kein Speichern-unter-Dialog"
[ -z "$(sichtbar "^Ersetzen\$")" ] || fehler "Strg+H öffnete den Ersetzen-Dialog nach dem Stopp"
annehmen "^Speichern unter\$" "$TEXT"
antworten j "Korrektur-Datei?"
dateiname "Korrektur-Datei speichern unter" "$KOR"
warten "Korrektur-Datei nicht gespeichert" test -s "$KOR"
warten "Text nicht gespeichert" test -s "$TEXT"
xdotool windowactivate --sync "$WID"
warten "Editor nicht mehr \"Das Haus ist rot\"" text_ist "Das Haus ist rot"
printf 'Das Haus ist rot\r\n' >"$ARBEIT/erwartet"
cmp -s "$KOR" "$ARBEIT/erwartet" || fehler "Korrektur-Datei: $(od -c "$KOR")"
grep -q "Das Haus ist rot" "$TEXT" || fehler "gespeicherter Text geändert"
! grep -q "blau" "$TEXT" || fehler "gespeicherter Text mit blau"
echo "OK: Klicks, F10 und Strg+H nach dem Stopp ändern nichts; Text und Korrektur-Datei: Das Haus ist rot"
