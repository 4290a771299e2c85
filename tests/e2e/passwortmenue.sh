#!/bin/sh
# End-to-end: the Settings menu behind the password, in the real program. A password is set and
# the protection switched on through the program's own menu. Then, opened with Alt+E and with a
# mouse click, the menu asks first; a wrong password and Cancel leave it closed; the right one
# drops it down on the screen with all its items, Down and Return choose "Zeitintervall = 0..."
# and its input box appears; the next opening asks again. The correction command behind the
# password opens the correction only after the right one. The limit typed in is found in the
# settings file when the program ends. Usage: passwortmenue.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
DATEI="$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini"

fehler() {
  echo "FEHLER: $*"
  [ -z "${PASSWORTMENUE_BILD:-}" ] || import -window root "$PASSWORTMENUE_BILD" || true
  exit 1
}
# Opens the Settings menu: with "maus" by a click on its title, else with Alt+E.
oeffnen() {
  xdotool windowfocus --sync "$WID"
  if [ "$1" = maus ]; then
    xdotool mousemove "$TITEL_X" "$TITEL_Y" click 1
  else
    xdotool key alt+e
  fi
}
# The password prompt is there (and the menu not yet); types the entry and confirms it, or
# cancels the prompt with "<Abbrechen>".
passwort() {
  P=$(fenster_da "^Passwort eingeben\$")
  [ -n "$P" ] || fehler "keine Passwortabfrage ($2)"
  [ -z "$(aufgeklappt)" ] || fehler "Einstellungen vor dem Passwort aufgeklappt ($2)"
  xdotool windowfocus --sync "$P"
  if [ "$1" = "<Abbrechen>" ]; then
    xdotool key Escape
  else
    xdotool type --delay 20 "$1"
    xdotool key Return
  fi
  dialog_weg "^Passwort eingeben\$"
}
# The menu stayed closed: nothing of it on the screen a moment later.
geschlossen() {
  xdotool sleep 0.5
  [ -z "$(aufgeklappt)" ] || fehler "Einstellungen aufgeklappt: $1"
}

starten

# --- without protection: set the password, then switch the protection on ---
oeffnen tasten
warten "Einstellungen ohne Schutz nicht aufgeklappt" menue_offen
xdotool key w
A=$(fenster_da "Passwort ändern")
[ -n "$A" ] || fehler "kein Dialog für das neue Passwort"
xdotool windowfocus --sync "$A"
xdotool type --delay 20 "geheim"
xdotool key Tab
xdotool type --delay 20 "geheim"
xdotool key Return
box "Das Passwort wurde geändert!"
oeffnen tasten
warten "Einstellungen ohne Schutz nicht aufgeklappt" menue_offen
xdotool key p
box "Soll die Passwort-Sicherung wirklich aktiviert werden?" # Ja
echo "OK: Passwort gesetzt, Schutz ein"

for weg in tasten maus; do
  oeffnen $weg
  passwort "Geheim" "$weg, falsch"
  box "Das eingegebene Passwort ist ungültig!"
  geschlossen "nach falschem Passwort ($weg)"

  oeffnen $weg
  passwort "<Abbrechen>" "$weg, Abbruch"
  geschlossen "nach Abbruch ($weg)"

  oeffnen $weg
  passwort "geheim" "$weg, richtig"
  warten "Einstellungen nach dem richtigen Passwort nicht aufgeklappt ($weg)" menue_offen
  # The menu drops down below its title: that is where the mouse clicks next time.
  ort=$(xwininfo -id "$(aufgeklappt | head -1)")
  TITEL_X=$(($(echo "$ort" | awk '/Absolute upper-left X/ { print $4 }') + 10))
  TITEL_Y=$(($(echo "$ort" | awk '/Absolute upper-left Y/ { print $4 }') - 10))
  [ -z "${PASSWORTMENUE_BILD:-}" ] || import -window root "$PASSWORTMENUE_BILD"
  # Korrekturmöglichkeiten is selected as after Alt+E; Passwort-Sicherung, Sounds,
  # Tabulator-Taste, Zeitintervall.
  xdotool key --delay 100 Down Down Down Down Return
  Z=$(fenster_da "^Zeit eingeben\$")
  [ -n "$Z" ] || fehler "Zeitintervall nicht mit der Tastatur gewählt ($weg)"
  xdotool windowfocus --sync "$Z"
  if [ $weg = maus ]; then
    xdotool key ctrl+a 3 Return
  else
    xdotool key Escape
  fi
  dialog_weg "^Zeit eingeben\$"
  echo "OK: $weg: falsch und Abbruch lassen zu, richtig klappt auf, Zeitintervall gewählt"

  # The pass was used up: the next opening asks again.
  oeffnen $weg
  passwort "<Abbrechen>" "$weg, nächstes Öffnen"
  geschlossen "nächstes Öffnen ohne Passwort ($weg)"
done

# --- the correction command behind the same password ---
xdotool windowfocus --sync "$WID"
xdotool key ctrl+k
passwort "falsch" "Korrektur, falsch"
box "Das eingegebene Passwort ist ungültig!"
xdotool sleep 0.5
[ -z "$(sichtbar "Bitte noch folgende Dateinamen öffnen|Vergleichen und auswerten")" ] ||
  fehler "Korrektur nach falschem Passwort geöffnet"
xdotool windowfocus --sync "$WID"
xdotool key alt+k
warten "Menü Aktionen nicht aufgeklappt" menue_offen
xdotool key k
passwort "geheim" "Korrektur, richtig"
F=$(fenster_da "Bitte noch folgende Dateinamen öffnen")
[ -n "$F" ] || fehler "Korrektur nach richtigem Passwort nicht geöffnet"
xdotool windowfocus --sync "$F"
xdotool key Escape
dialog_weg "Bitte noch folgende Dateinamen öffnen"
V=$(fenster_da "Vergleichen und auswerten")
[ -n "$V" ] || fehler "kein Korrekturfenster"
xdotool windowfocus --sync "$V"
xdotool key ctrl+F4
fenster_weg "Vergleichen und auswerten"
echo "OK: Korrektur erst nach dem richtigen Passwort"

xdotool windowfocus --sync "$WID"
xdotool key alt+F4
wait $PID || fehler "Programm endete nicht mit 0"
PID=
grep -qx "Zeitintervall=3" "$DATEI" || fehler "gewähltes Zeitintervall nicht gespeichert"
grep -qx "PwSicherung=1" "$DATEI" || fehler "Schutz nicht gespeichert"
echo "OK: im Menü gewähltes Zeitintervall gespeichert"
