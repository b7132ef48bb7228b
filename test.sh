#!/usr/bin/env bash
# Installs what is missing, builds the project with its tests and runs them all through ctest.
#   ./test.sh              release build in build/
#   ./test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer build in build-sanitize/
# The exit code is 0 when every test passed, 5 when setting up or building failed (the line on
# stderr says which step), otherwise ctest's (8 when a test failed).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_TESTS=ON)
else
    dir=build
    options=(-DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=ON)
fi

# The build folder stays ours until the tests have run: no run.sh rebuilds it under them.
cf_lock "$dir.lock" "$dir/" build_lock
cf_install_packages "${CF_RUN_PACKAGES[@]}" "${CF_TEST_PACKAGES[@]}"
cf_build "$dir" "${options[@]}"
cd "$dir"
cf_unlocked ctest --output-on-failure --parallel "$(nproc)"
