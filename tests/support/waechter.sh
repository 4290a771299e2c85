#!/bin/sh
# The guard of a test's folder and of what the test started. ctest ends a test that runs out of
# time by killing its whole process tree with SIGKILL, children first: no trap of the test runs,
# its folders stay, an X server killed so leaves its socket, and what has left the tree (a
# session bus that forked, the accessibility bus it started) runs on for good. The guard is
# started outside that tree by the script that owns the folder. That script holds a lock on the
# folder, which goes with the script however it ends; then, if the folder is still there (the
# script did not clean up), the guard ends every process that has <variable>=<folder> in its
# environment, as everything started under the script has, waits until they have gone and
# removes the folder.
# Usage: waechter.sh <folder> <variable> (started in the background of a subshell that ends at
# once, so that it is nobody's child)
set -u
ORDNER=$1
MARKE="$2=$1"
# The guard of an enclosing folder ends the processes of its test with TERM, this guard among
# them: it finishes its work first.
trap '' TERM INT HUP
cd /
# Opened, never created: a folder removed in the meantime is not made again as a file.
exec 3<"$ORDNER" || exit 0
flock 3
exec 3<&-
[ -d "$ORDNER" ] || exit 0

# The processes still running with the marker (one that has ended and was not reaped yet has no
# environment left to show).
uebrig() { grep -lzxF "$MARKE" /proc/[0-9]*/environ 2>/dev/null | sed 's,^/proc/\([0-9]*\)/environ$,\1,'; }
# TERM first, so that an X server removes its socket and lock and a script cleans up; TERM again
# now and then, as the program asks its save questions at the first and ends at the next; KILL
# for what is still there after half a minute.
for signal in TERM KILL; do
  i=0
  while P=$(uebrig) && [ -n "$P" ] && [ $i -lt 300 ]; do
    # shellcheck disable=SC2086
    [ $((i % 20)) -ne 0 ] || kill -s "$signal" $P 2>/dev/null || true
    i=$((i + 1))
    sleep 0.1
  done
done
rm -rf "$ORDNER"
