#!/usr/bin/env bash
# Proves the set-up on a fresh system before CI builds on its own machine
# (whose packages may have come from elsewhere): a minimal Debian 12 root made
# with debootstrap, the project's set-up run inside it as a new user runs it,
# the build configured there as ./test.sh configures it (its compiler,
# $HERDBOOK_DEBUG_CXX, with the tests, the checks that need Python and the
# benchmarks), the default compiler of ./run.sh's release build compiling a
# small program, and every tool the test command, the tests and the programs
# start looked for. It fails when the set-up leaves out a package the build
# or the tests need.
#
# Kept between runs in $HERDBOOK_FRESH_ROOT_DIR (by default herdbook/fresh-root
# in the user's cache folder, beside the compiler cache): the bare root, the
# packages downloaded, and the root the set-up made for each package list
# (the newest two lists). With the package list unchanged the check needs no
# network and takes about a minute; a new list costs a few minutes more.
#
# It fails for what it proves: a set-up that leaves a package out. A machine
# that cannot run it at all (no root, no mount namespace, no way to Debian's
# mirror) proves nothing either way: the check says in one line that the
# set-up is NOT proved on it and lets the build go on, so that CI tells a
# fault of the project from one of the machine it ran on.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../scripts/setup.sh
source "$repo/scripts/setup.sh"

