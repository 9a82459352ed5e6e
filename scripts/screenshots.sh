#!/usr/bin/env bash
# Pictures of Krave on a 1366x768 screen for the README: the frame as it opens
# the first time, the animal list in it, and the animal form adding an animal.
# Runs offscreen (no display needed) on a scratch data root with sample rows.
#   scripts/screenshots.sh [build dir] [output folder]
# The build dir defaults to build/debug; the pictures go to docs/screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$root/docs/screenshots}
cmake --build "$build" -j2 --target krave_screenshots >/dev/null
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/krave_screenshots" "$out"
