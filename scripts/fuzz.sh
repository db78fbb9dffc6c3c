#!/usr/bin/env bash
# Usage: fuzz.sh [FUZZER...]
# Runs the fuzzers of build/fuzz, or the named ones, one after the other for FUZZ_SECONDS each (600 by default), each on
# its corpus in build/fuzz. Stops at the first crash and ends with one line that says what it found.
set -euo pipefail
cd "$(dirname "$0")/../build/fuzz"

seconds=${FUZZ_SECONDS:-600}
if [ $# -gt 0 ]; then fuzzers=("$@"); else mapfile -t fuzzers < <(ls -- *_fuzz); fi
# The symbolizer of the compiler's own version names the frames of a crash; an older one would show bare addresses.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' CMakeCache.txt)
symbolizer=$(dirname "$(readlink -f "$(command -v "$compiler")")")/llvm-symbolizer
if [ -x "$symbolizer" ]; then
    export ASAN_SYMBOLIZER_PATH=$symbolizer PATH=$(dirname "$symbolizer"):$PATH
else
    echo "fuzz: no $symbolizer, so a crash will show addresses alone (scripts/setup.sh fuzz installs it)"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "fuzz: ${#fuzzers[@]} fuzzers for $seconds s each (FUZZ_SECONDS): ${fuzzers[*]}"
done=()
for fuzzer in "${fuzzers[@]}"; do
    echo "fuzz: $fuzzer, corpus build/fuzz/$fuzzer.corpus"
    mkdir -p "$fuzzer.corpus"
    status=0
    "./$fuzzer" -max_total_time="$seconds" -artifact_prefix="$fuzzer-" "$fuzzer.corpus" 2>&1 | tee "$log" || status=$?
    if [ "$status" -ne 0 ]; then
        artifact=$(sed -n 's|.*Test unit written to \(\./\)\{0,1\}||p' "$log" | tail -n 1)
        echo "fuzz: $fuzzer failed (exit $status)${artifact:+ on build/fuzz/$artifact; build/fuzz/$fuzzer build/fuzz/$artifact repeats it}"
        exit 1
    fi
    done+=("$fuzzer $(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1) runs")
done
summary=$(printf '%s, ' "${done[@]}")
echo "fuzz: nothing found in $seconds s each: ${summary%, }"
