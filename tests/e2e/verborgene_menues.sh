#!/bin/sh
# End-to-end, with a window manager and read as a screen reader reads it: the Alt key of a menu
# the window hides does nothing. During a run the Settings and Help menus are hidden, and the
# Edit menu too when corrections are off: Alt+E, Alt+H or Alt+B between typed letters leaves the
# letters after it in the text and in the run's log as if it had not been pressed, which the
# saved protocol shows. The protocol and correction windows always hide their Help menu: after
# Alt+H the next key still reaches the control that has the focus.
# Usage: verborgene_menues.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"

# The saved protocol's pairs in the order logged, one a line without the time: the first
# column of each key-pair line.
paare() { "$LESEN" "$1" | tr -d '\r' | sed -n 's/^\("[^"]*-[^"]*"\) .*/\1/p'; }

# The focused object is the corrected text.
im_korrekturtext() {
  GELESEN=$(lesen fokus)
  echo "$GELESEN" | grep -qx "text|Korrektur.*"
}
# The first line of the focused text object is the one given.
erste_zeile_ist() {
  GELESEN=$(lesen text)
  [ "$(echo "$GELESEN" | head -1)" = "$1" ]
}

# A run with the Alt key of the hidden menu between "abc" and "xyz", stopped, its protocol saved
# to the file and checked: the editor holds "abcxyz" and the protocol its six keystrokes and
# five pairs. With a third argument the text of the run before is there and not kept.
lauf() {
  taste=$1
  ziel="$ARBEIT/$2.PRO"
  xdotool windowactivate --sync "$WID"
  xdotool key ctrl+n
  [ -z "${3:-}" ] || antworten n "Speicherfrage vor Lauf $2"
  warte_fokus "$EDITOR" "Lauf $2 bereit"
  xdotool key --delay 120 a b c "alt+$taste" x y z
  warten "Text nicht abcxyz nach Alt+$taste" text_ist "abcxyz"
  warte_fokus "$EDITOR" "nach Alt+$taste"
  xdotool key ctrl+b
  aktiv "Schreibergebnis-Protokoll" "kein Protokollfenster nach Lauf $2"
  xdotool key ctrl+s
  dateiname "Protokoll-Datei speichern unter" "$ziel"
  warten "Protokoll $2 nicht gespeichert" test -s "$ziel"
  "$LESEN" "$ziel" | tr -d '\r' >"$ARBEIT/$2.txt"
  GELESEN=$(paare "$ziel" | tr '\n' ' ')
  [ "$GELESEN" = '"a-b" "b-c" "c-x" "x-y" "y-z" ' ] || fehler "Tastenpaare nach Alt+$taste"
  grep -qx "Bruttoanschläge: 6" "$ARBEIT/$2.txt" || fehler "nicht 6 Anschläge im Protokoll nach Alt+$taste"
  echo "OK: Lauf mit Alt+$taste: Text abcxyz, Paare $GELESEN"
}

starten
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Start"

# --- writing window: Settings and Help hidden during a run ---
lauf e einstellungen
xdotool key Escape
fenster_weg "Schreibergebnis-Protokoll"
lauf h hilfe verwerfen

# --- protocol window: its Help menu hidden; the title takes the key after Alt+H ---
xdotool key alt+t
warte_fokus "text|Titel:" "Titel mit Alt+T"
xdotool key ctrl+a
xdotool key --delay 120 T i t e l alt+h x
warten "Titel nicht Titelx nach Alt+H" text_ist "Titelx"
warte_fokus "text|Titel:" "Protokoll nach Alt+H"
echo "OK: Protokoll: nach Alt+H bleibt der Fokus im Titel"
xdotool key Escape
antworten n "Speicherfrage zum geänderten Titel"
fenster_weg "Schreibergebnis-Protokoll"

# --- writing window without corrections: Edit hidden too ---
einstellung k
warten "Einstellungen bleiben offen" menue_zu
lauf b bearbeiten verwerfen
xdotool key Escape
fenster_weg "Schreibergebnis-Protokoll"

# --- correction window: its Help menu hidden; the corrected text takes the key after Alt+H ---
xdotool windowactivate --sync "$WID"
xdotool key ctrl+k
# Only the template is missing after a run: its open dialog comes at once.
printf 'abcxyz' >"$ARBEIT/vorlage.ORI"
dateiname "Vorlagen-Datei öffnen" "$ARBEIT/vorlage.ORI"
V=$(fenster "Vergleichen und auswerten")
xdotool windowactivate --sync "$V"
warten "Fokus nicht im Korrekturtext" im_korrekturtext
KORREKTUR=$GELESEN
xdotool key ctrl+Home
xdotool key --delay 120 alt+h q
warten "Korrekturtext beginnt nicht mit qabcxyz nach Alt+H" erste_zeile_ist "qabcxyz"
warte_fokus "$KORREKTUR" "Korrektur nach Alt+H"
echo "OK: Korrektur: nach Alt+H bleibt der Fokus im Korrekturtext"
