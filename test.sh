#!/usr/bin/env bash
# Installs what is missing, builds the project with its tests and runs them all through ctest.
#   ./test.sh              release build in build/
#   ./test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

cf_install_packages
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    cf_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_TESTS=ON
else
    dir=build
    cf_build "$dir" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=ON
fi
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)"
