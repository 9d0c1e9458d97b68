#!/usr/bin/env bash
# Makes the Debian package of an already built tree, in a folder of its own, and has lintian
# check it; any error or warning fails. No tag is suppressed for running as root: CPack writes
# every file as root's whoever runs it, and the folder modes do not follow the umask.
#
# The program in the package is built as Debian builds its packages: lintian reports no hardening
# tag (not even as information), and hardening-check (devscripts) finds a position-independent
# executable, the stack protector, fortified functions, RELRO and immediate binding. It is not
# asked for control-flow protection, which the hardening flags of Debian 12 do not turn on.
#
#   check_package.sh CPACK CPACK_CONFIG OUTPUT_DIR
set -euo pipefail

cpack=$1
config=$2
out=$3

rm -rf "$out"
"$cpack" -G DEB --config "$config" -B "$out"
package=$(ls "$out"/kestrune_*.deb)
lintian --fail-on error,warning --display-info --pedantic --show-overrides "$package" |
  tee "$out/lintian.txt"
if grep -q 'hardening-' "$out/lintian.txt"; then
  echo "check_package: lintian finds the program less hardened than Debian's packages" >&2
  exit 1
fi
dpkg-deb -x "$package" "$out/contents"
hardening-check --nocfprotection "$out/contents/usr/bin/kestrune"
