#!/bin/sh
# Usage: run.sh PEER INPUT RESULT
# Runs a peer program on INPUT, outside Wine. The peer times its own work, the best of three runs, and its seconds
# appear in RESULT only once they are complete.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH="$here/../../build/peers/node_modules"
case $1 in
json.tool) python3 "$here/json-tool.py" "$2" "$3.part" ;;
js-beautify) node "$here/js-beautify.js" "$2" "$3.part" ;;
*) echo "run.sh: no peer named $1" >&2; exit 2 ;;
esac
mv "$3.part" "$3"