suite=bookworm
# The machine's own Debian mirror (its apt sources), or $HERDBOOK_DEBIAN_MIRROR.
debian_mirror() {
    local uri
    uri=$(awk '/^URIs:/ { u = $2 } /^Suites:/ && u != "" && $0 ~ /[ \t]'"$suite"'([ \t]|$)/ { print u; exit }' \
        /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 == "'"$suite"'" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    echo "$uri"
}
mirror=${HERDBOOK_DEBIAN_MIRROR:-$(debian_mirror)}
if [ -z "$mirror" ]; then
    echo "== fresh root: no Debian $suite mirror in this machine's apt sources (set HERDBOOK_DEBIAN_MIRROR): the set-up is NOT proved on this machine"
    exit 0
fi
store=${HERDBOOK_FRESH_ROOT_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/herdbook/fresh-root}
list=$(herdbook_packages | tr ' ' '\n' | LC_ALL=C sort | tr '\n' ' ')
key=$(printf '%s\n%s\n%s\n' "$suite" "$mirror" "$list" | sha256sum | cut -c1-16)
base=$store/base-$suite
made=$store/root-$key
proved=$store/proved

say() { echo "== fresh root: $*"; }

# No network to the mirror: nothing new can be proved.
unreachable() {
    if grep -qx "$key" "$proved" 2>/dev/null; then
        say "Debian's mirror ($mirror) cannot be reached: $1. This package list was proved on this machine before; the check is NOT run again."
        exit 0
    fi
    say "Debian's mirror ($mirror) cannot be reached: $1. This package list was never proved here: the set-up is NOT proved on this machine."
    exit 0
}

mirror_host=${mirror#*://}
mirror_host=${mirror_host%%/*}
mirror_port=80
[[ $mirror == https://* ]] && mirror_port=443
if [[ $mirror_host == *:* ]]; then
    mirror_port=${mirror_host##*:}
    mirror_host=${mirror_host%:*}
fi
mirror_reachable() {
    local i
    for i in 1 2 3; do
        timeout 30 bash -c "exec 3<>/dev/tcp/$mirror_host/$mirror_port" 2>/dev/null && return 0
        sleep 2
    done
    return 1
}

if [ "$(id -u)" -ne 0 ]; then
    say "making and entering a root folder needs root (as CI runs it): the set-up is NOT proved on this machine"
    exit 0
fi
if ! command -v debootstrap >/dev/null || ! command -v unshare >/dev/null; then
    mirror_reachable || unreachable "debootstrap is not installed and cannot be"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap util-linux >/dev/null \
        || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap util-linux >/dev/null; } \
        || unreachable "debootstrap could not be installed"
fi
if ! unshare --mount --propagation private --fork -- true 2>/dev/null; then
    say "this machine gives no mount namespace to enter a root folder in: the set-up is NOT proved on this machine"
    exit 0
fi
mkdir -p "$store/debs" "$store/apt/partial"
# What a run stopped halfway left behind.
find "$store" -maxdepth 1 -name '*.new.*' -mmin +180 -exec rm -rf {} + 2>/dev/null || true

work=$(mktemp -d "${TMPDIR:-/tmp}/herdbook-freshroot.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Runs a command as root inside a root folder, in a mount namespace of its own
# (its mounts go when it ends, whatever happens): the project read-only at
# /project, a scratch build folder at /build, the downloaded packages kept.
in_root() {
    local dir=$1; shift
    unshare --mount --propagation private --fork -- bash -euo pipefail -c '
        dir=$1 repo=$2 work=$3 apt=$4; shift 4
        mkdir -p "$dir/project" "$dir/build" "$dir/var/cache/apt/archives" "$work/build"
        mount -t proc proc "$dir/proc"
        mount --rbind /dev "$dir/dev"
        mount --bind "$repo" "$dir/project"
        mount -o remount,bind,ro "$dir/project"
        mount --bind "$work/build" "$dir/build"
        mount --bind "$apt" "$dir/var/cache/apt/archives"
        cp -L /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"
    ' in_root "$dir" "$repo" "$work" "$store/apt" "$@"
}

started=$SECONDS
if [ ! -d "$made" ]; then
    mirror_reachable || unreachable "a root for this package list is not kept yet"
    if [ ! -d "$base" ]; then
        say "making a minimal Debian 12 root"
        rm -rf "$base.new.$$"
        if ! debootstrap --variant=minbase --cache-dir="$store/debs" "$suite" "$base.new.$$" "$mirror" \
                >"$work/debootstrap.log" 2>&1; then
            tail -n 20 "$work/debootstrap.log"
            rm -rf "$base.new.$$"
            unreachable "debootstrap could not fetch the base system"
        fi
        # Installed services are not started inside the root.
        printf '#!/bin/sh\nexit 101\n' >"$base.new.$$/usr/sbin/policy-rc.d"
        chmod 755 "$base.new.$$/usr/sbin/policy-rc.d"
        rm -rf "$base.new.$$/var/cache/apt/archives"/*.deb
        # Another run may have made it meanwhile: the first one stays.
        mv -T "$base.new.$$" "$base" 2>/dev/null || rm -rf "$base.new.$$"
    fi
    say "running the project's set-up in a copy of it"
    rm -rf "$made.new.$$"
    cp -a "$base" "$made.new.$$"
    status=0
    in_root "$made.new.$$" bash -c 'cd /project && bash scripts/setup.sh' >"$work/setup.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 30 "$work/setup.log"
        rm -rf "$made.new.$$"
        # A download that failed is the network's; a package apt does not know is the list's.
        if grep -qE 'Unable to locate package|has no installation candidate' "$work/setup.log"; then
            say "the set-up names a package Debian 12 does not have: FAILED"
            exit 1
        fi
        if grep -qE 'Failed to fetch|Temporary failure resolving|Could not connect|Connection timed out' "$work/setup.log"; then
            unreachable "the set-up's packages could not be downloaded"
        fi
        say "the set-up failed on a fresh system: FAILED"
        exit 1
    fi
    mv -T "$made.new.$$" "$made" 2>/dev/null || rm -rf "$made.new.$$"
else
    say "using the root kept for this package list"
fi

# The set-up again as a new user runs it (nothing left to do now), then the
# build configured as ./test.sh configures it (its compiler; the benchmarks
# too), the release build's default compiler, then what the test command, the
# tests and the programs start at run time.
status=0
in_root "$made" bash -euo pipefail -c '
    cd /project
    source scripts/setup.sh
    missing=$(herdbook_missing_packages)
    if [ -n "$missing" ]; then echo "not installed by the set-up: $missing"; exit 1; fi
    if ! command -v "$HERDBOOK_DEBUG_CXX" >/dev/null; then
        echo "not installed by the set-up: the compiler of ./test.sh, $HERDBOOK_DEBUG_CXX"
        exit 1
    fi
    if ! herdbook_configure /build/debug Debug -DCMAKE_CXX_COMPILER="$HERDBOOK_DEBUG_CXX" -DHERDBOOK_WERROR=ON \
            -DHERDBOOK_TESTS=ON -DHERDBOOK_BENCH=ON; then
        echo "not installed by the set-up: what configuring the build of ./test.sh with $HERDBOOK_DEBUG_CXX asked for above"
        exit 1
    fi
    # The release build of ./run.sh needs nothing the one above does not but
    # its compiler, the default one: a small C++20 program compiled and linked
    # with it stands for it.
    if ! printf "#include <string>\nint main() { return int(std::string().size()); }\n" \
            | c++ -std=c++20 -x c++ - -o /build/default-compiler; then
        echo "not installed by the set-up: the default compiler (c++) of the release build of ./run.sh"
        exit 1
    fi
    lacking=()
    # The checks the test command runs beside the test programs; the configure
    # leaves them out, with no error, without Python 3.
    registered=$(ctest --test-dir /build/debug -N) || true
    for check in scripts_tests include_cycles header_lines layers_as_built; do
        grep -qE "Test +#[0-9]+: $check\$" <<<"$registered" || lacking+=("the check $check of ./test.sh (Python 3)")
    done
    # python3 picks the test server a free port; runuser starts it as its own user.
    for tool in cmake ctest ninja ccache ld.lld pkg-config python3 runuser pdftotext pdftoppm pdfinfo qpdf xmllint zbarimg \
            xvfb-run xauth node npm; do
        command -v "$tool" >/dev/null || lacking+=("the command $tool")
    done
    ls /usr/lib/postgresql/*/bin/initdb >/dev/null 2>&1 || lacking+=("the PostgreSQL server (initdb)")
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    for driver in qsqlite qsqlpsql qsqlodbc; do
        [ -e "$plugins/sqldrivers/lib$driver.so" ] || lacking+=("the Qt SQL driver $driver")
    done
    ls /usr/lib/*/odbc/libtdsodbc.so >/dev/null 2>&1 || lacking+=("the FreeTDS ODBC driver")
    ls /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf >/dev/null 2>&1 || lacking+=("the DejaVu fonts")
    if [ "${#lacking[@]}" -gt 0 ]; then
        printf "not installed by the set-up: %s\n" "${lacking[@]}"
        exit 1
    fi
' >"$work/check.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    # What is missing, then the log's end without those lines again.
    { grep -E 'not installed by the set-up|Could NOT find|CMake Error|not found' "$work/check.log" | grep -v XKB | head -n 20; } \
        >"$work/said" || true
    cat "$work/said"
    tail -n 20 "$work/check.log" | grep -vxF -f "$work/said" || true
    say "the set-up leaves out what the build or the tests need: FAILED"
    exit 1
fi
grep -qx "$key" "$proved" 2>/dev/null || echo "$key" >>"$proved"
# The roots of older package lists go; the newest two stay.
ls -1dt "$store"/root-* 2>/dev/null | grep -v '\.new\.' | tail -n +3 | xargs -r rm -rf
say "the set-up is proved on a fresh Debian 12 ($((SECONDS - started)) s)"
