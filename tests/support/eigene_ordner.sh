#!/bin/sh
# Runs one test in folders of its own: home, configuration, cache, data, runtime and temporary
# folder are fresh ones inside a folder made for this run alone, and go with it afterwards. The
# test fails when it left anything in its temporary folder: only what this test did is looked
# at, whatever else runs on the machine.
# Usage: eigene_ordner.sh <command> [args...]
set -u
WURZEL=$(mktemp -d "${TMPDIR:-/tmp}/brevantolin-test.XXXXXXXX") || exit 1
# The shell runs a trap only once the command in front has ended: nothing is removed under it.
trap 'rm -rf "$WURZEL"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
# The temporary folder is open to all as /tmp is: tests that save as another user reach it.
chmod 755 "$WURZEL" && mkdir -m 1777 "$WURZEL/tmp" || exit 1
for o in home config cache data run; do
  mkdir -m 700 "$WURZEL/$o" || exit 1
done
# When ctest kills this script with the test at its time-out, a guard outside the test's process
# tree ends what is left of the test and removes the folder. It waits on this script's lock, which
# no command started here inherits; it is started before the test's marker is set, which it
# looks for.
exec 9<"$WURZEL" && flock 9 || exit 1
(sh "$(dirname "$0")/waechter.sh" "$WURZEL" BREVANTOLIN_TESTORDNER 9>&- </dev/null >/dev/null 2>&1 &)
export BREVANTOLIN_TESTORDNER="$WURZEL" HOME="$WURZEL/home" XDG_CONFIG_HOME="$WURZEL/config" \
  XDG_CACHE_HOME="$WURZEL/cache" XDG_DATA_HOME="$WURZEL/data" XDG_RUNTIME_DIR="$WURZEL/run" TMPDIR="$WURZEL/tmp"
CODE=0
"$@" 9>&- || CODE=$?
if [ -n "$(ls -A "$TMPDIR")" ]; then
  echo "FEHLER: im temporären Ordner zurückgelassen:"
  (cd "$TMPDIR" && ls -lAR)
  [ "$CODE" -ne 0 ] || CODE=1
fi
exit $CODE
