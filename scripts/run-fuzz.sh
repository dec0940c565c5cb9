#!/usr/bin/env bash
# Builds the libFuzzer target with clang and runs it on the readers of server frames for a
# while, then prints how much it ran and how much of the protocol and reader code it reached.
# Usage: scripts/run-fuzz.sh [seconds] [workers]   (default 30 s, one process; with workers,
# that many processes fuzz side by side, each for the whole time). Without clang it says so
# and exits 0. A crash or a sanitizer report fails the run; its input is in fuzz-run/artifacts.
# With PORTAL_FUZZ_LINES=1 the corpus is also replayed in a build for llvm-cov (build/fuzz/lines),
# which adds the share of source lines reached.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
workers=${2:-1}
build="$root/build/fuzz"
work="$build/fuzz-run"
fuzzer="$build/fuzz/frame_dispatch_fuzz"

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

rm -rf "$work/seeds" "$work/artifacts" "$work"/logs
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts" "$work/logs"
export QT_QPA_PLATFORM=offscreen
# Leaks are looked for once, as each process ends: the screens keep their state from one input
# to the next, so a check after every input would only cost time. A small quarantine and short
# allocation stacks keep the address checks fast enough for the engine's frame per input.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=1:thread_local_quarantine_size_kb=64:malloc_context_size=2:max_malloc_fill_size=0
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
PORTAL_FUZZ_SEEDS="$work/seeds" "$fuzzer" 2>"$work/logs/seeds.log" || { cat "$work/logs/seeds.log"; exit 1; }

# Each input picks one table, and opening another costs a scene build: twenty mutations of one
# input in a row (libFuzzer's default is five) keep the same table open four times as long.
options=(-max_total_time="$seconds" -mutate_depth=20 -detect_leaks=0 -print_final_stats=1
         -dict="$root/fuzz/frames.dict" -artifact_prefix="$work/artifacts/")
status=0
if [ "$workers" -gt 1 ]; then
  (cd "$work/logs" && "$fuzzer" "${options[@]}" -workers="$workers" -jobs="$workers" \
     "$work/corpus" "$work/seeds" >"$work/logs/parent.log" 2>&1) || status=$?
else
  "$fuzzer" "${options[@]}" "$work/corpus" "$work/seeds" 2>"$work/logs/fuzz-0.log" || status=$?
fi

