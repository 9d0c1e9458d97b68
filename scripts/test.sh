#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the unit and widget tests on
# Qt's offscreen platform and the end-to-end tests in a real X server.
#
#   scripts/test.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh" test
"$here/build.sh" -DKESTRUNE_BUILD_TESTS=ON -DKESTRUNE_BUILD_BENCHMARKS=ON
cd "$here/../build"
ctest --output-on-failure --timeout 600
