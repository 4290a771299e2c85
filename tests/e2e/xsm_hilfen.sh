# Sourced by the end-to-end scripts of a desktop logout (after e2e_hilfen.sh): a real X session
# manager (xsm) of their own and its Shutdown menu.
XSM_PID=
trap 'aufraeumen; [ -z "$XSM_PID" ] || kill "$XSM_PID" 2>/dev/null || true' EXIT
# The keys of client and manager, in the work folder (with a runtime folder set, the library
# would look for them there, where the manager did not put them).
export ICEAUTHORITY="$ARBEIT/ICEauthority"

# A session manager with a home of its own (it keeps its sessions there); the one client it
# starts tells its address, which the program then gets.
sitzung() {
  SITZUNG="$ARBEIT/sitzung$1"
  mkdir -p "$SITZUNG"
  printf '%s\n' "sh -c 'echo \"\$SESSION_MANAGER\" >$SITZUNG/adresse'" >"$SITZUNG/.xsmstartup"
  HOME="$SITZUNG" xsm >"$SITZUNG/xsm.log" 2>&1 &
  XSM_PID=$!
  warten "xsm startet nicht" test -s "$SITZUNG/adresse"
  SESSION_MANAGER=$(cat "$SITZUNG/adresse")
  export SESSION_MANAGER
  XSM=$(fenster "^xsm: ")
}

# xsm's drop-down menu: a viewable window without a name that bypasses the window manager.
xsm_menue() {
  MENUE=
  for w in $(xwininfo -root -children | awk '/\(has no name\): \(\)/ { print $1 }'); do
    info=$(xwininfo -id "$w" 2>/dev/null) || continue
    case "$info" in *"Map State: IsViewable"*"Override Redirect State: yes"*) MENUE=$w ;; esac
  done
  [ -n "$MENUE" ]
}
# "Shutdown" in xsm's window, the bottom right of its four buttons, held down; the item of its
# menu (1 "With Checkpoint", 2 "Immediately") chosen by letting go on it.
abmelden() {
  xdotool windowraise "$XSM"
  # shellcheck disable=SC2046
  set -- "$1" $(xwininfo -id "$XSM" -tree | awk '/\(has no name\): \(\)/ {
    split($NF, p, "+"); split($(NF - 1), g, /[x+]/)
    if (p[2] + p[3] > best) { best = p[2] + p[3]; x = p[2] + int(g[1] / 2); y = p[3] + int(g[2] / 2) }
  } END { print x, y }')
  xdotool mousemove --sync "$2" "$3" mousedown 1
  warten "Menü von xsm nicht aufgeklappt" xsm_menue
  G=$(xwininfo -id "$MENUE")
  MX=$(echo "$G" | awk '/Absolute upper-left X/ { print $NF }')
  MY=$(echo "$G" | awk '/Absolute upper-left Y/ { print $NF }')
  MH=$(echo "$G" | awk '/Height:/ { print $NF }')
  xdotool mousemove --sync $((MX + 20)) $((MY + MH * (2 * $1 - 1) / 4)) mouseup 1
}
# With a checkpoint xsm asks for the session's name first; Return starts the logout.
mit_sicherung() {
  abmelden 1
  fokus "^Shutdown\$" "kein Dialog von xsm zum Abmelden"
  xdotool type --delay 20 pruefung
  xdotool key Return
}
