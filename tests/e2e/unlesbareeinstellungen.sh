#!/bin/sh
# End-to-end: a settings file with a password, protection on and limits that cannot be read when
# the program starts (mode 000) and can while it runs. The program never loaded those values, so
# it writes nothing over them: a time limit set through the Settings menu is not saved, the exit
# names the file in one message, answered with a click, and the file stays byte for byte, with
# nothing beside it.
# Usage: unlesbareeinstellungen.sh <brevantolin>
set -eu
PROGRAMM=$1
PID=
. "$(dirname "$0")/e2e_hilfen.sh"
ORDNER="$XDG_CONFIG_HOME/Brevantolin"
DATEI="$ORDNER/Brevantolin.ini"

fehler() {
  echo "FEHLER: $*"
  [ -z "${UNLESBAR_BILD:-}" ] || import -window root "$UNLESBAR_BILD" || true
  exit 1
}
# The writing window is gone.
zu() { keins --onlyvisible --name "Dokument - Brevantolin V1\.31"; }

mkdir -p "$ORDNER"
printf '[General]\nPw=pbkdf2-sha256:1:73616c74:120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b\n' >"$DATEI"
printf 'PwSicherung=1\nZeitintervall=5\nMaxEingabeNum=3\n' >>"$DATEI"
cp "$DATEI" "$ARBEIT/alt.ini"
chmod 000 "$DATEI"
starten
chmod 600 "$DATEI"

# Protection and limits were not loaded: the Settings menu opens without a password.
einstellung z
fokus "^Zeit eingeben\$" "keine Zeitabfrage (Einstellungen geschützt?)"
xdotool key ctrl+a 7 Return
dialog_weg "^Zeit eingeben\$"
cmp "$DATEI" "$ARBEIT/alt.ini" || fehler "Datei nach der Zeitabfrage verändert"

# The exit saves: one message, closed by a click on its button (OK, at the lower right).
xdotool windowfocus --sync "$WID"
xdotool key alt+F4
B=$(fenster_da "^Brevantolin V1\.31\$")
[ -n "$B" ] || fehler "keine Meldung beim Beenden"
[ -z "${UNLESBAR_BILD:-}" ] || import -window root "$UNLESBAR_BILD"
eval "$(xdotool getwindowgeometry --shell "$B")"
xdotool mousemove --window "$B" $((WIDTH - 45)) $((HEIGHT - 22)) click 1
warten "Schreibfenster bleibt offen" zu
[ -z "$(sichtbar "^Brevantolin V1\.31\$")" ] || fehler "zweite Meldung beim Beenden"
wait $PID || fehler "Programm endete nicht mit 0"
PID=
cmp "$DATEI" "$ARBEIT/alt.ini" || fehler "Einstellungsdatei überschrieben"
[ "$(ls -A "$ORDNER")" = Brevantolin.ini ] || fehler "andere Dateien: $(ls -A "$ORDNER")"
echo "OK: beim Start unlesbare Einstellungen nicht überschrieben, eine Meldung beim Beenden"
