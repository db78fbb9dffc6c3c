#!/usr/bin/env bash
# Usage: setup.sh GROUP...
# Installs the Debian 12 packages that these groups need and the machine lacks.
set -euo pipefail

declare -A groups=(
    [build]="cmake ninja-build patch g++-mingw-w64-x86-64-posix libboost1.81-dev googletest debian-archive-keyring"
    [wine]="wine wine64 xvfb fonts-liberation"
    [native]="g++"
    [screenshot]="imagemagick"
    [lint]="clang-format-16 clang-tidy-16"
    [fuzz]="g++ clang-16 libclang-rt-16-dev llvm-16"
    [peers]="python3 nodejs"
    [npm]="npm"
)

# A peer that the machine already has from elsewhere (its own Node.js, say)
# is not installed again: Debian's package would conflict with it.
declare -A commands=([nodejs]=node [npm]=npm [python3]=python3)

missing=()
for group in "$@"; do
    for package in ${groups[$group]}; do
        [ -n "${commands[$package]:-}" ] && command -v "${commands[$package]}" >/dev/null && continue
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
done
[ ${#missing[@]} -gt 0 ] || exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3)
[ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
echo "Installing ${missing[*]}"
"${apt[@]}" update
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
