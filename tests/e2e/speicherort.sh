#!/bin/sh
# End-to-end: the protocol window's save dialog writes the file the name field means, resolved
# against the folder shown, and asks about that file, however the dialog is accepted: a path
# into another folder clicked with the mouse on "Speichern", a path below the folder shown
# accepted with Return, a file of the list double-clicked. Each time a file of that name already
# waits in the folder shown, and stays as it was. Usage: speicherort.sh <brevantolin> <pro_lesen>
set -eu
PROGRAMM=$1
LESEN=$2
. "$(dirname "$0")/e2e_hilfen.sh"
TITEL="Protokoll-Datei speichern unter"

fehler() { echo "FEHLER: $1"; exit 1; }
# The window ids of the save dialog and of its overwrite question, which carries the same title.
dialoge() { xdotool search --onlyvisible --name "^$TITEL\$" 2>/dev/null || true; }
frage_da() { [ "$(dialoge | wc -l)" -ge 2 ]; }
# The completion list under the name field: a window of the program without a title of its own,
# which X tools show under the bare program name.
liste_da() {
  for w in $(xdotool search --onlyvisible --class brevantolin 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" != Brevantolin ] || return 0
  done
  return 1
}
warten_bis() {
  i=0
  while ! "$@"; do
    i=$((i + 1))
    [ $i -lt 100 ] || return 1
    xdotool sleep 0.1
  done
}
nicht() { ! "$@"; }
# Clicks at a point of the dialog given from its top left (x y) or bottom right (-x -y) corner;
# x "mitte" is its middle.
klicken() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  case $2 in mitte) PX=$((X + WIDTH / 2)) ;; -*) PX=$((X + WIDTH + $2)) ;; *) PX=$((X + $2)) ;; esac
  case $3 in -*) PY=$((Y + HEIGHT + $3)) ;; *) PY=$((Y + $3)) ;; esac
  shift 3
  xdotool mousemove "$PX" "$PY" click "$@" 1
}
# The save dialog opened from the protocol window with Ctrl+S or Ctrl+U, its name field focused.
dialog_oeffnen() {
  xdotool windowfocus --sync "$PWID"
  xdotool key "$1"
  DWID=$(fenster_da "^$TITEL\$")
  [ -n "$DWID" ] || fehler "kein Dialog nach $1"
  xdotool windowfocus --sync "$DWID"
}
# Answers the overwrite question with "Ja" (by its letter) and waits until the dialog is gone.
ja() {
  warten_bis frage_da || fehler "keine Überschreiben-Frage: $1"
  xdotool windowfocus --sync "$(dialoge | grep -v "^$DWID\$" | head -1)"
  xdotool key j
  fenster_weg "^$TITEL\$"
}
# The file holds the run's protocol (the one it replaced was "alt"); it is written once the
# dialog has closed.
protokoll_in() { "$LESEN" "$1" 2>/dev/null | grep -q "^Bruttoanschläge: 7"; }
geschrieben() { warten_bis protokoll_in "$1" || fehler "kein Protokoll in $1"; }
unberuehrt() { [ "$(cat "$1")" = alt ] || fehler "überschrieben: $1"; }

ANDERER="$ARBEIT/anderer"
mkdir -p "$ANDERER/unter"
for f in "$HOME/ziel.PRO" "$ANDERER/ziel.PRO" "$ANDERER/zweit.PRO" "$ANDERER/unter/zweit.PRO" \
         "$ANDERER/unter/dritt.PRO"; do
  echo alt > "$f"
done

"$PROGRAMM" &
PID=$!
WID=$(fenster "Brevantolin V1.31")
xdotool windowfocus --sync "$WID"
xdotool key ctrl+n
xdotool type --delay 60 "abc def"
xdotool key ctrl+b
PWID=$(fenster "Schreibergebnis-Protokoll")

# The first save shows the home folder. The path typed finds the other folder's file for the
# completion list, so the first click on "Speichern" may only close that list.
dialog_oeffnen ctrl+s
xdotool key ctrl+a
xdotool type --delay 20 "$ANDERER/ziel"
warten_bis liste_da || fehler "keine Vervollständigungsliste"
klicken "$DWID" -58 -54
warten_bis nicht liste_da || fehler "Vervollständigungsliste bleibt offen"
# A click on the dialog while its question is open goes nowhere.
frage_da || klicken "$DWID" -58 -54
ja "Klick auf Speichern"
geschrieben "$ANDERER/ziel.PRO"
unberuehrt "$HOME/ziel.PRO"
[ "$(ls "$HOME")" = ziel.PRO ] || fehler "im Heimordner: $(ls "$HOME")"
echo "OK: Klick auf Speichern schreibt den getippten Pfad"

# Save as shows the folder of that file; a path below it, accepted with Return.
dialog_oeffnen ctrl+u
dateiname unter/zweit
ja "Eingabetaste"
geschrieben "$ANDERER/unter/zweit.PRO"
unberuehrt "$ANDERER/zweit.PRO"
echo "OK: Eingabetaste schreibt den Pfad unter dem gezeigten Ordner"

# Now the folder below: its first file in the list, double-clicked, once the list is read.
dialog_oeffnen ctrl+u
i=0
until frage_da; do
  i=$((i + 1))
  [ $i -lt 20 ] || fehler "Doppelklick nimmt die Datei nicht"
  klicken "$DWID" mitte 70 --repeat 2 --delay 80
  warten_bis frage_da || true
done
ja "Doppelklick"
geschrieben "$ANDERER/unter/dritt.PRO"
[ "$(ls "$ANDERER/unter" | tr '\n' ' ')" = "dritt.PRO zweit.PRO " ] || fehler "in unter: $(ls "$ANDERER/unter")"
echo "OK: Doppelklick in der Liste schreibt die Datei der Liste"
