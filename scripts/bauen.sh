#!/bin/sh
# Configures and builds in Release with Ninja on all cores: the targets named (brevantolin: the
# program and what it needs, nothing else), or without a name everything, tests and benchmarks too.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
if [ $# -gt 0 ]; then
  cmake --build build --parallel "$(nproc)" --target "$@"
else
  cmake --build build --parallel "$(nproc)"
fi
