#!/bin/sh
# End-to-end, with a window manager and read as a screen reader reads it. The arrow keys reach
# disabled menu items, which read as unavailable, and Return on one does nothing: the correction
# window's Aktionen menu, all of it disabled while the window is empty, and the writing window's
# File menu with Drucken between two others. The font dialog's fields are read with their
# labels' names. The background dialog, hidden between uses, leaves the editor the only focused
# object once it is closed with Escape or OK. Usage: fokus_gesperrt.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"

# The states of the focused menu item with this name, once it is selected.
zustand() { zustaende "menu item|$1" "$2"; }
# The menu item is selected and read as unavailable.
gesperrt() {
  zustand "$1" "$2"
  case "$Z" in *" focused "*) ;; *) fehler "$1 ohne Fokus ($2)" ;; esac
  case "$Z" in *" enabled "* | *" sensitive "*) fehler "$1 nicht als gesperrt gelesen ($2)" ;; esac
}
# The menu item is selected and read as available.
verfuegbar() {
  zustand "$1" "$2"
  case "$Z" in *" enabled "*) ;; *) fehler "$1 als gesperrt gelesen ($2)" ;; esac
}
# The menu opened with its Alt key is closed with Escape, and the bar with a second one.
menue_schliessen() {
  xdotool key Escape
  warte_fokus "$(printf 'menu bar|\nmenu item|%s' "$1")" "Menü $1 mit Escape geschlossen"
  xdotool key Escape
}

starten
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Start"

# --- correction window: nothing in its Aktionen menu is available yet ---
xdotool key ctrl+k
aktiv "Bitte noch folgende Dateinamen öffnen" "keine Liste fehlender Dateien"
xdotool key Escape
dialog_weg "Bitte noch folgende Dateinamen öffnen"
aktiv "Vergleichen und auswerten" "kein Korrekturfenster"
xdotool key alt+k
gesperrt "Autom. Fehlermarken-Vergabe starten" "Alt+K"
xdotool key Down
gesperrt "Autom. Fehlermarken-Vergabe fortsetzen" "Alt+K, Ab"
# Return leaves the menu open where it was: the next Down goes on from there.
xdotool key Return Down
gesperrt "Vergleichen neu beginnen" "Eingabe auf gesperrtem Eintrag, Ab"
echo "OK: Korrektur: Alt+K wählt den ersten gesperrten Eintrag, Ab den nächsten, Eingabe tut nichts"
menue_schliessen Aktionen
xdotool key ctrl+F4
fenster_weg "Vergleichen und auswerten"

# --- writing window: Datei › Drucken between two others ---
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "Schreibfenster"
xdotool key alt+d
gesperrt "Speichern" "Alt+D"
xdotool key Down
verfuegbar "Speichern unter..." "Alt+D, Ab"
xdotool key Down
gesperrt "Drucken..." "Alt+D, Ab, Ab"
xdotool key Return Down
verfuegbar "Beenden" "Eingabe auf Drucken, Ab"
echo "OK: Schreiben: Datei › Drucken erreichbar und gesperrt gelesen, Eingabe tut nichts"
menue_schliessen Datei
warte_fokus "$EDITOR" "nach dem Dateimenü"

# --- font dialog ---
xdotool key alt+a
warte_gewaehlt "menu item|Schriftart..." "Alt+A"
xdotool key Return
aktiv "^Schriftart" "kein Schriftdialog"
for feld in "text|Schriftart" "list|Schriftart"; do
  warte_gewaehlt "$feld" "Schriftdialog geöffnet"
done
xdotool key Tab
warte_gewaehlt "list|Schriftstil" "Schriftdialog, Tab"
xdotool key Tab
warte_gewaehlt "list|Größe" "Schriftdialog, zweimal Tab"
echo "OK: Schriftdialog: Schriftart, Schriftstil und Größe benannt"
xdotool key Escape
dialog_weg "^Schriftart"
warte_fokus "$EDITOR" "nach dem Schriftdialog"

# --- background dialog, hidden between uses ---
for weg in Escape Return; do
  xdotool key alt+a Down
  warte_gewaehlt "menu item|Schrifthintergrund..." "Alt+A, Ab"
  xdotool key Return
  aktiv "^Schrifthintergrund wählen\$" "kein Hintergrunddialog"
  warte_gewaehlt "list item|Weiß" "Hintergrunddialog geöffnet"
  xdotool key "$weg"
  fenster_weg "^Schrifthintergrund wählen\$"
  warte_fokus "$EDITOR" "nach $weg im Hintergrunddialog"
done
echo "OK: Hintergrunddialog: nach Escape und OK nur der Editor fokussiert"
