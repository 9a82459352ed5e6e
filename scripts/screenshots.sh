#!/usr/bin/env bash
# The users' guides' pictures (docs/<program>.md) of all seven programs on a
# 1366x768 screen: the connection window, the frame as it opens the first time,
# a menu open, the main list and its form adding a row (Torvik: the connection,
# the frame, its File menu and the cows list). Runs offscreen (no display
# needed), each program on a scratch data root with a few sample rows.
#   scripts/screenshots.sh [--screen] [build dir] [output folder]
# The build dir defaults to build/debug (configured with the tests, as
# ./test.sh makes it); the pictures go to docs/screenshots. With --screen
# each program runs on a virtual X screen of its own (Xvfb, with openbox
# framing its windows, as scripts/setup.sh installs them) and each picture is
# that screen as a new user trying the program sees it, title bars, frames and
# the open menu included (tools/screenshots/README.md).
set -euo pipefail
screen=
if [ "${1:-}" = --screen ]; then
    screen=1
    shift
fi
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
# Runs "$@" on a new 1366x768 X screen with openbox managing it, once openbox
# has taken the screen; both end with it.
on_screen() {
    local scratch server manager
    scratch=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    server=$!
    until [ -s "$scratch/display" ]; do
        kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; rm -rf "$scratch"; return 1; }
        sleep 0.05
    done
    local display=":$(cat "$scratch/display")"
    DISPLAY=$display openbox --startup "touch $scratch/ready" >/dev/null 2>&1 &
    manager=$!
    until [ -e "$scratch/ready" ]; do
        kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; kill "$server"; rm -rf "$scratch"; return 1; }
        sleep 0.05
    done
    local status=0
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$@" || status=$?
    kill "$manager" "$server"
    wait "$manager" "$server" 2>/dev/null || true
    rm -rf "$scratch"
    return $status
}
for p in "${programs[@]}"; do
    if [ -n "$screen" ]; then
        on_screen "$build/bin/${p}_screenshots" "$out"
    else
        QT_QPA_PLATFORM=offscreen "$build/bin/${p}_screenshots" "$out" 2> >(grep -v 'This plugin does not support' >&2)
    fi
done
