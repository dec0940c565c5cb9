#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPORTAL_TESTS=OFF -DPORTAL_BENCH=ON >/dev/null
cmake --build "$build"
for b in "$build"/bench/*_bench; do
  "$b" "$@"
done
