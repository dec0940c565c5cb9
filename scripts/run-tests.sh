#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless. Line tables only (-g1): the
# sanitizers' reports keep their files and lines, and the build stays a third of the size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test"
jobs=$(nproc 2>/dev/null || echo 4)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
  -DPORTAL_SANITIZE=ON -DPORTAL_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"

# Each test carries its own sanitizer settings (cmake/PortalTargets.cmake); any that the
# caller sets come after them and win.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" -j "$jobs" --output-on-failure "$@"
