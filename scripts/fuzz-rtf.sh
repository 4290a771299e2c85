#!/bin/sh
# Builds the RTF reader's fuzz target with clang (libFuzzer, AddressSanitizer) and runs it for
# the given number of seconds, starting from the RTF fixtures.
#   scripts/fuzz-rtf.sh <seconds> [build folder]
set -e
SEKUNDEN=${1:-60}
QUELLE="$(cd "$(dirname "$0")/.." && pwd)"
BAU=${2:-$QUELLE/build-fuzz}
CXX_FUZZ=${CXX_FUZZ:-clang++}
command -v "$CXX_FUZZ" >/dev/null || { echo "$CXX_FUZZ not found" >&2; exit 1; }
cmake -S "$QUELLE/fuzz" -B "$BAU" -G Ninja -DCMAKE_CXX_COMPILER="$CXX_FUZZ" -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$BAU" --parallel 2
mkdir -p "$BAU/korpus" "$BAU/funde"
# Findings (crashing inputs) land in $BAU/funde; the corpus grows in $BAU/korpus.
"$BAU/fuzz_rtf" -max_total_time="$SEKUNDEN" -timeout=10 -rss_limit_mb=2048 -max_len=100000 \
  -dict="$QUELLE/fuzz/rtf.dict" -print_final_stats=1 -artifact_prefix="$BAU/funde/" \
  "$BAU/korpus" "$QUELLE/tests/data/rtf"
