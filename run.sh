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

# The programs need neither Node nor the tests' parser: nothing here asks the
# npm registry, and a program already built starts without a network.
herdbook_setup --programs
herdbook_build build/release Release -DHERDBOOK_TESTS=OFF

binary="build/release/bin/$program"
if [ ! -x "$binary" ]; then
    echo "The program '$program' is not built yet." >&2
    exit 1
fi
# Without a session's runtime folder (a root shell, a container), Qt makes
# /tmp/runtime-<user> itself and warns that it did; the same folder is named
# here, made private as Qt wants it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -un)"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
exec "$binary" "${@:2}"
