#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer) and runs one of them for the
# given number of seconds, starting from its seed files.
#   scripts/fuzz.sh <rtf|pro|textdateien> <seconds> [build folder]
set -e
ZIEL=$1
SEKUNDEN=${2:-60}
QUELLE="$(cd "$(dirname "$0")/.." && pwd)"
BAU=${3:-$QUELLE/build-fuzz}
CXX_FUZZ=${CXX_FUZZ:-clang++}
command -v "$CXX_FUZZ" >/dev/null || { echo "$CXX_FUZZ not found" >&2; exit 1; }
mkdir -p "$BAU"
STARTER=""
command -v ccache >/dev/null && STARTER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# Several targets may run at once (ctest -j): one build at a time in the shared folder.
flock "$BAU/.bauen" sh -c "cmake -S '$QUELLE/fuzz' -B '$BAU' -G Ninja -DCMAKE_CXX_COMPILER='$CXX_FUZZ' \
  -DCMAKE_BUILD_TYPE=None $STARTER >/dev/null && cmake --build '$BAU' --parallel 2"
case "$ZIEL" in
  rtf) SAAT="$QUELLE/tests/data/rtf"; WOERTER="-dict=$QUELLE/fuzz/rtf.dict" ;;
  pro) SAAT="$QUELLE/tests/data/protokoll"; WOERTER="" ;;
  textdateien) SAAT="$QUELLE/tests/data/textdateien"; WOERTER="" ;;
  *) echo "unknown target $ZIEL" >&2; exit 2 ;;
esac
mkdir -p "$BAU/korpus-$ZIEL" "$BAU/funde"
# Findings (crashing inputs) land in $BAU/funde; the corpus grows in $BAU/korpus-<target>.
"$BAU/fuzz_$ZIEL" -max_total_time="$SEKUNDEN" -timeout=10 -rss_limit_mb=2048 -max_len=100000 $WOERTER \
  -print_final_stats=1 -artifact_prefix="$BAU/funde/$ZIEL-" "$BAU/korpus-$ZIEL" "$SAAT"