executions=$(cat "$work"/logs/fuzz-*.log | awk '/stat::number_of_executed_units/ { n += $2 } END { print n + 0 }')
persecond=$(cat "$work"/logs/fuzz-*.log | awk '/stat::average_exec_per_sec/ { n += $2 } END { print n + 0 }')
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ] \
   || grep -q 'ERROR: \(AddressSanitizer\|LeakSanitizer\|UndefinedBehaviorSanitizer\|libFuzzer\)\|runtime error:' \
        "$work"/logs/*.log; then
  grep -h -A30 'ERROR:\|runtime error:' "$work"/logs/*.log | head -80 || true
  echo "run-fuzz: FAILED after $executions executions; inputs in $work/artifacts"
  exit 1
fi

# Coverage: the corpus replayed once, every function with its edges reached (the edges count
# the sanitizers' own checks too, which a clean run never takes). The protocol is the receive
# side of core/net; the readers are the functions of the screens (and of core/net) that take an
# InPacket (their lambdas' destructors left out).
"$fuzzer" -runs=0 -print_coverage=1 "$work/corpus" 2>"$work/logs/coverage.log" >/dev/null || true
awk '
  /COVERED_FUNC:/ {
    match($0, /edges: [0-9]+\/[0-9]+/); split(substr($0, RSTART + 7, RLENGTH - 7), e, "/")
    if ($0 ~ /core\/net\/(in_packet|frame_dispatcher|command_key|handler_tables|error_reply|packet_header)\.cpp/) {
      pc += e[1]; pt += e[2] }
    if ($0 ~ /InPacket&/ && $0 !~ /function<void \(net::InPacket&\)>|net::InPacket::|::~/ && $0 ~ /(lobby|entry|games|core\/net)\//) {
      rc += e[1]; rt += e[2]; rf++; if ($0 !~ /UNCOVERED_FUNC/) rr++ }
  }
  END {
    printf "run-fuzz: protocol code: %d of %d edges (%.0f%%)\n", pc, pt, pt ? 100 * pc / pt : 0
    printf "run-fuzz: readers of server frames: %d of %d edges (%.0f%%), %d of %d functions reached\n",
           rc, rt, rt ? 100 * rc / rt : 0, rr, rf
  }' "$work/logs/coverage.log"
# By source folder: each table game's (games/cards/<game>, games/boards/<game>, games/xocdia), the tables' shared frame
# (games/table, games/cards/common) beside the shell (entry), the lobby and the protocol: every
# instrumented function of the folder, and its readers (the functions that take an InPacket).
awk -v root="$root/" '
  /COVERED_FUNC:/ {
    n = split($0, f, " "); path = f[n]; sub(/:[0-9]+$/, "", path)
    if (index(path, root) == 1) path = substr(path, length(root) + 1)
    if (path ~ /^games\/(cards|boards)\/[^\/]+\//) { split(path, p, "/"); folder = p[1] "/" p[2] "/" p[3] }
    else if (path ~ /^games\/xocdia\//) { folder = "games/xocdia" }
    else if (path ~ /^(games\/table|core\/net|core\/protocol)\//) { split(path, p, "/"); folder = p[1] "/" p[2] }
    else if (path ~ /^(entry|lobby)\//) { split(path, p, "/"); folder = p[1] }
    else next
    match($0, /edges: [0-9]+\/[0-9]+/); split(substr($0, RSTART + 7, RLENGTH - 7), e, "/")
    reached = $0 !~ /UNCOVERED_FUNC/
    folders[folder] = 1; fn[folder]++; fr[folder] += reached; ec[folder] += e[1]; et[folder] += e[2]
    if ($0 ~ /InPacket&/ && $0 !~ /function<void \(net::InPacket&\)>|net::InPacket::|::~/) {
      rn[folder]++; rr[folder] += reached; rc[folder] += e[1]; rt[folder] += e[2] }
  }
  END {
    for (folder in folders)
      printf "run-fuzz: %-22s %4d of %4d functions, %5d of %5d edges (%3.0f%%); readers: %3d of %3d functions, %4d of %4d edges\n",
             folder ":", fr[folder], fn[folder], ec[folder], et[folder], et[folder] ? 100 * ec[folder] / et[folder] : 0,
             rr[folder], rn[folder], rc[folder], rt[folder] | "sort"
  }' "$work/logs/coverage.log"
if [ "${PORTAL_FUZZ_LINES:-0}" = 1 ]; then
  lines="$build/lines"
  CC=clang CXX=clang++ cmake -S "$root" -B "$lines" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPORTAL_FUZZ=ON -DPORTAL_FUZZ_LINES=ON -DPORTAL_TESTS=OFF >/dev/null
  cmake --build "$lines" --target frame_dispatch_fuzz
  rm -rf "$work/lines" && mkdir -p "$work/lines"
  LLVM_PROFILE_FILE="$work/lines/replay-%p.profraw" "$lines/fuzz/frame_dispatch_fuzz" -runs=0 "$work/corpus" \
    >/dev/null 2>&1 || true
  llvm-profdata merge -sparse "$work"/lines/*.profraw -o "$work/lines/replay.profdata"
  report=(llvm-cov report -instr-profile="$work/lines/replay.profdata" "$lines/fuzz/frame_dispatch_fuzz")
  (cd "$root" && "${report[@]}" core/protocol/in_packet.cpp core/net/frame_dispatcher.cpp core/protocol/command_key.cpp \
     core/net/handler_tables.cpp core/net/error_reply.cpp) \
    | awk '/^TOTAL/ { printf "run-fuzz: protocol code: %d of %d lines (%s)\n", $8 - $9, $8, $10 }'
  (cd "$root" && "${report[@]}" --show-functions -Xdemangler=c++filt \
     $(grep -rl 'InPacket&' lobby entry core/net/error_reply.cpp --include=*.cpp | sort)) \
    | grep 'InPacket&' | grep -v 'function<void (net::InPacket&)>\|net::InPacket::' \
    | awk '{ n = NF; all += $(n - 5); missed += $(n - 4); f++; if ($(n - 5) != $(n - 4)) reached++ }
           END { printf "run-fuzz: readers of server frames: %d of %d lines (%.0f%%), %d of %d functions reached\n",
                        all - missed, all, all ? 100 * (all - missed) / all : 0, reached, f }'
fi
grep -h 'reader world:' "$work"/logs/fuzz-*.log | sed 's/^/run-fuzz: /' || true
echo "run-fuzz: no crash in ${seconds}s on $workers worker(s): $executions executions, about $persecond a second" \
     "(corpus in $work/corpus)"
