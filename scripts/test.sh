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
# The tests run side by side: each end-to-end test has an X server of its own, and the package
# check runs alone.
(cd "$root/build" && ctest --output-on-failure --timeout 600 --parallel "$(nproc)")

"$here/build.sh" --folder build-sanitizers -DKESTRUNE_SANITIZERS=ON -DKESTRUNE_BUILD_BENCHMARKS=OFF
(cd "$root/build-sanitizers" &&
  ctest --output-on-failure --timeout 900 --label-regex unit --parallel "$(nproc)")
