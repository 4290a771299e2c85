# Sourced by end-to-end scripts after e2e_hilfen.sh: the desktop a screen-reader user has. A
# session bus of the script's own (the accessibility bus a screen reader reads is started
# through it), the program's accessibility on, and a window manager on the script's display that
# activates windows and hands the focus back when a dialog closes. Also defines the readings of
# zugaenglich.py and waits on them.
BUS=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(echo "$BUS" | sed -n 1p)
BUS_PID=$(echo "$BUS" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
openbox --startup "touch $ARBEIT/fenstermanager" >"$ARBEIT/openbox.log" 2>&1 &
WM_PID=$!
# The program first, then what the bus started (the accessibility bus), the bus and the manager.
trap 'kill $PID 2>/dev/null && wait $PID; for p in $(ps -o pid= --ppid $BUS_PID) $BUS_PID $WM_PID; do kill $p 2>/dev/null || true; done; rm -rf "$ARBEIT"' EXIT
i=0
while [ ! -e "$ARBEIT/fenstermanager" ]; do
  i=$((i + 1))
  [ $i -lt 100 ] || { echo "FEHLER: Fenstermanager startet nicht"; exit 1; }
  xdotool sleep 0.1
done

ZUGAENGLICH="$(dirname "$0")/zugaenglich.py"
lesen() { /usr/bin/python3 "$ZUGAENGLICH" "$@"; }
# Waits until the focused object a screen reader reads is the one given as "role|name" and no
# other (a nameless menu bar focused beside it would be read instead).
warte_fokus() {
  i=0
  while [ "$(lesen fokus)" != "$1" ]; do
    i=$((i + 1))
    [ $i -lt 50 ] || fehler "Fokus nicht auf $1 ($2), sondern: $(lesen fokus | tr '\n' ' ')"
    xdotool sleep 0.1
  done
}
# Waits until the object given as "role|name" is among the focused ones (a menu item selected
# in an open menu).
warte_gewaehlt() {
  i=0
  until lesen fokus | grep -xF "$1" >/dev/null; do
    i=$((i + 1))
    [ $i -lt 50 ] || fehler "nicht gewählt: $1 ($2), sondern: $(lesen fokus | tr '\n' ' ')"
    xdotool sleep 0.1
  done
}
# Clicks the middle of the first showing object of that role and name.
klicken() {
  ORT=$(lesen mitte "$1" "$2")
  [ -n "$ORT" ] || fehler "nicht zu sehen: $1 $2"
  # shellcheck disable=SC2086
  xdotool mousemove $ORT click 1
}
