#!/usr/bin/env bash
# Measures a clean debug build and the test run on a few cores, from a fresh
# clone of this checkout (its committed state), as CI sees it.
#
#   scripts/buildtime.sh [--cache empty|kept] [--runs N] [--rev REV] [--cores LIST]
#                        [--cxx COMPILER] [--no-tests] [--keep]
#
#   --cache empty   a new, empty compiler cache for this measurement (default);
#                   with --runs 2 the second build finds the first one's objects
#   --cache kept    the cache folder that ./test.sh keeps between runs
#   --runs N        clean builds one after another, each in a new build folder (default 1)
#   --rev REV       the commit to measure (default HEAD)
#   --cores LIST    the CPUs to run on, as taskset takes them (default 0,1); the
#                   build and the tests run with one job per CPU
#   --cxx COMPILER  the compiler (default the one ./test.sh builds with,
#                   $HERDBOOK_DEBUG_CXX of scripts/setup.sh; g++ for GCC)
#   --no-tests      build only
#   --keep          leave the clone in place and print where it is
#
# For each run it prints the compile seconds per target (from .ninja_log: the sum
# of its steps' durations, compile, moc and link), the total, the wall, user and
# system seconds of the build and the cache's hits; then the test run's times.
# User + system seconds depend less on what else runs on the machine than wall time.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

cache=empty runs=1 rev=HEAD cores=0,1 tests=1 keep=0 cxx=$HERDBOOK_DEBUG_CXX
while [ $# -gt 0 ]; do
    case "$1" in
        --cache) cache=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --rev) rev=$2; shift 2 ;;
        --cores) cores=$2; shift 2 ;;
        --cxx) cxx=$2; shift 2 ;;
        --no-tests) tests=0; shift ;;
        --keep) keep=1; shift ;;
        -h|--help) sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "Unknown argument '$1' (see --help)." >&2; exit 2 ;;
    esac
done
case "$cache" in empty|kept) ;; *) echo "--cache is empty or kept." >&2; exit 2 ;; esac

jobs=$(taskset -c "$cores" nproc)
work=$(mktemp -d /tmp/herdbook-buildtime.XXXXXX)
cleanup() {
    herdbook_pg_stop 2>/dev/null || true
    if [ "$keep" -eq 1 ]; then echo "== The clone stays in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

git clone -q "$root" "$work/src"
git -C "$work/src" checkout -q "$(git -C "$root" rev-parse "$rev")"
echo "== Measuring $(git -C "$work/src" log -1 --format='%h %s') on CPUs $cores with -j$jobs, $cxx"

if [ "$cache" = empty ]; then
    export CCACHE_DIR=$work/ccache
else
    export CCACHE_DIR=$(herdbook_cache_dir)
fi
mkdir -p "$CCACHE_DIR"
echo "== Compiler cache: $CCACHE_DIR ($cache)"

# Sums the durations in a fresh build folder's .ninja_log per target.
per_target() {
    awk -F'\t' '
        /^#/ { next }
        seen[$1 FS $2 FS $5]++ { next }   # one step with several outputs counts once
        {
            out = $4; secs = ($2 - $1) / 1000.0
            if (match(out, /[^\/]*\.dir\//)) {
                t = substr(out, RSTART, RLENGTH - 5)
            } else if (match(out, /[^\/]*_autogen\//)) {
                t = substr(out, RSTART, RLENGTH - 9)
            } else {
                n = split(out, p, "/"); t = p[n]; sub(/^lib/, "", t); sub(/\.a$/, "", t)
            }
            sum[t] += secs; total += secs
        }
        END {
            for (t in sum) printf "%9.1f  %s\n", sum[t], t | "sort -rn"
            close("sort -rn")
            printf "%9.1f  total compile seconds (all steps)\n", total
        }' "$1/.ninja_log"
}

timed() {   # timed <label> <log> <command...>: runs it into <log>, prints wall, user and system seconds
    local label=$1 log=$2; shift 2
    local rc=0 TIMEFORMAT='%R %U %S'
    { time "$@" >"$log" 2>&1 || rc=$?; } 2>"$work/time"
    tail -n 1 "$work/time" | awk -v l="$label" \
        '{ printf "== %s: wall %.0f s, user %.0f s, system %.0f s, user+system %.0f s\n", l, $1, $2, $3, $2 + $3 }'
    return $rc
}

build=""
for run in $(seq 1 "$runs"); do
    [ -n "$build" ] && rm -rf "$build"
    build=$work/src/build/debug$run
    cmake -S "$work/src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" \
        -DHERDBOOK_WERROR=ON -DHERDBOOK_TESTS=ON >"$work/configure$run.log"
    ccache -z >/dev/null
    echo "== Clean build $run"
    timed "build $run" "$work/build$run.log" taskset -c "$cores" cmake --build "$build" --parallel "$jobs" \
        || { tail -n 40 "$work/build$run.log"; exit 1; }
    per_target "$build"
    ccache --print-stats | awk '
        $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hit += $2 }
        $1 == "cache_miss" { miss += $2 }
        END { printf "== compiler cache: %d hits, %d misses (%.0f%%)\n", hit, miss, hit + miss ? 100 * hit / (hit + miss) : 0 }'
done

if [ "$tests" -eq 1 ]; then
    source "$work/src/scripts/pgtest.sh" 2>/dev/null || source "$root/scripts/pgtest.sh"
    # The server shares the measured CPUs with the tests, as on a machine that
    # has only those: this shell's affinity is inherited by the server it starts.
    taskset -cp "$cores" $$ >/dev/null
    herdbook_pg_start || true
    echo "== Test run"
    (
        cd "$build"
        tests_tmp=$(herdbook_test_tmpdir)
        export QT_QPA_PLATFORM=offscreen TMPDIR=$tests_tmp
        timed "tests" "$work/ctest.log" taskset -c "$cores" ctest --parallel "$((2 * jobs))" || true
        rm -rf "$tests_tmp"
    )
    grep -E 'tests passed|tests failed|Total Test time' "$work/ctest.log" || tail -n 20 "$work/ctest.log"
fi
