#!/usr/bin/env bash
# Builds the libFuzzer target with clang and runs it on the frame dispatch for a while.
# Usage: scripts/run-fuzz.sh [seconds]   (default 30). Without clang it says so and exits 0.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build/fuzz"
work="$build/fuzz-run"

if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
  echo "run-fuzz: clang is not installed; skipping the fuzzer"
  exit 0
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "run-fuzz: clang has no libFuzzer runtime (Debian: libclang-rt-dev); skipping the fuzzer"
  exit 0
fi

"$root/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPORTAL_FUZZ=ON -DPORTAL_TESTS=OFF >/dev/null
cmake --build "$build" --target frame_dispatch_fuzz

mkdir -p "$work/corpus" "$work/artifacts"
export QT_QPA_PLATFORM=offscreen
"$build/fuzz/frame_dispatch_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus"
echo "run-fuzz: no crash in ${seconds}s (corpus in $work/corpus)"
