#!/usr/bin/env bash
# Configures and builds the program, its tests and its benchmarks in build/ (or in the folder
# that --folder names, below the top folder).
#
#   scripts/build.sh [--folder NAME] [extra CMake options]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
folder=build
if [ "${1:-}" = --folder ]; then
  folder=$2
  shift 2
fi
# Ninja schedules the many small targets (the code generators' steps among them) better than
# make; a folder made earlier keeps the generator it was made with.
generator=()
if [ ! -f "$root/$folder/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$root/$folder" "${generator[@]}" -DKESTRUNE_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$root/$folder" --parallel "$(nproc)"
