#!/bin/sh
# Runs every benchmark (built with the project, never by ctest), each in folders of its own as a
# test runs, which are checked afterwards for what it left.
set -e
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
for b in build/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] && echo "== $b" && sh tests/support/eigene_ordner.sh "$b"
done
