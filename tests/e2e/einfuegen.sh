#!/bin/sh
# End-to-end: during a writing run with corrections on, another X client holds a prepared text
# on the clipboard and as the selection. In the replace dialog Ctrl+V, Shift+Insert, the middle
# button and the context menu's paste bring none of it into the find or the replacement text;
# typing does. "Alle ersetzen" then puts only the typed replacement into the exam text, which the
# saved protocol's gross keystrokes show. Usage: einfuegen.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
. "$(dirname "$0")/e2e_hilfen.sh"
command -v xclip >/dev/null || { echo "FEHLER: xclip fehlt (scripts/abhaengigkeiten.sh)"; exit 1; }

# 86 characters, counted by the keystroke rule as far more than the typed text.
VORBEREITET="Dieser Text wurde vorher vorbereitet und soll nicht in die Pruefung gelangen. ENDE1234"
[ ${#VORBEREITET} -eq 86 ] || { echo "FEHLER: Vorbereiteter Text hat ${#VORBEREITET} Zeichen"; exit 1; }
printf '%s' "$VORBEREITET" | xclip -selection clipboard
printf '%s' "$VORBEREITET" | xclip -selection primary
[ "$(xclip -o -selection clipboard)" = "$VORBEREITET" ] || { echo "FEHLER: Zwischenablage nicht gesetzt"; exit 1; }

"$PROGRAMM" &
PID=$!
WID=$(fenster "Brevantolin V1.31")
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool key --delay 50 a b space a b space a b
# "Alle ersetzen" replaces from the caret on.
xdotool key ctrl+Home
xdotool key ctrl+h
DWID=$(fenster "^Ersetzen\$")
xdotool windowfocus --sync "$DWID"

# Every paste way on both fields: the find text ("Suchen &nach") after typing "ab", the
# replacement ("Ersetzen &durch") before typing "x". The middle button goes to the field that
# sits beside its label in the row of the field; the context menu opens by its key and its
# paste item ("Einf&ügen") is chosen by its letter; a click on the label closes the menu when
# that item is unavailable.
eval "$(xdotool getwindowgeometry --shell "$DWID")"
for FELD in n d; do
  ZEILE=$([ $FELD = n ] && echo $((HEIGHT / 6)) || echo $((HEIGHT * 2 / 5)))
  xdotool key alt+$FELD
  [ $FELD = n ] && xdotool key --delay 50 a b
  xdotool key --delay 50 ctrl+v shift+Insert
  xdotool mousemove --window "$DWID" $((WIDTH / 3)) "$ZEILE" click 2
  xdotool key alt+$FELD
  xdotool key Menu
  warten "Kontextmenü nicht aufgeklappt" menue_offen
  xdotool key udiaeresis
  xdotool mousemove --window "$DWID" 20 "$ZEILE" click 1
  xdotool windowfocus --sync "$DWID"
done
xdotool key alt+d
xdotool key x
if [ -n "${EINFUEGEN_BILD:-}" ]; then xwd -root -silent > "$EINFUEGEN_BILD"; fi
xdotool key alt+a
# The count message, captioned with the program's title alone. A find text from the clipboard
# would find nothing and show a second message before it.
box "keine Meldung über die Ersetzungen"

xdotool windowfocus --sync "$WID"
xdotool key ctrl+b
# The protocol window, unless a further message came first.
protokollfenster() {
  PWID=$(sichtbar "Schreibergebnis-Protokoll" | head -1)
  if [ -z "$PWID" ] && [ -n "$(sichtbar "^Brevantolin V1\.31\$")" ]; then
    fehler "weitere Meldung, der Suchtext kam nicht getippt"
  fi
  [ -n "$PWID" ]
}
warten "kein Protokollfenster" protokollfenster
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+s
ZIEL="$ARBEIT/einfuegen.PRO"
dateiname "Protokoll-Datei speichern unter" "$ZIEL"
warten "keine Protokolldatei gespeichert" test -s "$ZIEL"

# "ab ab ab" with every "ab" replaced by the typed "x" is "x x x": five keystrokes.
"$LESEN" "$ZIEL" > "$ARBEIT/text.txt"
grep "^Bruttoanschläge: " "$ARBEIT/text.txt"
grep -q "^Bruttoanschläge: 5" "$ARBEIT/text.txt" || { echo "FEHLER: Bruttoanschläge"; exit 1; }
echo "OK: nur getippter Ersatz im Text, nichts aus der Zwischenablage"
