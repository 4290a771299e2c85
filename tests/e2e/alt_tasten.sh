#!/bin/sh
# End-to-end with the German keyboard layout, read as a screen reader reads it: during a run an
# Alt chord types nothing and leaves nothing in the log, Ctrl+Alt+I no tab either, while AltGr
# types the layout's "@" and logs it and the Tab key types a tab that the log names. The saved
# protocol's pairs and gross keystrokes are those of the text in the editor. In the protocol
# title no Alt chord types either, and AltGr+E types "€".
# Usage: alt_tasten.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"
setxkbmap de

# The saved protocol's pairs without their times, sorted, on one line.
paare() { "$LESEN" "$1" | tr -d '\r' | sed -n 's/^\("[^"]*-[^"]*"\) .*/\1/p' | LC_ALL=C sort | tr '\n' ' '; }

starten
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Start"
xdotool key ctrl+n
warte_fokus "$EDITOR" "Lauf bereit"
xdotool key --delay 120 a alt+q b ctrl+alt+i c ISO_Level3_Shift+q d Tab e alt+shift+h alt+1 f
TAB=$(printf '\t')
warten "Text nicht abc@d<Tab>ef" text_ist "abc@d${TAB}ef"
warte_fokus "$EDITOR" "nach den Alt-Tasten"
echo "OK: Editor: abc@d<Tab>ef, ohne q, 1, H und ohne Tab von Strg+Alt+I"
xdotool key ctrl+b
aktiv "Schreibergebnis-Protokoll" "kein Protokollfenster"
xdotool key ctrl+s
ZIEL="$ARBEIT/lauf.PRO"
dateiname "Protokoll-Datei speichern unter" "$ZIEL"
warten "Protokoll nicht gespeichert" test -s "$ZIEL"
"$LESEN" "$ZIEL" | tr -d '\r' >"$ARBEIT/lauf.txt"
GELESEN=$(paare "$ZIEL")
ERWARTET=$(printf '"%s"\n' a-b b-c c-@ @-d "d-[Tab]" "[Tab]-e" e-f | LC_ALL=C sort | tr '\n' ' ')
[ "$GELESEN" = "$ERWARTET" ] || fehler "Tastenpaare: $GELESEN statt $ERWARTET"
# a b c d e f one each, the tab one, the "@" two.
grep -qx "Bruttoanschläge: 9" "$ARBEIT/lauf.txt" || fehler "nicht 9 Anschläge: $(grep Brutto "$ARBEIT/lauf.txt")"
echo "OK: Protokoll: Paare $GELESEN, 9 Anschläge"

# --- the protocol title ---
xdotool key alt+t
warte_fokus "text|Titel:" "Titel mit Alt+T"
xdotool key ctrl+a
xdotool key --delay 120 T alt+q ctrl+alt+i x ISO_Level3_Shift+e alt+shift+q y
warten "Titel nicht Tx€y" text_ist "Tx€y"
warte_fokus "text|Titel:" "Titel nach den Alt-Tasten"
echo "OK: Protokolltitel: Tx€y"
xdotool key Escape
antworten n "Speicherfrage zum geänderten Titel"
fenster_weg "Schreibergebnis-Protokoll"
