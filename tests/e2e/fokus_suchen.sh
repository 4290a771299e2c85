#!/bin/sh
# End-to-end, with a window manager: a menu opened with its Alt key and closed with one Escape
# leaves the menu bar holding the focus; find (Ctrl+F) and find next (F3) then act on the editor
# that had the focus before the menu, and the focus goes back to it. Shown by what follows: the
# found text copied with Ctrl+C and read from the clipboard, or replaced by typing and saved.
# The correction window, the writing window during a run, and the protocol window's key view
# (its find dialog clicked with the mouse). Usage: fokus_suchen.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"

KORREKTUR="$ARBEIT/getippt.KOR"
printf 'der Hund bellt\r\nder Hund schlaeft\r\n' > "$KORREKTUR"

# Opens the menu with the Alt key and closes it with one Escape: the bar keeps the focus.
menue_escape() {
  xdotool key "alt+$1"
  warte_gewaehlt "menu item|$2" "Menü $2 offen"
  xdotool key Escape
  warte_fokus "$(printf 'menu bar|\nmenu item|%s' "$2")" "Menü $2 mit Escape geschlossen"
}
# Ctrl+F, the text typed, then Return or, with "maus", a click on "Weitersuchen".
finden() {
  xdotool key ctrl+f
  aktiv "^Suchen\$" "kein Suchdialog ($1)"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  if [ "${2:-}" = maus ]; then
    klicken "push button" "Weitersuchen"
  else
    xdotool key Return
  fi
  # The dialog is kept for the next search: it is hidden, not destroyed.
  fenster_weg "^Suchen\$"
}
# The corrected text is saved with the replacement.
gespeichert() {
  GELESEN=$(od -c "$KORREKTUR")
  cmp -s "$KORREKTUR" "$ARBEIT/erwartet"
}

# --- correction window ---
korrektur_laden "$KORREKTUR"
klicken text "Korrektur - getippt.KOR"
xdotool key ctrl+Home

menue_escape e Einstellungen
finden Hund
warte_fokus "$KORREKTURTEXT" "nach dem Suchen"
xdotool key ctrl+c
warte_ablage "Hund" "Korrektur, Strg+F"
echo "OK: Korrektur: nach Alt+E, Escape findet Strg+F im Korrekturtext"

menue_escape b Bearbeiten
xdotool key F3
xdotool key Escape
warte_fokus "$KORREKTURTEXT" "nach dem zweiten Escape"
xdotool type --delay 20 "Katze"
xdotool key ctrl+s
printf 'der Hund bellt\r\nder Katze schlaeft\r\n' > "$ARBEIT/erwartet"
warten "gespeicherter Text ohne Ersetzung nach F3" gespeichert
echo "OK: Korrektur: nach Alt+B, Escape wählt F3 den nächsten Treffer, überschrieben und gespeichert"
xdotool key ctrl+F4
fenster_weg "Vergleichen und auswerten"

# --- writing window, during a run ---
xdotool windowactivate --sync "$WID"
xdotool key ctrl+n
xdotool type --delay 50 "zwei eins"
xdotool key ctrl+Home
warte_fokus "text|Text" "Schreiblauf"
menue_escape d Datei
finden zwei
warte_fokus "text|Text" "Schreiben, nach dem Suchen"
xdotool type --delay 50 "drei"
warten "Suchtreffer nicht überschrieben" text_ist "drei eins"
echo "OK: Schreiben: nach Alt+D, Escape findet Strg+F im Editor, Tippen ersetzt den Treffer"

# --- protocol window: its key view after the run ---
xdotool key ctrl+b
P=$(fenster_da "Schreibergebnis-Protokoll")
[ -n "$P" ] || fehler "kein Protokollfenster"
TASTEN="text|Tasten/Wörter/Blöcke"
warte_fokus "$TASTEN" "Protokoll"
menue_escape d Protokoll-Datei
finden "n-s" maus
warte_fokus "$TASTEN" "Protokoll, nach dem Suchen"
xdotool key ctrl+c
warte_ablage "n-s" "Protokoll, Strg+F"
echo "OK: Protokoll: nach Alt+D, Escape findet Strg+F in der Tastenansicht"
