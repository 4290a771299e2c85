#!/bin/sh
# End-to-end: a settings file with one broken line. The real program loads what it can read; a
# time limit and a password with protection set through the Settings menu are in the file when
# it ends, and the damaged bytes lie beside it, byte for byte, under "Brevantolin.ini.beschaedigt".
# Then the file is made read-only: the password change says at once that it cannot be stored,
# the file stays as it was, and the exit says nothing more.
# Usage: beschaedigteeinstellungen.sh <brevantolin>
set -eu
PROGRAMM=$1
PID=
. "$(dirname "$0")/e2e_hilfen.sh"
ORDNER="$XDG_CONFIG_HOME/Brevantolin"
DATEI="$ORDNER/Brevantolin.ini"

fehler() {
  echo "FEHLER: $*"
  [ -z "${BESCHAEDIGT_BILD:-}" ] || import -window root "$BESCHAEDIGT_BILD" || true
  exit 1
}
# A drop-down menu of the program is on the screen: a mapped window of its class that bypasses
# the window manager.
aufgeklappt() {
  for w in $(xwininfo -root -children | awk '/\("brevantolin" "Brevantolin"\)/ { print $1 }'); do
    case "$(xwininfo -id "$w")" in *"Map State: IsViewable"*"Override Redirect State: yes"*) return 0 ;; esac
  done
  return 1
}
warte_aufgeklappt() {
  i=0
  until aufgeklappt; do
    i=$((i + 1))
    [ $i -lt 50 ] || fehler "Einstellungen nicht aufgeklappt"
    xdotool sleep 0.1
  done
}
# Opens the Settings menu with Alt+E and, once it is down, picks the item by its accelerator.
einstellung() {
  xdotool windowfocus --sync "$WID"
  xdotool key alt+e
  warte_aufgeklappt
  xdotool key "$1"
}
starten() {
  "$PROGRAMM" &
  PID=$!
  WID=$(fenster_da "Dokument - Brevantolin V1.31")
  [ -n "$WID" ] || fehler "kein Schreibfenster"
}
# Types the new password twice into the dialog the item "Passwort ändern..." opens.
neues_passwort() {
  A=$(fenster_da "^Passwort ändern\$")
  [ -n "$A" ] || fehler "kein Dialog für das neue Passwort"
  xdotool windowfocus --sync "$A"
  xdotool type --delay 20 "$1"
  xdotool key Tab
  xdotool type --delay 20 "$1"
  xdotool key Return
  fenster_weg "^Passwort ändern\$"
}
# Ends the program; a message box on the way out is a failure.
beenden() {
  xdotool windowfocus --sync "$WID"
  xdotool key alt+F4
  i=0
  while xdotool search --onlyvisible --name "Dokument - Brevantolin V1\.31" >/dev/null 2>&1; do
    ! xdotool search --onlyvisible --name "^Brevantolin V1\.31\$" >/dev/null 2>&1 || fehler "Meldung beim Beenden"
    i=$((i + 1))
    [ $i -lt 300 ] || fehler "Schreibfenster bleibt offen"
    xdotool sleep 0.1
  done
  wait $PID || fehler "Programm endete nicht mit 0"
  PID=
}

# --- a file with one broken line ---
mkdir -p "$ORDNER"
printf '[General]\nKorrektur=0\nkaputte Zeile\nZeitintervall=3\nFontName=Arial\n' >"$DATEI"
cp "$DATEI" "$ARBEIT/beschaedigt.ini"
starten
einstellung z
Z=$(fenster_da "^Zeit eingeben\$")
[ -n "$Z" ] || fehler "keine Zeitabfrage"
xdotool windowfocus --sync "$Z"
xdotool key ctrl+a 7 Return
fenster_weg "^Zeit eingeben\$"
einstellung w
neues_passwort "geheim"
box "Das Passwort wurde geändert!"
# Stored at once: the damaged bytes are already kept, the password is in the file.
cmp "$ORDNER/Brevantolin.ini.beschaedigt" "$ARBEIT/beschaedigt.ini" || fehler "beschädigte Datei nicht behalten"
grep -q "^Pw=pbkdf2-sha256:" "$DATEI" || fehler "Passwort nicht sofort gespeichert"
einstellung p
box "Soll die Passwort-Sicherung wirklich aktiviert werden?" # Ja
beenden
for zeile in "Korrektur=0" "Zeitintervall=7" "PwSicherung=1" "FontName=Arial"; do
  grep -qx "$zeile" "$DATEI" || fehler "Wert fehlt: $zeile"
done
grep -q "^Pw=pbkdf2-sha256:" "$DATEI" || fehler "Passwort nicht gespeichert"
! grep -q "kaputte Zeile" "$DATEI" || fehler "kaputte Zeile noch in der Datei"
cmp "$ORDNER/Brevantolin.ini.beschaedigt" "$ARBEIT/beschaedigt.ini" || fehler "Kopie verändert"
[ "$(stat -c %a "$ORDNER/Brevantolin.ini.beschaedigt")" = 600 ] || fehler "Dateimodus der Kopie"
[ "$(ls -A "$ORDNER" | tr '\n' ' ')" = "Brevantolin.ini Brevantolin.ini.beschaedigt " ] ||
  fehler "andere Dateien: $(ls -A "$ORDNER")"
echo "OK: Zeitintervall und Passwort gespeichert, beschädigte Datei Byte für Byte daneben"

# --- the same file read-only: the password change cannot be stored ---
chmod 444 "$DATEI"
cp "$DATEI" "$ARBEIT/schreibgeschuetzt.ini"
starten
xdotool windowfocus --sync "$WID"
xdotool key alt+e
P=$(fenster_da "^Passwort eingeben\$")
[ -n "$P" ] || fehler "Einstellungen ohne Passwortabfrage"
xdotool windowfocus --sync "$P"
xdotool type --delay 20 "geheim"
xdotool key Return
fenster_weg "^Passwort eingeben\$"
warte_aufgeklappt # opened again behind the password
xdotool key w
neues_passwort "anders"
B=$(fenster_da "^Brevantolin V1\.31\$")
[ -n "$B" ] || fehler "keine Meldung nach dem Passwortwechsel"
[ -z "${BESCHAEDIGT_BILD:-}" ] || import -window root "$BESCHAEDIGT_BILD"
box "Das Passwort wurde geändert, kann aber nicht gespeichert werden"
cmp "$DATEI" "$ARBEIT/schreibgeschuetzt.ini" || fehler "schreibgeschützte Datei verändert"
beenden
cmp "$DATEI" "$ARBEIT/schreibgeschuetzt.ini" || fehler "schreibgeschützte Datei beim Beenden verändert"
[ "$(ls -A "$ORDNER" | tr '\n' ' ')" = "Brevantolin.ini Brevantolin.ini.beschaedigt " ] ||
  fehler "andere Dateien: $(ls -A "$ORDNER")"
echo "OK: schreibgeschützt: Meldung sofort, beim Beenden keine zweite"
