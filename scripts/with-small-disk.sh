#!/usr/bin/env bash
# Usage: with-small-disk.sh COMMAND [ARGUMENT...]
# Runs a command with a disk of its own: a file system of 256 KB whose folder is in QV_SMALL_DISK, for tests that fill
# it. The disk goes when the command ends. Mounting it needs root; where that cannot be had, the command does not run
# and the exit code is 77.
set -euo pipefail

disk=$(mktemp -d)
if ! mount -t tmpfs -o size=256k qv-small-disk "$disk" 2>/dev/null; then
    rmdir "$disk"
    echo "with-small-disk.sh: cannot mount a file system here, so the command does not run" >&2
    exit 77
fi
trap 'umount "$disk"; rmdir "$disk"' EXIT
QV_SMALL_DISK=$disk "$@"
