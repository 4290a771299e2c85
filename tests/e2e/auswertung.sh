#!/bin/sh
# End-to-end: a run typed with two known mistakes, its protocol saved, Ctrl+K with the template
# opened through the file dialog that comes at once, F4 for the automatic error marks, OK on
# the end dialog (the evaluation with the protocol is preselected), the protocol saved again,
# and the report in the saved file checked. Usage: auswertung.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
. "$(dirname "$0")/e2e_hilfen.sh"

VORLAGE="$ARBEIT/vorlage.ORI"
printf 'das ist ein langer text ohne grosse buchstaben und ohne satzzeichen' > "$VORLAGE"
# "langer" typed as "lanjer", the second "ohne" as "ohme": 67 keystrokes, two words wrong.
GETIPPT='das ist ein lanjer text ohne grosse buchstaben und ohme satzzeichen'
ZIEL="$ARBEIT/lauf.PRO"

# The saved protocol holds the evaluation's report.
mit_bericht() { "$LESEN" "$ZIEL" 2>/dev/null | grep -q "AUSWERTUNG:"; }

"$PROGRAMM" &
PID=$!
WID=$(fenster "Brevantolin V1.31")
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool type --delay 60 "$GETIPPT"
xdotool key ctrl+b

# The protocol window of the run: save it, then close it.
PWID=$(fenster "Schreibergebnis-Protokoll")
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+s
dateiname "Protokoll-Datei speichern unter" "$ZIEL"
warten "Protokoll nicht gespeichert" test -s "$ZIEL"
xdotool windowfocus --sync "$PWID"
xdotool key Escape
fenster_weg "Schreibergebnis-Protokoll"

# Ctrl+K: only the template is missing, so its open dialog comes at once.
xdotool windowfocus --sync "$WID"
xdotool key ctrl+k
dateiname "Vorlagen-Datei öffnen" "$VORLAGE"

VWID=$(fenster "Vergleichen und auswerten")
xdotool windowfocus --sync "$VWID"
xdotool key F4
fokus "Autom. Fehlermarken-Vergabe abgeschlossen"
xdotool key Return
dialog_weg "Autom. Fehlermarken-Vergabe abgeschlossen"

# The evaluation shows the protocol window at its report; saving writes the same file again.
PWID=$(fenster "Schreibergebnis-Protokoll")
xdotool windowfocus --sync "$PWID"
xdotool key ctrl+s
warten "Bericht nicht gespeichert" mit_bericht
"$LESEN" "$ZIEL" > "$ARBEIT/text.txt"
cat "$ARBEIT/text.txt"
for zeile in "  AUSWERTUNG:" "Fehlermarke 1 ist 2 Mal vorhanden" "Fehlermarke 2 ist 0 Mal vorhanden" \
             "Bruttoanschläge: 67" "Nettoanschläge/Punkte: 17" "Fehlerprozent: 2,9851" \
             "Nettoanschlags-Untergrenze pro Minute = 160"; do
  tr -d '\r' < "$ARBEIT/text.txt" | grep -qx "$zeile" || { echo "FEHLER: Zeile fehlt: $zeile"; exit 1; }
done
[ "$(tr -d '\r' < "$ARBEIT/text.txt" | grep -c '^  AUSWERTUNG:$')" = 1 ] || { echo "FEHLER: mehr als ein Bericht"; exit 1; }
echo "OK: Auswertung im gespeicherten Protokoll"
