#!/bin/sh
# Runs a command under a virtual X server of its own and ends the server after it. Xvfb picks a
# free display itself (-displayfd), so that scripts started at the same time, by this suite or
# another, never race for the same number. Usage: xvfb.sh <command> [args...]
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
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$ORDNER/nummer" 2>"$ORDNER/log" &
XPID=$!
# The server writes its display number once it accepts clients; nothing when it failed.
NUMMER=
read -r NUMMER <"$ORDNER/nummer" || true
[ -n "$NUMMER" ] || { echo "FEHLER: Xvfb startete nicht"; cat "$ORDNER/log"; exit 1; }
CODE=0
DISPLAY=":$NUMMER" "$@" || CODE=$?
exit $CODE
