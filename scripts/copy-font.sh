#!/usr/bin/env bash
# Copies the embedded interface and label font, DejaVu Sans Condensed, from Debian's
# fonts-dejavu-extra package into src/system/resources/fonts/, together with its licence.
#
#   scripts/copy-font.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out_dir="$here/../src/system/resources/fonts"
font=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
expected_sha256=2d8aa290adcf1ebcbb35f63e57cf32941b012eaab4b65096b904112cf3bac972

if ! dpkg-query -W -f='${Status}' fonts-dejavu-extra 2>/dev/null | grep -q 'install ok installed'; then
  [ "$(id -u)" -eq 0 ] && as_root=() || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq fonts-dejavu-extra
fi
if [ "$(sha256sum "$font" | cut -d' ' -f1)" != "$expected_sha256" ]; then
  echo "copy-font: $font is not the expected DejaVu Sans Condensed 2.37" >&2
  exit 1
fi
cp "$font" "$out_dir/DejaVuSansCondensed.ttf"
cp /usr/share/doc/fonts-dejavu-extra/copyright "$out_dir/LICENSE-DejaVu.txt"
