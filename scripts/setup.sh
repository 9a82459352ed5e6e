#!/usr/bin/env bash
# Installs the Debian packages the project needs, when any is missing.
# Sourced by run.sh and test.sh; safe to run again (does nothing then).
# Sourced, it leaves the shell's options as they were (the functions return
# on a failure); run on its own, it stops at the first failure and installs
# what the tests need (scripts/setup.sh), or what the programs need only
# (scripts/setup.sh --programs).
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
fi

# What the build and the programs need (./run.sh installs these only).
HERDBOOK_PACKAGES=(
    build-essential cmake ninja-build ccache lld pkg-config
    qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc libgl-dev
    libsqlite3-dev libqrencode-dev libpq-dev
    tdsodbc fonts-dejavu-core
)
# What the tests and benchmarks need besides (./test.sh installs these too):
# GoogleTest and Google Benchmark, the PostgreSQL test server, the tools that
# read the PDF, XML and bar-code output, a virtual screen with a light window
# manager on it (Xvfb and openbox: a program tried and pictured as a user sees
# it, the pictures taken by the programs' own screenshot tools, as
# scripts/README.md says), and Node with npm for the Transact-SQL parser.
HERDBOOK_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    postgresql
    poppler-utils qpdf libxml2-utils zbar-tools
    xvfb xauth openbox
    nodejs npm
    clang-16
)

# The compiler of the debug build ./test.sh makes (scripts/buildtime.sh
# measures the same): clang 16 compiles the tree in about half the processor
# time of GCC 12 (docs/build.md). Debian's default clang (14) cannot capture a
# structured binding in a lambda, which the sources do. The release build
# (./run.sh) keeps the system's default compiler.
HERDBOOK_DEBUG_CXX=${HERDBOOK_DEBUG_CXX:-clang++-16}

# Packages whose command, installed otherwise (Node and npm from another
# source, which may conflict with Debian's), does as well.
declare -A HERDBOOK_PACKAGE_COMMANDS=([nodejs]=node [npm]=npm)

# The Transact-SQL parser the tests read the SQL Server dialect's texts with,
# installed with npm into $HERDBOOK_NODE_DIR (by default in the user's cache
# folder, shared by every checkout), where the tests look for it. Only the
# tests use it: the programs build and start without it.
HERDBOOK_SQL_PARSER=node-sql-parser@5.4.0

# The packages of one kind: herdbook_packages [--programs]
herdbook_packages() {
    if [ "${1:-}" = --programs ]; then
        echo "${HERDBOOK_PACKAGES[@]}"
    else
        echo "${HERDBOOK_PACKAGES[@]}" "${HERDBOOK_TEST_PACKAGES[@]}"
    fi
}

# The packages of that kind not installed yet.
herdbook_missing_packages() {
    local missing=() p
    for p in $(herdbook_packages "$@"); do
        if [ -n "${HERDBOOK_PACKAGE_COMMANDS[$p]:-}" ] && command -v "${HERDBOOK_PACKAGE_COMMANDS[$p]}" >/dev/null; then
            continue
        fi
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    echo "${missing[@]:-}"
}

# Everything the tests need (./test.sh): herdbook_setup; what the build and
# the programs need only (./run.sh): herdbook_setup --programs. A parser that
# cannot be installed (no npm registry) stops nothing: the tests that read
# with it say why and are skipped. Where HERDBOOK_SQL_PARSER_REQUIRED=1 (CI)
# it stops the set-up, and those tests fail rather than skip without it.
herdbook_setup() {
    herdbook_install_packages "$@" || return 1
    [ "${1:-}" = --programs ] && return 0
    herdbook_install_sql_parser && return 0
    [ "${HERDBOOK_SQL_PARSER_REQUIRED:-}" != 1 ]
}

