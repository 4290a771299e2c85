#!/bin/sh
# End-to-end, with a window manager and read as a screen reader reads it: with the password
# protection on, the Settings menu opened with Alt+E from the writing window's editor gives the
# focus back to the editor whatever happens at the prompt: Escape, a wrong password (OK clicked
# with the mouse), the right one followed by "Zeitintervall" or by switching the protection off.
# The menu reopened after the right password has its first item selected, as after a plain Alt+E.
# Usage: fokus_passwort.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"
ERSTER="check box|Korrekturmöglichkeiten ein"

# The prompt is there: typed entry and Return, "<Escape>", or the entry and a click on OK.
passwort() {
  aktiv "^Passwort eingeben\$" "keine Passwortabfrage ($2)"
  case "$1" in
  "<Escape>") xdotool key Escape ;;
  *"<Maus>")
    xdotool type --delay 20 "${1%<Maus>}"
    klicken "push button" "OK"
    ;;
  *)
    xdotool type --delay 20 "$1"
    xdotool key Return
    ;;
  esac
  dialog_weg "^Passwort eingeben\$"
}

starten
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Start"

# --- without protection: set the password, then switch the protection on ---
schutz_einschalten geheim
warte_fokus "$EDITOR" "nach dem Einschalten des Schutzes"
echo "OK: Passwort gesetzt, Schutz ein, Fokus im Editor"

# --- with protection ---
xdotool key alt+e
passwort "<Escape>" "Escape"
warte_fokus "$EDITOR" "nach Escape in der Abfrage"

xdotool key alt+e
passwort "Geheim<Maus>" "falsch"
box "Das eingegebene Passwort ist ungültig!"
warte_fokus "$EDITOR" "nach falschem Passwort"
echo "OK: nach Escape und falschem Passwort Fokus im Editor"

xdotool key alt+e
passwort "geheim" "richtig, Zeitintervall"
warte_gewaehlt "$ERSTER" "wieder geöffnetes Menü"
xdotool key z
aktiv "^Zeit eingeben\$" "Zeitintervall nicht gewählt"
xdotool key Escape
dialog_weg "^Zeit eingeben\$"
warte_fokus "$EDITOR" "nach Zeitintervall"

xdotool key alt+e
passwort "geheim<Maus>" "richtig, Schutz aus"
warte_gewaehlt "$ERSTER" "wieder geöffnetes Menü"
xdotool key p
warte_fokus "$EDITOR" "nach Schutz aus"
echo "OK: nach richtigem Passwort erster Eintrag gewählt, nach Zeitintervall und Schutz aus Fokus im Editor"

xdotool key alt+F4
wait $PID || fehler "Programm endete nicht mit 0"
PID=
grep -qx "PwSicherung=0" "$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini" || fehler "Schutz nicht ausgeschaltet gespeichert"
