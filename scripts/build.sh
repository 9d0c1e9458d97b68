#!/usr/bin/env bash
# Configures and builds the program, its tests and its benchmarks in build/.
#
#   scripts/build.sh [extra CMake options]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DKESTRUNE_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$root/build" --parallel "$(nproc)"
