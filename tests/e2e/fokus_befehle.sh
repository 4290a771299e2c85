#!/bin/sh
# End-to-end, with a window manager and read as a screen reader reads it: a menu opened with its
# Alt key and closed with one Escape leaves the menu bar holding the focus; a command that opens
# no dialog, reached then by its key (Ctrl+A, Ctrl+C, F3, F10), acts on the editor that had the
# focus before the menu and gives the focus back to it: the focused object is that editor and
# nothing else (no menu bar, no highlighted title), and Down moves in its text instead of
# opening a menu. The correction window, the writing window during a run and the protocol
# window's key view. Usage: fokus_befehle.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"

KORREKTUR="$ARBEIT/getippt.KOR"
printf 'ab ab ab\r\n' > "$KORREKTUR"

# Alt+B, Escape: the bar holds the focus with "Bearbeiten" highlighted; then the command's key,
# after which the editor alone has the focus.
befehl() {
  xdotool key alt+b
  warte_gewaehlt "menu item|Bearbeiten" "Bearbeiten offen ($1)"
  xdotool key Escape
  warte_fokus "$(printf 'menu bar|\nmenu item|Bearbeiten')" "Bearbeiten mit Escape geschlossen ($1)"
  xdotool key "$1"
  warte_fokus "$2" "nach $1"
}
# Down moves the caret of the focused text and opens no menu.
runter() {
  C=$(lesen caret)
  xdotool key Down
  warten "Down bewegt die Schreibmarke nicht ($1)" caret_nicht "$C"
  menue_zu || fehler "Down öffnete ein Menü ($1)"
  warte_fokus "$2" "nach Down ($1)"
}
# Replaces the first "ab" after the caret by "x" through the replace dialog ("&Ersetzen").
ersetzen() {
  xdotool key ctrl+h
  aktiv "^Ersetzen\$" "kein Ersetzen-Dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "ab"
  xdotool key alt+d
  xdotool type --delay 20 "x"
  xdotool key alt+e
  fenster_weg "^Ersetzen\$"
}

# --- correction window ---
korrektur_laden "$KORREKTUR"
xdotool key ctrl+Home
ersetzen
warte_fokus "$KORREKTURTEXT" "Korrektur, nach dem Ersetzen"
befehl F10 "$KORREKTURTEXT"
warten "F10 ersetzte nicht" text_ist "x x ab"
befehl ctrl+a "$KORREKTURTEXT"
befehl ctrl+c "$KORREKTURTEXT"
warte_ablage "x x ab" "Korrektur, Strg+A, Strg+C"
echo "OK: Korrektur: F10, Strg+A, Strg+C nach Alt+B, Escape im Korrekturtext, Fokus dort"
xdotool key ctrl+F4
antworten n "Änderungen in der Korrektur speichern?"
fenster_weg "Vergleichen und auswerten"

# --- writing window, during a run ---
xdotool windowactivate --sync "$WID"
EDITOR="text|Text"
xdotool key ctrl+n
xdotool key --delay 50 a b space a b space a b
xdotool key ctrl+Home
warte_fokus "$EDITOR" "Schreiblauf"
ersetzen
warte_fokus "$EDITOR" "nach dem Ersetzen"
warten "nicht ersetzt" text_ist "x ab ab"
befehl F10 "$EDITOR"
warten "F10 ersetzte nicht" text_ist "x x ab"
befehl ctrl+a "$EDITOR"
befehl ctrl+c "$EDITOR"
warte_ablage "x x ab" "Schreiben, Strg+A, Strg+C"
xdotool key --delay 50 y
warten "Tippen ersetzte die Auswahl nicht" text_ist "y"
echo "OK: Schreiben: F10, Strg+A, Strg+C nach Alt+B, Escape im Editor, Fokus dort"

# --- protocol window: its key view after the run ---
xdotool key ctrl+b
P=$(fenster_da "Schreibergebnis-Protokoll")
[ -n "$P" ] || fehler "kein Protokollfenster"
TASTEN="text|Tasten/Wörter/Blöcke"
warte_fokus "$TASTEN" "Protokoll"
befehl ctrl+a "$TASTEN"
xdotool key ctrl+c
# The bus reads the view's line breaks as line separators (U+2028).
ANSICHT=$(lesen text | sed 's/\xe2\x80\xa8/\n/g')
[ -n "$ANSICHT" ] || fehler "Tastenansicht leer"
warte_ablage "$ANSICHT" "Protokoll, Strg+A"
xdotool key ctrl+Home
xdotool key ctrl+f
aktiv "^Suchen\$" "kein Suchdialog"
xdotool key ctrl+a
xdotool type --delay 20 "a-b"
xdotool key Return
fenster_weg "^Suchen\$"
warte_fokus "$TASTEN" "Protokoll, nach dem Suchen"
befehl ctrl+c "$TASTEN"
warte_ablage "a-b" "Protokoll, Strg+C"
befehl F3 "$TASTEN"
runter "Protokoll, F3" "$TASTEN"
echo "OK: Protokoll: Strg+A, Strg+C, F3 nach Alt+B, Escape in der Tastenansicht, Down bewegt dort"
