#!/bin/sh
# Runs the RTF reader's fuzz target for the given number of seconds (see fuzz.sh).
#   scripts/fuzz-rtf.sh <seconds> [build folder]
exec sh "$(dirname "$0")/fuzz.sh" rtf "$@"
