#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each one for the given
# number of seconds (default 60). Every fuzz/fuzz_<name>.cpp is a harness,
# seeded from fuzz/corpus/<name>/ (read only); what it finds new grows in
# build-fuzz/corpus/<name>/. A finding is written to build-fuzz/findings/
# and makes the script fail.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-60}"
harnesses=()
for src in fuzz/fuzz_*.cpp; do
  h=$(basename "$src" .cpp)
  harnesses+=("${h#fuzz_}")
done
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTARVEL_FUZZ=ON -DTARVEL_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${harnesses[@]/#/fuzz_}" >/dev/null

mkdir -p build-fuzz/findings
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for h in "${harnesses[@]}"; do
  if [ ! -d "fuzz/corpus/$h" ]; then
    echo "fuzz_$h: no seed corpus in fuzz/corpus/$h"
    status=1
    continue
  fi
  mkdir -p "build-fuzz/corpus/$h"
  log="build-fuzz/fuzz_$h.log"
  if build-fuzz/fuzz/fuzz_$h -max_total_time="$secs" -print_final_stats=1 \
       -artifact_prefix="build-fuzz/findings/$h-" "build-fuzz/corpus/$h" "fuzz/corpus/$h" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$h: $runs runs in ${secs}s ($rate per second), no finding"
  else
    echo "fuzz_$h: FINDING (see $log and build-fuzz/findings/)"
    tail -n 40 "$log"
    status=1
  fi
done
exit $status
