#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrune.
#
#   scripts/run.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh" build
"$here/build.sh" -DKESTRUNE_BUILD_TESTS=OFF -DKESTRUNE_BUILD_BENCHMARKS=OFF
exec "$here/../build/kestrune"
