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
# Types the new password twice into the dialog the item "Passwort ändern..." opens.
neues_passwort() {
  fokus "^Passwort ändern\$" "kein Dialog für das neue Passwort"
  xdotool type --delay 20 "$1"
  xdotool key Tab
  xdotool type --delay 20 "$1"
  xdotool key Return
  fenster_weg "^Passwort ändern\$"
}
# The writing window is gone; a message box on the way out is a failure.
zu() {
  ! keins --onlyvisible --name "Dokument - Brevantolin V1\.31" || return 0
  [ -z "$(sichtbar "^Brevantolin V1\.31\$")" ] || fehler "Meldung beim Beenden"
  return 1
}
# Ends the program.
beenden() {
  xdotool windowfocus --sync "$WID"
  xdotool key alt+F4
  warten "Schreibfenster bleibt offen" zu
  wait $PID || fehler "Programm endete nicht mit 0"
  PID=
}

# --- a file with one broken line ---
mkdir -p "$ORDNER"
printf '[General]\nKorrektur=0\nkaputte Zeile\nZeitintervall=3\nFontName=Arial\n' >"$DATEI"
cp "$DATEI" "$ARBEIT/beschaedigt.ini"
starten
einstellung z
fokus "^Zeit eingeben\$" "keine Zeitabfrage"
xdotool key ctrl+a 7 Return
dialog_weg "^Zeit eingeben\$"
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
einstellung
fokus "^Passwort eingeben\$" "Einstellungen ohne Passwortabfrage"
xdotool type --delay 20 "geheim"
xdotool key Return
dialog_weg "^Passwort eingeben\$"
warten "Einstellungen nicht aufgeklappt" menue_offen # opened again behind the password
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
