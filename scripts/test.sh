#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the unit and widget tests on
# Qt's offscreen platform and the end-to-end tests in a real X server; then builds the unit and
# widget tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them there.
#
#   scripts/test.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
"$here/install-deps.sh" test
"$here/build.sh" -DKESTRUNE_BUILD_TESTS=ON -DKESTRUNE_BUILD_BENCHMARKS=ON
(cd "$root/build" && ctest --output-on-failure --timeout 600)

cmake -S "$root" -B "$root/build-sanitizers" -DKESTRUNE_SANITIZERS=ON \
  -DKESTRUNE_WARNINGS_AS_ERRORS=ON -DKESTRUNE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-sanitizers" --parallel "$(nproc)"
(cd "$root/build-sanitizers" && ctest --output-on-failure --timeout 900 --label-regex unit)
