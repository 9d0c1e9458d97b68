#!/usr/bin/env bash
# Checks the Debian package on a clean Debian 12: builds it (cpack), makes a fresh bookworm tree
# with debootstrap, installs the package there with apt (which brings what it depends on), and
# starts the installed program under Xvfb, waiting for its main window. Needs root.
#
#   scripts/check-deb.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

"$here/install-deps.sh" build
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
"$here/build.sh" -DKESTRUNE_BUILD_TESTS=OFF -DKESTRUNE_BUILD_BENCHMARKS=OFF
(cd "$root/build" && cpack -G DEB >/dev/null)
package=$(ls "$root"/build/kestrune_*_amd64.deb)

tree=$(mktemp -d)
cleanup() {
  for mount in dev/pts dev proc sys; do umount "$tree/$mount" 2>/dev/null || true; done
  rm -rf "$tree"
}
trap cleanup EXIT

echo "check-deb: a fresh Debian 12 in $tree"
debootstrap --variant=minbase bookworm "$tree" "$mirror" >/dev/null
for mount in proc sys dev dev/pts; do mount --bind "/$mount" "$tree/$mount"; done
cp "$package" "$tree/tmp/kestrune.deb"
chroot "$tree" apt-get update -qq
chroot "$tree" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/kestrune.deb \
  xvfb x11-utils >/dev/null
echo "check-deb: installed $(chroot "$tree" dpkg-query -W -f='${Package} ${Version}' kestrune)"
chroot "$tree" sh -c '
  Xvfb :7 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  server=$!
  sleep 1
  DISPLAY=:7 /usr/bin/kestrune >/tmp/kestrune.log 2>&1 &
  program=$!
  for _ in $(seq 50); do
    if DISPLAY=:7 xwininfo -root -tree | grep -q "\"Kestrune v1.0\""; then
      echo "check-deb: the installed program opened its window"
      kill $program $server
      exit 0
    fi
    sleep 0.2
  done
  echo "check-deb: no main window; the program said:"; cat /tmp/kestrune.log
  kill $program $server
  exit 1
'
