# Sourced by the end-to-end scripts of the program's ending (after e2e_hilfen.sh): a run left
# unsaved with its protocol window open, and the checks of a normal end.

# Each start stands for a session of its own: the emergency copies that the ending before left
# go, or the start would name them in a box first.
neu_starten() {
  rm -rf "${XDG_DATA_HOME:-$HOME/.local/share}/Brevantolin/Notkopien"
  starten
}
# A run typed and stopped with Ctrl+B: the protocol window shows it, modally.
lauf() {
  neu_starten
  xdotool windowfocus --sync "$WID"
  xdotool key ctrl+n
  xdotool key --delay 150 a b c
  xdotool key ctrl+b
  fenster "Schreibergebnis-Protokoll" >/dev/null
}
laeuft() { kill -0 "$PID" 2>/dev/null; }
beendet() { ! laeuft; }
frage_offen() { [ -n "$(sichtbar "^Brevantolin V1\.31\$")" ]; }
# A run begun with Ctrl+N, "abc" typed, and the writing window closed with Alt+F4: its save
# question is open.
getippt_schliessen() {
  neu_starten
  xdotool windowfocus --sync "$WID"
  xdotool key ctrl+n
  xdotool key --delay 150 a b c
  xdotool key alt+F4
  warten "keine Frage nach Alt+F4" frage_offen
}
# The program has ended with code 0, its lock, socket and scratch file gone.
sauber_beendet() {
  warten "Programm endete nicht ($1)" beendet
  CODE=0
  wait "$PID" || CODE=$?
  PID=
  [ "$CODE" -eq 0 ] || fehler "Programm endete mit Code $CODE ($1)"
  ! ls "$XDG_RUNTIME_DIR"/brevantolin* >/dev/null 2>&1 || fehler "Sperre oder Socket blieben ($1)"
  [ -z "$(ls -A "$TMPDIR")" ] || fehler "Hilfsdatei blieb ($1): $(ls -A "$TMPDIR")"
}
# The same, its settings saved.
geendet() {
  sauber_beendet "$1"
  test -s "$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini" || fehler "Einstellungen nicht gespeichert ($1)"
  rm -f "$XDG_CONFIG_HOME/Brevantolin/Brevantolin.ini"
}
