#!/bin/sh
# End-to-end, through the accessibility bus as any program on the desktop may use it: the typed
# text takes no text from the bus. During a run (corrections on and off) and after it, inserting
# into the editor through the bus is refused and the text stays what the keys typed; a screen
# reader still reads the text and its caret. The saved protocol's gross keystrokes are those of
# the text in the editor.
# Usage: zugang_einfuegen.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"

# Inserting through the bus is refused, and nothing came into the text.
nicht_eingefuegt() {
  ANTWORT=$(lesen einfuegen XYZ)
  case "$ANTWORT" in
  kein | abgelehnt) ;;
  *) fehler "über den Bus eingefügt ($1): $ANTWORT" ;;
  esac
  warten "Text nicht $2 ($1)" text_ist "$2"
}

starten
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Start"
xdotool key ctrl+n
warte_fokus "$EDITOR" "Lauf bereit"
xdotool key --delay 120 a b
warten "Text nicht ab" text_ist "ab"
nicht_eingefuegt "im Lauf" "ab"
xdotool key --delay 120 c
warten "Text nicht abc" text_ist "abc"
[ "$(lesen caret)" = 3 ] || fehler "Caret nicht hinter abc: $(lesen caret)"
echo "OK: im Lauf nimmt der Editor nichts über den Bus, liest sich aber wie vorher"
xdotool key ctrl+b
aktiv "Schreibergebnis-Protokoll" "kein Protokollfenster"
xdotool key ctrl+s
ZIEL="$ARBEIT/lauf.PRO"
dateiname "Protokoll-Datei speichern unter" "$ZIEL"
warten "Protokoll nicht gespeichert" test -s "$ZIEL"
"$LESEN" "$ZIEL" | tr -d '\r' | grep -qx "Bruttoanschläge: 3" || fehler "nicht 3 Anschläge"
xdotool key ctrl+F4
fenster_weg "Schreibergebnis-Protokoll"
warte_fokus "$EDITOR" "nach dem Lauf"
nicht_eingefuegt "nach dem Lauf" "abc"
echo "OK: nach dem Lauf nimmt der Editor nichts über den Bus, das Protokoll zählt 3 Anschläge"
