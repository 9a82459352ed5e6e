#!/usr/bin/env bash
# A private PostgreSQL server for the tests: a fresh cluster in a temporary
# folder, on a free local port, listening on the loopback address only. The
# cluster lives on the memory file system when it has room (it is thrown away
# at the end, and a nearly full disk must not take the server down mid-run).
# On success HERDBOOK_PG_URL names it (postgres://user:password@127.0.0.1:port/db);
# on failure it stays unset and the PostgreSQL tests skip.

herdbook_pg_dir=""
herdbook_pg_bin=""

herdbook_pg_start() {
    herdbook_pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [ -z "$herdbook_pg_bin" ] || [ ! -x "$herdbook_pg_bin/initdb" ]; then
        echo "== PostgreSQL is not installed: the PostgreSQL tests will be SKIPPED."
        return 1
    fi
    local as=()
    local base=/tmp avail
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then
        avail=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
        [ "${avail:-0}" -ge 2097152 ] && base=/dev/shm
    fi
    herdbook_pg_dir=$(mktemp -d "$base/herdbook-pg.XXXXXX")
    if [ "$(id -u)" -eq 0 ]; then
        # The server refuses to run as root: run it as the postgres user.
        chown postgres "$herdbook_pg_dir"
        as=(runuser -u postgres --)
    fi
    local port
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' 2>/dev/null || echo 55432)
    local password="hb$RANDOM$RANDOM"
    echo "$password" > "$herdbook_pg_dir/pw"
    chmod 600 "$herdbook_pg_dir/pw"
    [ "$(id -u)" -eq 0 ] && chown postgres "$herdbook_pg_dir/pw"
    if ! "${as[@]}" "$herdbook_pg_bin/initdb" -D "$herdbook_pg_dir/data" -U herdbook --pwfile="$herdbook_pg_dir/pw" \
            -A md5 -E UTF8 --locale=C.UTF-8 >"$herdbook_pg_dir/initdb.log" 2>&1; then
        echo "== PostgreSQL could not be initialised (see $herdbook_pg_dir/initdb.log): the PostgreSQL tests will be SKIPPED."
        return 1
    fi
    if ! "${as[@]}" "$herdbook_pg_bin/pg_ctl" -D "$herdbook_pg_dir/data" -l "$herdbook_pg_dir/server.log" -w -t 60 \
            -o "-p $port -k $herdbook_pg_dir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200 -c password_encryption=md5" start >/dev/null; then
        echo "== PostgreSQL did not start (see $herdbook_pg_dir/server.log): the PostgreSQL tests will be SKIPPED."
        return 1
    fi
    # The tests' own login is checked by MD5, not SCRAM: a SCRAM login derives
    # its key in 4,096 rounds on the client, a test program's every connection
    # (a tenth of a program's time); this server lives on the loopback address
    # for one run. The logins the tests make themselves keep the SCRAM
    # verifiers the data layer gives them, and the server asks for SCRAM there.
    PGPASSWORD="$password" "$herdbook_pg_bin/psql" -h 127.0.0.1 -p "$port" -U herdbook -d postgres -qAt \
        -c "ALTER ROLE herdbook PASSWORD '$password'" >/dev/null
    PGPASSWORD="$password" "$herdbook_pg_bin/createdb" -h 127.0.0.1 -p "$port" -U herdbook herdbook_test
    export HERDBOOK_PG_URL="postgres://herdbook:$password@127.0.0.1:$port/herdbook_test"
    echo "== PostgreSQL test server running on 127.0.0.1:$port"
}

# The end of the server's log when it reported a failure of its own (a crash,
# a full disk), so that a red test run shows why the server went away.
herdbook_pg_report() {
    local log="$herdbook_pg_dir/server.log"
    [ -n "$herdbook_pg_dir" ] && [ -f "$log" ] || return 0
    # Refused logins are the tests' own doing (wrong passwords on purpose).
    local failures
    failures=$(grep -E 'PANIC|FATAL|terminated by signal|No space left|ERROR:  could not' "$log" \
        | grep -vE 'password authentication failed|role ".*" does not exist|database ".*" does not exist' | tail -n 30)
    if [ -n "$failures" ]; then
        echo "== The PostgreSQL test server reported failures; the end of its log:"
        echo "$failures"
        df -h "$herdbook_pg_dir" 2>/dev/null | tail -n 1
    fi
}

herdbook_pg_stop() {
    if [ -n "$herdbook_pg_dir" ] && [ -d "$herdbook_pg_dir/data" ]; then
        local as=() bin=$herdbook_pg_bin
        [ "$(id -u)" -eq 0 ] && as=(runuser -u postgres --)
        # A shell that did not start the server (its folder named by hand) finds pg_ctl itself.
        [ -n "$bin" ] || bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
        if ! "${as[@]}" "$bin/pg_ctl" -D "$herdbook_pg_dir/data" -m fast -w stop >/dev/null 2>&1; then
            # The folder stays while its server may still run: it is the server's data.
            if [ -f "$herdbook_pg_dir/data/postmaster.pid" ]; then
                echo "== PostgreSQL test server in $herdbook_pg_dir did not stop: its folder is kept." >&2
                herdbook_pg_dir=""
                unset HERDBOOK_PG_URL
                return 0
            fi
        fi
    fi
    [ -n "$herdbook_pg_dir" ] && rm -rf "$herdbook_pg_dir"
    herdbook_pg_dir=""
    # The server is gone: later tests in this shell must not try to reach it.
    unset HERDBOOK_PG_URL
    return 0
}
