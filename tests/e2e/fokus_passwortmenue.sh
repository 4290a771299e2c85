#!/bin/sh
# End-to-end, with a window manager and read as a screen reader reads it: the Settings menu that
# the program reopens after the right password (typed and confirmed with Return, or OK clicked
# with the mouse) reads as a plain Alt+E reads: the writing window active, the menu bar and
# "Einstellungen" focused with the first item selected, and nothing else (no nameless popup).
# Down then reads as after a plain Alt+E and Down, and two Escapes give the focus back to the
# editor.
# Usage: fokus_passwortmenue.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"
FENSTER="frame|Dokument - Brevantolin V1.31"
OFFEN=$(printf 'menu bar|\nmenu item|Einstellungen\ncheck box|Korrekturmöglichkeiten ein')

# The Settings menu reads as after a plain Alt+E, and stays so.
wie_alt_e() {
  warte_aktiv "$FENSTER" "$1"
  warte_fokus "$OFFEN" "$1"
  aktiv_ist "$FENSTER" || fehler "Fenster nicht mehr aktiv ($1)"
  fokus_ist "$OFFEN" || fehler "Fokus nicht mehr wie nach Alt+E ($1)"
}

starten
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Start"

# --- without protection: how Alt+E and Down read; set the password, switch the protection on ---
xdotool key alt+e
wie_alt_e "Alt+E ohne Schutz"
xdotool key Down
warte_gewaehlt "check box|Passwort-Sicherung ein" "Down ohne Schutz"
NACH_DOWN=$(lesen fokus)
xdotool key Escape Escape
warte_fokus "$EDITOR" "nach zweimal Escape ohne Schutz"
schutz_einschalten geheim
warte_fokus "$EDITOR" "nach dem Einschalten des Schutzes"
echo "OK: Alt+E ohne Schutz: Fenster aktiv, Menüleiste, Einstellungen, erster Eintrag"

# --- with protection: the right password, confirmed by key and by mouse ---
for weg in Return Maus; do
  xdotool key alt+e
  aktiv "^Passwort eingeben\$" "keine Passwortabfrage ($weg)"
  xdotool type --delay 20 "geheim"
  if [ $weg = Maus ]; then
    klicken "push button" "OK"
  else
    xdotool key Return
  fi
  dialog_weg "^Passwort eingeben\$"
  wie_alt_e "wieder geöffnet ($weg)"
  xdotool key Down
  warte_fokus "$NACH_DOWN" "Down ($weg)"
  xdotool key Escape Escape
  warte_fokus "$EDITOR" "nach zweimal Escape ($weg)"
  echo "OK: $weg: wieder geöffnetes Menü wie nach Alt+E, Down wählt den nächsten Eintrag"
done
