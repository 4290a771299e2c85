#!/bin/sh
# A desktop test killed at its time-out leaves nothing behind. abbruch_opfer.sh is started as
# ctest starts a desktop test (eigene_ordner.sh, xvfb.sh) and, once its X server, session bus,
# accessibility bus, window manager and program run, killed as ctest kills a test at its
# time-out: each process stopped, its children killed before it, all with SIGKILL, so that none
# of them can clean up. Then none of those processes may run on, nothing started under the test
# may remain, its folder must go, and the X server's socket and lock with it.
# Usage: abbruch_spurlos.sh <brevantolin>
set -eu
HIER=$(cd "$(dirname "$0")" && pwd)
PROGRAMM=$(realpath "$1")
# The test runs in the temporary folder this script was given, not one level further down in
# that of e2e_hilfen.sh: the session bus's socket path has a limit.
TEMP=${TMPDIR:-/tmp}
. "$HIER/../e2e/e2e_hilfen.sh"
OPFER=
MARKE=
fehler() {
  echo "FEHLER: $*"
  [ -z "$MARKE" ] || bleibt
  echo "Ausgabe des abgebrochenen Tests:"
  cat "$ARBEIT/ausgabe"
  exit 1
}
# The processes with the test's marker in their environment, as "pid name".
markiert() {
  for e in $(grep -lzxF "$MARKE" /proc/[0-9]*/environ 2>/dev/null); do
    p=${e#/proc/}
    p=${p%/environ}
    n=$(cat "/proc/$p/comm" 2>/dev/null) && echo "$p $n"
  done
}
# A process that has ended but was not reaped yet counts as gone.
laeuft() {
  read -r Z 2>/dev/null <"/proc/$1/stat" || return 1
  Z=${Z##*) }
  [ "${Z%% *}" != Z ]
}
# Another X server has taken the display number since: its lock names another process.
anderer_server() {
  LOCK=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$NUMMER-lock") && [ -n "$LOCK" ] && [ "$LOCK" != "$XPID" ]
}
# Gone: every process the test had, everything with its marker, its folder; the X server's
# socket and lock, unless another server has taken the number since.
spurlos() {
  while read -r p n; do
    ! laeuft "$p" || return 1
  done <"$ARBEIT/prozesse"
  # Read only once the ones above have gone: it reads every process's environment.
  [ -z "$(markiert)" ] && [ ! -e "$WURZEL" ] || return 1
  anderer_server || { [ ! -e "/tmp/.X$NUMMER-lock" ] && [ ! -e "/tmp/.X11-unix/X$NUMMER" ]; }
}
bleibt() {
  echo "läuft noch:"
  while read -r p n; do ! laeuft "$p" || echo "  $p $n"; done <"$ARBEIT/prozesse"
  echo "mit der Marke des Tests:"
  markiert | sed 's/^/  /'
  [ ! -e "$WURZEL" ] || { echo "Ordner bleibt:"; ls -AR "$WURZEL" | head -20; }
  ls -l "/tmp/.X$NUMMER-lock" "/tmp/.X11-unix/X$NUMMER" 2>/dev/null || true
}
# Kills the process and all its descendants as ctest kills a test at its time-out: each one
# stopped, so that it starts no more, its children killed before it, all with SIGKILL.
toeten() {
  kill -STOP "$1" 2>/dev/null || true
  for k in $(ps -o pid= --ppid "$1"); do toeten "$k"; done
  kill -KILL "$1" 2>/dev/null || true
}
# What a failure leaves running goes with this test all the same: TERM, so that an X server
# takes its socket and lock with it.
opfer_aufraeumen() {
  if [ -n "$OPFER" ]; then
    toeten "$OPFER"
    wait "$OPFER" 2>/dev/null || true
  fi
  if [ -n "$MARKE" ]; then
    i=0
    while P=$(markiert | cut -d' ' -f1) && [ -n "$P" ] && [ $i -lt 100 ]; do
      # shellcheck disable=SC2086
      [ $((i % 20)) -ne 0 ] || kill $P 2>/dev/null || true
      i=$((i + 1))
      sleep 0.1
    done
    for p in $(markiert | cut -d' ' -f1); do kill -KILL "$p" 2>/dev/null || true; done
  fi
  if [ -n "${XPID:-}" ] && ! laeuft "$XPID" && ! anderer_server; then
    rm -f "/tmp/.X$NUMMER-lock" "/tmp/.X11-unix/X$NUMMER"
  fi
  rm -rf "${WURZEL:-}"
  aufraeumen
}
trap opfer_aufraeumen EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

TMPDIR=$TEMP sh "$HIER/../support/eigene_ordner.sh" "$HIER/../e2e/xvfb.sh" "$HIER/abbruch_opfer.sh" "$PROGRAMM" \
  "$ARBEIT/umgebung" >"$ARBEIT/ausgabe" 2>&1 &
OPFER=$!
bereit() {
  kill -0 "$OPFER" 2>/dev/null || fehler "der Test endete von selbst"
  [ -s "$ARBEIT/umgebung" ]
}
warten "die Umgebung des Tests startet nicht" bereit
read -r WURZEL NUMMER <"$ARBEIT/umgebung"
MARKE="BREVANTOLIN_TESTORDNER=$WURZEL"
markiert >"$ARBEIT/prozesse"
for n in Xvfb dbus-daemon at-spi-bus-laun openbox brevantolin; do
  grep -q " $n\$" "$ARBEIT/prozesse" || fehler "läuft nicht im Test: $n"
done
XPID=$(awk '$2 == "Xvfb" { print $1 }' "$ARBEIT/prozesse")

toeten "$OPFER"
wait "$OPFER" 2>/dev/null || true
OPFER=

warten "der abgebrochene Test ließ etwas zurück" spurlos
echo "OK: nach dem Abbruch läuft nichts mehr, Ordner und X-Socket sind weg"
