#!/usr/bin/env bash
# Usage: lint.sh [FILE...]
# Checks the format of the given files, or of all, and runs clang-tidy on those of the library and the examples, JOBS at
# a time (all processors by default). Ends with one line that says what it found. Needs the win64 preset configured.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
    mapfile -t files < <(find include src examples tests bench -name '*.h' -o -name '*.c' -o -name '*.cpp' | sort)
else
    files=("$@")
fi
mapfile -t tidied < <(printf '%s\n' "${files[@]}" | { grep -E '^(src|examples)/.*\.cpp$' || true; })
jobs=${JOBS:-$(nproc)}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "lint: clang-format-16 on ${#files[@]} files"
formatted=0
clang-format-16 --dry-run --Werror "${files[@]}" 2>&1 | tee "$log" || formatted=$?
format_files=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' "$log" | cut -d: -f1 | sort -u | wc -l || true)
if [ "$formatted" -ne 0 ] && [ "$format_files" -eq 0 ]; then
    echo "lint: clang-format-16 failed without naming a file" >&2
    exit 1
fi

echo "lint: clang-tidy-16 on ${#tidied[@]} files, $jobs at a time (JOBS); a full run takes minutes"
# Clang does not find the C++ library of Debian's MinGW by itself.
library=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")/include/c++
tidy=0
printf '%s\n' "${tidied[@]}" | { grep . || true; } |
    xargs --no-run-if-empty -n 1 -P "$jobs" clang-tidy-16 -p build/win64 --quiet \
        --extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-Wno-mismatched-tags --extra-arg=-nostdinc++ --extra-arg=-fno-caret-diagnostics \
        "--extra-arg=-isystem$library" "--extra-arg=-isystem$library/x86_64-w64-mingw32" 2>&1 | tee "$log" || tidy=$?
findings=$(grep -cE ': (warning|error): ' "$log" || true)
if [ "$tidy" -ne 0 ] && [ "$findings" -eq 0 ]; then
    echo "lint: clang-tidy-16 failed without a finding" >&2
    exit 1
fi

if [ "$format_files" -eq 0 ] && [ "$findings" -eq 0 ]; then
    echo "lint: nothing found: ${#files[@]} files formatted, ${#tidied[@]} files clean under clang-tidy"
    exit 0
fi
echo "lint: found files to format: $format_files (clang-format-16 -i FILE mends them); clang-tidy findings: $findings"
exit 1
