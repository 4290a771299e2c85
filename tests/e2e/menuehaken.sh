#!/bin/sh
# End-to-end, read as a screen reader reads it through the accessibility bus: the on/off items
# of the menus read as check boxes, checked only while on, and a mark changed with the keyboard
# or the mouse reads the new way at once and is reported to a screen reader listening for it,
# as is a caption that changes.
# Writing window: Einstellungen (Alt+E), "Korrekturmöglichkeiten ein" on and
# "Passwort-Sicherung ein" off as the program starts. Correction window: Fenster (Alt+F), the
# editor that has the focus checked. Usage: menuehaken.sh <brevantolin>
set -eu
PROGRAMM=$1
. "$(dirname "$0")/e2e_hilfen.sh"
. "$(dirname "$0")/fenstermanager.sh"
EDITOR="text|Text"
EREIGNISSE="$ARBEIT/ereignisse"

# The menu item with this name is selected, read as an available check box, checked when the
# second argument is "an" and not checked when it is "aus".
haken() {
  zustaende "check box|$1" "$3"
  case "$Z" in *" enabled "*) ;; *) fehler "$1 als gesperrt gelesen ($3)" ;; esac
  case "$Z" in *" checked "*) ist=an ;; *) ist=aus ;; esac
  [ "$ist" = "$2" ] || fehler "$1 gelesen als $ist, nicht $2 ($3)"
}
# A screen reader listening was told this change of state ("state|value|role|name").
gemeldet() {
  GELESEN=$(cat "$EREIGNISSE")
  echo "$GELESEN" | grep -qxF "$1"
}
warte_gemeldet() { warten "nicht gemeldet: $1 ($2)" gemeldet "$1"; }

# Listens as a screen reader does, with a menu open: a menu opened while a listener is
# registered sometimes closes again at once, which is not what this script looks at, so every
# menu is opened before the listener starts.
# The listener ends with this script, or with nicht_horchen. The program learns of it a moment
# after it registered, and tells nobody before.
# horchen takes the open menu's first two items: it waits until the listener hears the focus
# come back to the first.
horchen() {
  /usr/bin/python3 "$ZUGAENGLICH" ereignisse $$ >"$EREIGNISSE" 2>"$ARBEIT/horcher.log" &
  HORCHER=$!
  warten "keine Ereignisse vom Bus" gemeldet bereit
  warten "der Fokus im Menü wird nicht gemeldet ($1)" gehoert "$1" "$2"
}
nicht_horchen() {
  kill "$HORCHER"
  wait "$HORCHER" || true
}

# In the open menu, on its first item (named first), Down to the second and Up back; true once
# a screen reader listening was told the first got the focus.
gehoert() {
  xdotool key Down
  warte_gewaehlt "check box|$2" "Ab"
  xdotool key Up
  warte_gewaehlt "check box|$1" "Auf"
  gemeldet "focused|1|check box|$1"
}

starten
xdotool windowactivate --sync "$WID"
warte_fokus "$EDITOR" "nach dem Start"

# --- writing window, Einstellungen ---
xdotool key alt+e
haken "Korrekturmöglichkeiten ein" an "Alt+E"
horchen "Korrekturmöglichkeiten ein" "Passwort-Sicherung ein"
haken "Korrekturmöglichkeiten ein" an "Alt+E, Ab, Auf"
xdotool key Down
haken "Passwort-Sicherung ein" aus "Alt+E, Ab"
xdotool key Down
haken "Sounds ein" an "Alt+E, Ab, Ab"
xdotool key Down
haken "Tabulator-Taste ein" an "Alt+E, Ab, Ab, Ab"
echo "OK: Einstellungen: Korrekturmöglichkeiten angekreuzt, Passwort-Sicherung nicht, beide als Kästchen"

# Its accelerator switches the corrections off, and on again.
for wert in 0 1; do
  xdotool key k
  warte_gemeldet "checked|$wert|check box|Korrekturmöglichkeiten ein" "K, Haken $wert"
  warte_fokus "$EDITOR" "nach K"
  nicht_horchen
  xdotool key alt+e
  [ $wert = 1 ] && soll=an || soll=aus
  haken "Korrekturmöglichkeiten ein" $soll "Alt+E nach K"
  horchen "Korrekturmöglichkeiten ein" "Passwort-Sicherung ein"
done
echo "OK: Einstellungen: Korrekturmöglichkeiten mit K aus und wieder ein, gelesen und gemeldet"

# A click switches the sounds off.
klicken "check box" "Sounds ein"
warte_gemeldet "checked|0|check box|Sounds ein" "Klick auf Sounds"
warte_fokus "$EDITOR" "nach dem Klick"
nicht_horchen
xdotool key alt+e Down Down
haken "Sounds ein" aus "Alt+E nach dem Klick"
xdotool key Escape
warte_fokus "$(printf 'menu bar|\nmenu item|Einstellungen')" "Einstellungen mit Escape geschlossen"
xdotool key Escape
warte_fokus "$EDITOR" "nach den Einstellungen"
echo "OK: Einstellungen: Sounds mit der Maus aus, gelesen und gemeldet"

# The caption that shows the time limit changes with it, and a screen reader is told.
xdotool key alt+e
haken "Korrekturmöglichkeiten ein" an "Alt+E vor dem Zeitintervall"
horchen "Korrekturmöglichkeiten ein" "Passwort-Sicherung ein"
xdotool key z
fokus "Zeit eingeben" "keine Zeitabfrage"
xdotool key ctrl+a 5 Return
dialog_weg "Zeit eingeben"
warte_gemeldet "accessible-name|0|menu item|Zeitintervall = 5..." "Zeit 5"
echo "OK: Einstellungen: neue Beschriftung des Zeitintervalls gemeldet"

# --- correction window, Fenster ---
nicht_horchen
xdotool key ctrl+k
aktiv "Bitte noch folgende Dateinamen öffnen" "keine Liste fehlender Dateien"
xdotool key Escape
dialog_weg "Bitte noch folgende Dateinamen öffnen"
aktiv "Vergleichen und auswerten" "kein Korrekturfenster"
xdotool key alt+f
haken "Korrektur-Fenster" an "Alt+F"
horchen "Korrektur-Fenster" "Vorlagen-Fenster"
haken "Korrektur-Fenster" an "Alt+F, Ab, Auf"
xdotool key Down
haken "Vorlagen-Fenster" aus "Alt+F, Ab"
xdotool key Return
warte_gemeldet "checked|1|check box|Vorlagen-Fenster" "Vorlagen-Fenster gewählt"
warte_gemeldet "checked|0|check box|Korrektur-Fenster" "Vorlagen-Fenster gewählt"
nicht_horchen
xdotool key alt+f
haken "Korrektur-Fenster" aus "Alt+F nach dem Wechsel"
xdotool key Down
haken "Vorlagen-Fenster" an "Alt+F, Ab nach dem Wechsel"
echo "OK: Korrektur: Fenster-Menü folgt dem Editor mit dem Fokus, gelesen und gemeldet"
xdotool key Escape Escape
xdotool key ctrl+F4
fenster_weg "Vergleichen und auswerten"