herdbook_install_packages() {
    local missing
    missing=$(herdbook_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "== Installing: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then sudo="sudo"; else
            echo "Missing packages ($missing) and no root rights to install them." >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq || return 1
    # Quiet: dpkg's lines for each package unpacked are left out; what fails
    # is still said on the standard error.
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends -o Dpkg::Use-Pty=0 $missing >/dev/null
}

herdbook_node_dir() {
    echo "${HERDBOOK_NODE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/herdbook/node}"
}

herdbook_install_sql_parser() {
    local dir version
    dir=$(herdbook_node_dir)
    version=${HERDBOOK_SQL_PARSER##*@}
    if [ -f "$dir/node_modules/node-sql-parser/package.json" ] \
        && grep -q "\"version\": \"$version\"" "$dir/node_modules/node-sql-parser/package.json"; then
        return 0
    fi
    echo "== Installing $HERDBOOK_SQL_PARSER into $dir"
    # A registry out of reach is given up on within two minutes (npm's own
    # retries would wait far longer), and said in one line.
    if ! mkdir -p "$dir" || ! timeout 120 npm install --prefix "$dir" --no-audit --no-fund --no-save \
            --loglevel=error --fetch-retries=1 --fetch-timeout=30000 "$HERDBOOK_SQL_PARSER" >"$dir/install.log" 2>&1; then
        echo "== $HERDBOOK_SQL_PARSER could not be installed (see $dir/install.log): the tests that read the SQL Server texts with it are skipped."
        return 1
    fi
}

# The compiler cache's folder, kept between runs on this machine and shared by
# every checkout of the project: $HERDBOOK_CCACHE_DIR, by default in the user's
# cache folder. A build without it (or without ccache) only takes longer.
herdbook_cache_dir() {
    echo "${HERDBOOK_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/herdbook/ccache}"
}

# A new folder for the tests' temporary files (each test's SQLite databases):
# on a memory file system when one is mounted with room (1 GB) and lets
# programs run, since SQLite syncs every commit to the disk and the tests
# commit many thousands of times (the whole run takes half as long); in
# ${TMPDIR:-/tmp} otherwise.
herdbook_test_tmpdir() {
    local shm=/dev/shm avail options
    if [ -d "$shm" ] && [ -w "$shm" ]; then
        avail=$(df -Pk "$shm" 2>/dev/null | awk 'NR == 2 { print $4 }')
        options=$(findmnt -no OPTIONS "$shm" 2>/dev/null || true)
        if [ "${avail:-0}" -ge 1048576 ] && [[ ",$options," != *,noexec,* ]]; then
            mktemp -d "$shm/herdbook-tests.XXXXXX" && return 0
        fi
    fi
    mktemp -d "${TMPDIR:-/tmp}/herdbook-tests.XXXXXX"
}

# Configures one build tree: herdbook_configure <dir> <build type> [cmake args...]
herdbook_configure() {
    local dir=$1 type=$2; shift 2
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
}

# Configures and builds one build tree: herdbook_build <dir> <build type> [cmake args...]
# The tree is configured when it is new and again when the arguments differ from
# those it was last configured with (a -D option added later takes effect);
# otherwise the build's own check reruns CMake when a CMake file changed.
herdbook_build() {
    local dir=$1 type=$2; shift 2
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    herdbook_forget_other_compiler "$dir" "$@"
    local args
    args=$(printf '%s\n' "$type" "$@")
    if [ ! -f "$dir/build.ninja" ] || [ ! -f "$dir/.configure_args" ] || [ "$(cat "$dir/.configure_args")" != "$args" ]; then
        herdbook_configure "$dir" "$type" "$@" || return 1
        printf '%s\n' "$args" > "$dir/.configure_args"
    fi
    # The meta-object compiler reruns for a target when one of its files is newer
    # than its last run; a class that became a QObject in a file it had already
    # seen, with a time that is not newer (a file copied or restored with its
    # time), is then missed. So when the set of meta-object macros in the tree
    # changed since the last build, every target's sources are scanned again;
    # otherwise the earlier scans stand.
    local moc_inputs
    moc_inputs=$(herdbook_moc_inputs "$root")
    if [ ! -f "$dir/.moc_inputs" ] || [ "$(cat "$dir/.moc_inputs")" != "$moc_inputs" ]; then
        find "$dir" -path '*_autogen/timestamp' -delete 2>/dev/null || true
    fi
    export CCACHE_DIR=${CCACHE_DIR:-$(herdbook_cache_dir)}
    mkdir -p "$CCACHE_DIR" 2>/dev/null || true
    cmake --build "$dir" --parallel "$(nproc)" || return 1
    echo "$moc_inputs" > "$dir/.moc_inputs"
}

# A build folder configured with another compiler than -DCMAKE_CXX_COMPILER=
# in the arguments names is configured anew (CMake keeps the first compiler of
# a folder): its cache is removed, and every object is compiled again, since
# ninja sees each command changed. herdbook_forget_other_compiler <dir> [cmake args...]
herdbook_forget_other_compiler() {
    local dir=$1 arg wanted="" cached; shift
    for arg in "$@"; do
        case "$arg" in -DCMAKE_CXX_COMPILER=*) wanted=${arg#*=} ;; esac
    done
    [ -n "$wanted" ] && [ -f "$dir/CMakeCache.txt" ] || return 0
    cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
    wanted=$(command -v "$wanted" || echo "$wanted")
    if [ "$(readlink -f "$cached")" != "$(readlink -f "$wanted")" ]; then
        echo "== $dir was configured with $cached: configuring it anew with $wanted"
        rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles" "$dir/build.ninja"
    fi
}

# A digest of where the meta-object macros stand: each source file that has one,
# with how many it has.
herdbook_moc_inputs() {
    (
        cd "$1"
        { grep -rcE --include='*.h' --include='*.cpp' --exclude-dir=.git --exclude-dir='build*' \
            '\bQ_(OBJECT|GADGET|NAMESPACE)\b' . 2>/dev/null || true; } | { grep -v ':0$' || true; } \
            | LC_ALL=C sort | cksum
    )
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    herdbook_setup "$@"
fi
