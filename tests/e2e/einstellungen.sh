#!/bin/sh
# End-to-end: the settings survive a restart of the real program. The first start changes
# options and sets a password with protection through the menus and ends; the settings file
# then holds them (owner-only, the password as a hash). The second start with the same config
# folder asks for the password at the Settings menu, refuses a wrong one, opens after the right
# one, and writes the same file again when it ends: every value came back.
# Usage: einstellungen.sh <brevantolin>
set -eu
PROGRAMM=$1
PID=
. "$(dirname "$0")/e2e_hilfen.sh"
DATEI="$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini"

beenden() {
  xdotool windowfocus --sync "$WID"
  xdotool key alt+F4
  wait $PID || fehler "Programm endete nicht mit 0"
  PID=
}

# --- first start: no settings yet ---
starten
einstellung k # corrections off
einstellung z
fokus "Zeit eingeben" "keine Zeitabfrage"
xdotool key ctrl+a 7 Return
dialog_weg "Zeit eingeben"
einstellung w
fokus "Passwort ändern" "kein Dialog für das neue Passwort"
xdotool type --delay 20 "geheim"
xdotool key Tab
xdotool type --delay 20 "geheim"
xdotool key Return
box "Das Passwort wurde geändert!"
einstellung p
box "Soll die Passwort-Sicherung wirklich aktiviert werden?" # Ja
beenden

[ -f "$DATEI" ] || fehler "keine Einstellungsdatei"
[ "$(stat -c %a "$DATEI")" = 600 ] || fehler "Dateimodus $(stat -c %a "$DATEI")"
for zeile in "Korrektur=0" "Zeitintervall=7" "PwSicherung=1" "Sounds=1" "FontName=Arial"; do
  grep -qx "$zeile" "$DATEI" || fehler "Wert fehlt: $zeile"
done
grep -q "^Pw=pbkdf2-sha256:" "$DATEI" || fehler "Passwort nicht als Hash gespeichert"
! grep -q "geheim" "$DATEI" || fehler "Passwort im Klartext"
cp "$DATEI" "$ARBEIT/erster.ini"
echo "OK: erster Start hat gespeichert"

# --- second start, same config folder ---
starten
einstellung
fokus "Passwort eingeben" "Einstellungen ohne Passwortabfrage"
xdotool type --delay 20 "Geheim"
xdotool key Return
box "Das eingegebene Passwort ist ungültig!"
einstellung
fokus "Passwort eingeben" "zweites Öffnen fragt nicht wieder"
xdotool type --delay 20 "geheim"
xdotool key Return
warten "Einstellungen nach dem richtigen Passwort nicht aufgeklappt" menue_offen
xdotool key Escape
warten "Einstellungen bleiben aufgeklappt" menue_zu
beenden
cmp "$DATEI" "$ARBEIT/erster.ini" || { diff "$DATEI" "$ARBEIT/erster.ini"; fehler "Werte nicht wiedergekommen"; }
echo "OK: zweiter Start hat jeden Wert geladen und unverändert wieder gespeichert"
