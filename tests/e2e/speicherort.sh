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

# The save dialog's overwrite question, which carries the same title, is open.
frage_da() { gefragt "^$TITEL\$"; }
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
ja() { ueberschreiben "^$TITEL\$" "$DWID" j "$1"; }
# The file holds the run's protocol (the one it replaced was "alt"); it is written once the
# dialog has closed.
protokoll_in() { "$LESEN" "$1" 2>/dev/null | grep -q "^Bruttoanschläge: 7"; }
geschrieben() { warten "kein Protokoll in $1" protokoll_in "$1"; }
unberuehrt() { [ "$(cat "$1")" = alt ] || fehler "überschrieben: $1"; }
# A double-click in the middle of the list's first row until it takes the file: the list is read
# in the background. One while the question is open goes nowhere.
doppelklick() { frage_da || { klicken "$DWID" mitte 70 --repeat 2 --delay 80 && frage_da; }; }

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
warten "keine Vervollständigungsliste" menue_offen
klicken "$DWID" -58 -54
warten "Vervollständigungsliste bleibt offen" menue_zu
# A click on the dialog while its question is open goes nowhere.
frage_da || klicken "$DWID" -58 -54
ja "Klick auf Speichern"
geschrieben "$ANDERER/ziel.PRO"
unberuehrt "$HOME/ziel.PRO"
[ "$(ls "$HOME")" = ziel.PRO ] || fehler "im Heimordner: $(ls "$HOME")"
echo "OK: Klick auf Speichern schreibt den getippten Pfad"

# Save as shows the folder of that file; a path below it, accepted with Return.
dialog_oeffnen ctrl+u
annehmen "^$TITEL\$" unter/zweit "$ANDERER"
ja "Eingabetaste"
geschrieben "$ANDERER/unter/zweit.PRO"
unberuehrt "$ANDERER/zweit.PRO"
echo "OK: Eingabetaste schreibt den Pfad unter dem gezeigten Ordner"

# Now the folder below: its first file in the list, double-clicked, once the list is read.
dialog_oeffnen ctrl+u
warten "Doppelklick nimmt die Datei nicht" doppelklick
ja "Doppelklick"
geschrieben "$ANDERER/unter/dritt.PRO"
[ "$(ls "$ANDERER/unter" | tr '\n' ' ')" = "dritt.PRO zweit.PRO " ] || fehler "in unter: $(ls "$ANDERER/unter")"
echo "OK: Doppelklick in der Liste schreibt die Datei der Liste"
