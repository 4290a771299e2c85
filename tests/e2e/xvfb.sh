#!/bin/sh
# Runs a command under a virtual X server of its own and ends the server after it. The display
# number is taken only once Xvfb has claimed it (its lock file is made exclusively): scripts
# started at the same time, by this suite or another, never race for it. The numbers start far
# above the low ones people and other tools use by hand. -noreset: a server that resets when its
# last client goes refuses a program started again in that moment (a script that restarts it).
# Usage: xvfb.sh <command> [args...]
set -eu
ORDNER=$(mktemp -d)
XPID=
aufraeumen() {
  if [ -n "$XPID" ]; then
    kill "$XPID" 2>/dev/null || true
    wait "$XPID" 2>/dev/null || true
  fi
  rm -rf "$ORDNER"
}
trap aufraeumen EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
mkfifo "$ORDNER/nummer"
NUMMER=
VERSUCH=0
N=$((1000 + $$ % 5000))
while [ -z "$NUMMER" ]; do
  [ $VERSUCH -lt 100 ] || { echo "FEHLER: Xvfb startete nicht"; cat "$ORDNER/log"; exit 1; }
  Xvfb ":$N" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$ORDNER/nummer" 2>"$ORDNER/log" &
  XPID=$!
  # The server writes the number once it accepts clients; nothing when the display was taken.
  read -r NUMMER <"$ORDNER/nummer" || true
  if [ -z "$NUMMER" ]; then
    wait "$XPID" 2>/dev/null || true
    XPID=
    N=$((N + 1))
    VERSUCH=$((VERSUCH + 1))
  fi
done
CODE=0
DISPLAY=":$NUMMER" "$@" || CODE=$?
exit $CODE
