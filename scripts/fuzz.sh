#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each one for the given
# number of seconds (default 60), seeded from the test fixtures. The corpora
# grow in build-fuzz/corpus/; a finding is written to build-fuzz/findings/
# and makes the script fail.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTARVEL_FUZZ=ON -DTARVEL_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_catalogue fuzz_listimport fuzz_settings >/dev/null

corpus=build-fuzz/corpus
mkdir -p "$corpus"/catalogue "$corpus"/listimport "$corpus"/settings build-fuzz/findings
{ cat tests/data/core/tarvelg.dat; printf '\n=== groups ===\n'; cat tests/data/core/tarvelp.dat; } > "$corpus"/catalogue/seed
cp tests/data/core/Tarvel.ini "$corpus"/settings/
n=0
for full in tests/data/*/listfull.txt tests/data/*/*/listfull.txt; do
  n=$((n + 1))
  { cat "$full"; printf '\n=== clones ===\n'; cat "$(dirname "$full")/listclones.txt"; } > "$corpus/listimport/seed$n"
done

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for h in catalogue listimport settings; do
  log="build-fuzz/fuzz_$h.log"
  if build-fuzz/fuzz/fuzz_$h -max_total_time="$secs" -print_final_stats=1 \
       -artifact_prefix="build-fuzz/findings/$h-" "$corpus/$h" >"$log" 2>&1; then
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
