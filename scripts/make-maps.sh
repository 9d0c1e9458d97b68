#!/usr/bin/env bash
# Derives the three embedded Moon maps (1000 x 500, 2000 x 1000, 4000 x 2000) from the
# public-domain 4096 x 2048 equirectangular albedo map, and writes them to
# src/system/resources/maps/.
#
#   scripts/make-maps.sh PATH/TO/moon-albedo-4096x2048.jpg
#
# Each map is a baseline JFIF 1.02 file, 8-bit YCbCr without chroma subsampling, with a restart
# interval of 25 blocks (200 pixels), which divides every map's row of 8 x 8 blocks: the program
# decodes any rectangle of whole intervals as a picture of its own. The resampling is ImageMagick's Lanczos filter on whole pictures, which keeps the
# frame: the left and right picture edges stay at longitude -180 and +180, the top and bottom
# edges at latitude +90 and -90.
set -euo pipefail

source_jpeg=${1:?usage: scripts/make-maps.sh PATH/TO/moon-albedo-4096x2048.jpg}
expected_sha256=a71deba23c5e7b3945b5f7a33105975beb605b67486b38fa13e8246cbfdfaa93
here=$(cd "$(dirname "$0")" && pwd)
out_dir="$here/../src/system/resources/maps"

"$here/install-deps.sh" maps

actual_sha256=$(sha256sum "$source_jpeg" | cut -d' ' -f1)
if [ "$actual_sha256" != "$expected_sha256" ]; then
  echo "make-maps: $source_jpeg is not the expected source map (sha256 $actual_sha256)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
djpeg -ppm "$source_jpeg" >"$work/source.ppm"

# Width, height and JPEG quality. The qualities put the files near 179 kB, 536 kB and 2.02 MB.
for row in "1000 500 94" "2000 1000 91" "4000 2000 90"; do
  read -r width height quality <<<"$row"
  convert "$work/source.ppm" -filter Lanczos -resize "${width}x${height}!" "$work/resized.ppm"
  target="$out_dir/moon-${width}x${height}.jpg"
  cjpeg -quality "$quality" -sample 1x1 -restart 25B -optimize "$work/resized.ppm" >"$work/map.jpg"
  python3 "$here/set-jfif-version.py" "$work/map.jpg" "$target"
  echo "$target: $(stat -c %s "$target") bytes"
done
