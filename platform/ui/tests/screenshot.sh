#!/usr/bin/env bash
# Takes a picture of the demo frame under Xvfb: the menu bar, the toolbar and
# the demo form with its focused field highlighted.
#   platform/ui/tests/screenshot.sh [build dir] [output.png]
# The build dir defaults to build/debug; the picture to <build dir>/ui-demo.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$build/ui-demo.png}
cmake --build "$build" --target platform_ui_demo >/dev/null
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/platform_ui_demo" --screenshot "$out"
echo "$out"
