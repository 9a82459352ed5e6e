#!/usr/bin/env bash
# Takes a picture of the Krave frame under Xvfb: the whole menu bar with the
# File menu open, and the toolbar.
#   krave/frame/tests/screenshot.sh [build dir] [output.png]
# The build dir defaults to build/debug; the picture to <build dir>/krave-frame.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$build/krave-frame.png}
cmake --build "$build" --target krave_frame_screenshot >/dev/null
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/krave_frame_screenshot" "$out"
echo "$out"
