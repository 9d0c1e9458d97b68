#!/usr/bin/env bash
# Times libjpeg-turbo's djpeg decoding each embedded map (output discarded), as the yardstick for
# the program's own decoding in bench_map_window. Prints the median of several runs.
#
#   bench/compare-djpeg.sh [runs]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
for map in "$root"/src/system/resources/maps/moon-*.jpg; do
  times=()
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    djpeg -outfile /dev/null "$map"
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  printf '%s: djpeg median %d.%03d ms over %d runs\n' "$(basename "$map")" \
    $((median / 1000)) $((median % 1000)) "$runs"
done
