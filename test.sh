#!/usr/bin/env bash
# Builds (debug, assertions on, warnings as errors) and runs the whole test suite.
# A private PostgreSQL server is started for the tests that need one; when it
# cannot be started those tests report as skipped.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

herdbook_setup
herdbook_build build/debug Debug -DCMAKE_CXX_COMPILER="$HERDBOOK_DEBUG_CXX" -DHERDBOOK_WERROR=ON -DHERDBOOK_TESTS=ON

source scripts/pgtest.sh
herdbook_pg_start || true
tests_tmp=$(herdbook_test_tmpdir)
trap 'herdbook_pg_stop; rm -rf "$tests_tmp"' EXIT

export QT_QPA_PLATFORM=offscreen TMPDIR=$tests_tmp
cd build/debug
status=0
# Two test programs a CPU: each waits part of its time (the timers of the
# windows it answers, the PostgreSQL server), and a second fills the waits.
ctest --output-on-failure --parallel "$((2 * $(nproc)))" "$@" || status=$?
[ "$status" -eq 0 ] || herdbook_pg_report
exit "$status"
