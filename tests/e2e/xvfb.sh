#!/bin/sh
# Runs a command under a virtual X server of its own and ends the server after it. The display
# number is taken only once Xvfb has claimed it (its lock file is made exclusively): scripts
# started at the same time, by this suite or another, never race for it. The numbers start far
# above the low ones people and other tools use by hand. -noreset: a server that resets when its
# last client goes refuses a program started again in that moment (a script that restarts it).
# Everything started here carries BREVANTOLIN_XVFB in its environment. When this script is killed
# at a test's time-out, the guard (waechter.sh) ends all of it with TERM; the server runs outside
# this script's process tree, or the kill of the tree would leave its socket and lock behind.
# Usage: xvfb.sh <command> [args...]
set -eu
ORDNER=$(mktemp -d)
XPID=
# Not this script's child: gone once it has exited, reaped or not.
laeuft() {
  read -r Z 2>/dev/null <"/proc/$1/stat" || return 1
  Z=${Z##*) }
  [ "${Z%% *}" != Z ]
}
server_beenden() {
  kill "$XPID" 2>/dev/null || true
  i=0
  while laeuft "$XPID"; do
    i=$((i + 1))
    [ $i -lt 300 ] || kill -KILL "$XPID" 2>/dev/null || true
    sleep 0.1
  done
  XPID=
}
aufraeumen() {
  [ -z "$XPID" ] || server_beenden
  rm -rf "$ORDNER"
}
trap aufraeumen EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
exec 9<"$ORDNER"
flock 9
(sh "$(dirname "$0")/../support/waechter.sh" "$ORDNER" BREVANTOLIN_XVFB 9>&- </dev/null >/dev/null 2>&1 &)
export BREVANTOLIN_XVFB="$ORDNER"
mkfifo "$ORDNER/nummer"
NUMMER=
VERSUCH=0
N=$((1000 + $$ % 5000))
while [ -z "$NUMMER" ]; do
  [ $VERSUCH -lt 100 ] || { echo "FEHLER: Xvfb startete nicht"; cat "$ORDNER/log"; exit 1; }
  (Xvfb ":$N" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$ORDNER/nummer" 2>"$ORDNER/log" \
     9>&- </dev/null >/dev/null & echo $! >"$ORDNER/xpid")
  XPID=$(cat "$ORDNER/xpid")
  # The server writes the number once it accepts clients; nothing when the display was taken.
  read -r NUMMER <"$ORDNER/nummer" || true
  if [ -z "$NUMMER" ]; then
    server_beenden
    N=$((N + 1))
    VERSUCH=$((VERSUCH + 1))
  fi
done
CODE=0
DISPLAY=":$NUMMER" "$@" 9>&- || CODE=$?
exit $CODE
