#!/usr/bin/env bash
# The users' guides' pictures (docs/<program>.md) of all seven programs on a
# 1366x768 screen: the connection window, the frame as it opens the first time,
# a menu open, the main list and its form adding a row (Torvik: the connection,
# the frame, its File menu and the cows list). Runs offscreen (no display
# needed), each program on a scratch data root with a few sample rows.
#   scripts/screenshots.sh [build dir] [output folder]
# The build dir defaults to build/debug (configured with the tests, as
# ./test.sh makes it); the pictures go to docs/screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$root/docs/screenshots}
programs=(krave goveda ovce koze svinje konji torvik)
targets=()
for p in "${programs[@]}"; do targets+=("${p}_screenshots"); done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null
mkdir -p "$out"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -un)"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
for p in "${programs[@]}"; do
    QT_QPA_PLATFORM=offscreen "$build/bin/${p}_screenshots" "$out" 2> >(grep -v 'This plugin does not support' >&2)
done
