#!/bin/sh
# The benchmarks leave nothing in the folders of the user who runs them. Each one in the folder
# given runs once in its short form (BREVANTOLIN_BENCH_KURZ: small sizes, speed not judged), as
# started by hand by a user whose home is an empty folder: no test folders, no XDG variables, so
# that configuration, cache, data and runtime files would go under that home or the temporary
# folder. Afterwards the home is empty and the temporary folder holds nothing but it.
# Usage: benchmarks_spurlos.sh <folder of the benchmarks>
set -eu
HEIM=
trap 'rm -rf "$HEIM"' EXIT
FEHLER=0
GELAUFEN=0
# Names what is in the folder, then empties it for the next benchmark.
zurueckgelassen() {
  echo "FEHLER: $b ließ $1 zurück:"
  (cd "$2" && ls -lAR)
  find "$2" -mindepth 1 -maxdepth 1 ! -path "$HEIM" -exec rm -rf {} +
  FEHLER=1
}
for b in "$1"/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $b"
  HEIM=$(mktemp -d)
  CODE=0
  env -u BREVANTOLIN_TESTORDNER -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR \
    HOME="$HEIM" BREVANTOLIN_BENCH_KURZ=1 "$b" || CODE=$?
  [ $CODE -eq 0 ] || { echo "FEHLER: $b endete mit Code $CODE"; FEHLER=1; }
  [ -z "$(ls -A "$HEIM")" ] || zurueckgelassen "im Heimordner" "$HEIM"
  [ -z "$(ls -A "$TMPDIR" | grep -vxF "$(basename "$HEIM")")" ] || zurueckgelassen "im temporären Ordner" "$TMPDIR"
  rm -rf "$HEIM"
  GELAUFEN=$((GELAUFEN + 1))
done
[ $GELAUFEN -gt 0 ] || { echo "FEHLER: keine Benchmarks in $1"; exit 1; }
exit $FEHLER
