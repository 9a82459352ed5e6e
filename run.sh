#!/usr/bin/env bash
# Builds (release) and starts one program on the embedded database.
#   ./run.sh [krave|goveda|ovce|koze|svinje|rudiv|torvik]     (default krave)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

program=${1:-krave}
case "$program" in
    krave|goveda|ovce|koze|svinje|rudiv|torvik) ;;
    *) echo "Unknown program '$program': use krave, goveda, ovce, koze, svinje, rudiv or torvik." >&2; exit 2 ;;
esac

herdbook_setup
herdbook_build build/release Release -DHERDBOOK_TESTS=OFF

binary="build/release/bin/$program"
if [ ! -x "$binary" ]; then
    echo "The program '$program' is not built yet." >&2
    exit 1
fi
exec "$binary" "${@:2}"
