#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and runs each
# fuzz target for SECONDS (30 by default) from its seeds in fuzz/seeds/<name>, keeping what it finds in
# build/fuzz/corpus/<name>:
#   scripts/fuzz.sh [SECONDS]
# Without clang the build is skipped, with a line that says so.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ is not installed (the fuzz preset builds with clang's libFuzzer)"
  exit 0
fi
bash scripts/build.sh fuzz
status=0
for target in build/fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  corpus=build/fuzz/corpus/$name
  log=build/fuzz/$name.log
  mkdir -p "$corpus"
  inputs=("$corpus")
  [ -d "fuzz/seeds/$name" ] && inputs+=("fuzz/seeds/$name")
  # -timeout: an input that takes longer than this is a hang, and fails the run.
  if "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${inputs[@]}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $name clean for $seconds s, ${runs:-?} executions"
  else
    echo "fuzz: $name FAILED; the end of $log:"
    tail -40 "$log"
    status=1
  fi
done
exit $status
