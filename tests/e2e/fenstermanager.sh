# Sourced by end-to-end scripts after e2e_hilfen.sh: the desktop a screen-reader user has. A
# session bus of the script's own (the accessibility bus a screen reader reads is started
# through it), the program's accessibility on, and a window manager on the script's display that
# activates windows and hands the focus back when a dialog closes. Also defines the readings of
# zugaenglich.py and waits on them.
ZUGAENGLICH="$(dirname "$0")/zugaenglich.py"
lesen() { /usr/bin/python3 "$ZUGAENGLICH" "$@"; }
# What the last wait on a reading read, named when it fails.
GELESEN=
# A failure with the screen as it is then, when FOKUS_BILD names a file for it.
fehler() {
  echo "FEHLER: $*"
  [ -z "$GELESEN" ] || echo "zuletzt gelesen: $(echo "$GELESEN" | tr '\n' ' ')"
  [ -z "${FOKUS_BILD:-}" ] || import -window root "$FOKUS_BILD" || true
  exit 1
}

# Its socket in the script's own folder: the system's session configuration would put it in /tmp.
BUS=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:dir=$ARBEIT")
DBUS_SESSION_BUS_ADDRESS=$(echo "$BUS" | sed -n 1p)
BUS_PID=$(echo "$BUS" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
openbox --startup "touch $ARBEIT/fenstermanager" >"$ARBEIT/openbox.log" 2>&1 &
WM_PID=$!
# The program first, then what the bus started (the accessibility bus), the bus and the manager.
trap 'aufraeumen; for p in $(ps -o pid= --ppid $BUS_PID) $BUS_PID $WM_PID; do kill $p 2>/dev/null || true; done' EXIT
# Also when the script is told to end (the shell runs no EXIT trap when a signal ends it). What
# the bus started has left this script's process tree: should the script be killed outright, the
# guard of xvfb.sh ends it.
trap 'exit 143' TERM
trap 'exit 130' INT
warten "Fenstermanager startet nicht" test -e "$ARBEIT/fenstermanager"

# The reading of zugaenglich.py with this command is exactly the text given.
gelesen_ist() {
  GELESEN=$(lesen "$1")
  [ "$GELESEN" = "$2" ]
}
# The focused object a screen reader reads is the one given as "role|name" and no other (a
# nameless menu bar focused beside it would be read instead).
fokus_ist() { gelesen_ist fokus "$1"; }
warte_fokus() { warten "Fokus nicht auf $1 ($2)" fokus_ist "$1"; }
# The object given as "role|name" is among the focused ones (a menu item selected in an open
# menu).
gewaehlt() {
  GELESEN=$(lesen fokus)
  echo "$GELESEN" | grep -xF "$1" >/dev/null
}
warte_gewaehlt() { warten "nicht gewählt: $1 ($2)" gewaehlt "$1"; }
# The states of the object given as "role|name", once it is selected, in Z as their names
# between blanks (" checked enabled focused ... ").
zustaende() {
  warte_gewaehlt "$1" "$2"
  GELESEN=$(lesen zustand)
  Z=$(echo "$GELESEN" | grep -F "$1|")
  Z=" ${Z##*|} "
}
# The text of the focused text object is the one given.
text_ist() { gelesen_ist text "$1"; }
# The window whose title matches is there and the window manager has given it the focus: keys
# typed before that go to the window below.
vorne() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
aktiv() {
  A=$(fenster_da "$1")
  [ -n "$A" ] || fehler "$2"
  warten "ohne Fokus: $1" vorne "$A"
}
# The screen middle of the first showing object of that role and name; the object appears on
# the bus after its window.
ort() { ORT=$(lesen mitte "$1" "$2") && [ -n "$ORT" ]; }
# Clicks the middle of the first showing object of that role and name.
klicken() {
  warten "nicht zu sehen: $1 $2" ort "$1" "$2"
  # shellcheck disable=SC2086
  xdotool mousemove $ORT click 1
}
# The windows of the program that report themselves active are exactly the one given as
# "role|name" (none while a menu is opened before the window manager activated its window).
aktiv_ist() { gelesen_ist aktiv "$1"; }
warte_aktiv() { warten "nicht aktiv: $1 ($2)" aktiv_ist "$1"; }
# The caret of the focused text object is no longer at the offset given.
caret_nicht() {
  GELESEN=$(lesen caret)
  [ -n "$GELESEN" ] && [ "$GELESEN" != "$1" ]
}
# The clipboard holds the text.
in_ablage() {
  GELESEN=$(xclip -o -selection clipboard 2>&1)
  [ "$GELESEN" = "$1" ]
}
warte_ablage() { warten "Zwischenablage nicht \"$1\" ($2)" in_ablage "$1"; }
# Starts the program and opens the correction window with the corrected text given (Ctrl+K, the
# list of missing files closed, Ctrl+K in the correction window): V is that window, and
# KORREKTURTEXT its editor as read, which has the focus.
korrektur_laden() {
  starten
  xdotool windowactivate --sync "$WID"
  xdotool key ctrl+k
  aktiv "Bitte noch folgende Dateinamen öffnen" "keine Liste fehlender Dateien"
  xdotool key Escape
  dialog_weg "Bitte noch folgende Dateinamen öffnen"
  V=$(fenster_da "Vergleichen und auswerten")
  [ -n "$V" ] || fehler "kein Korrekturfenster"
  xdotool windowactivate --sync "$V"
  xdotool key ctrl+k
  aktiv "Korrektur-Datei öffnen" "kein Öffnen-Dialog"
  dateiname "Korrektur-Datei öffnen" "$1"
  KORREKTURTEXT="text|Korrektur - $(basename "$1")"
  warte_fokus "$KORREKTURTEXT" "Korrekturtext geladen"
}
# In the writing window without protection: the password given set through "Passwort ändern..."
# and the protection switched on, each from the Settings menu opened with Alt+E (its first item
# read as selected); the focus back on the editor (EDITOR, "role|name") after each.
schutz_einschalten() {
  xdotool key alt+e
  warte_gewaehlt "check box|Korrekturmöglichkeiten ein" "Alt+E ohne Schutz"
  xdotool key w
  aktiv "Passwort ändern" "kein Dialog für das neue Passwort"
  xdotool type --delay 20 "$1"
  xdotool key Tab
  xdotool type --delay 20 "$1"
  xdotool key Return
  box "Das Passwort wurde geändert!"
  warte_fokus "$EDITOR" "nach dem Ändern des Passworts"
  xdotool key alt+e
  warte_gewaehlt "check box|Korrekturmöglichkeiten ein" "Alt+E ohne Schutz"
  xdotool key p
  box "Soll die Passwort-Sicherung wirklich aktiviert werden?" # Ja
}
