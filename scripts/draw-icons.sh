#!/usr/bin/env bash
# Renders the program's scalable icon, src/system/resources/icons/kestrune.svg, at the usual
# sizes for Linux desktops (src/system/resources/icons/kestrune-SIZE.png).
#
#   scripts/draw-icons.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
icons="$here/../src/system/resources/icons"
if ! command -v rsvg-convert >/dev/null; then
  [ "$(id -u)" -eq 0 ] && as_root=() || as_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq librsvg2-bin
fi
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/kestrune.svg" \
    --output "$icons/kestrune-$size.png"
done
