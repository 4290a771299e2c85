#!/bin/sh
# Runs every benchmark (built with the project, never by ctest).
set -e
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
for b in build/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] && echo "== $b" && "$b"
done
