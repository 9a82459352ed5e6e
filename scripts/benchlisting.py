#!/usr/bin/env python3
"""Runs each benchmark program with --benchmark_list_tests and checks that it
only lists: it exits 0, prints at least one name, and writes no file (in its
working folder, its HOME, its TMPDIR, or beside the program, where the kept
data lives) and opens no connection to the server HERDBOOK_PG_URL names (a
local socket of this script's own, which counts who calls).

    scripts/benchlisting.py [--timeout S] [--slow S] PROGRAM...

Each program runs in scratch folders of its own, one after the other (two
programs of one folder share what is beside them). A program that fails is
named with what it did; the last line is the figure. --slow S also names a
program that took more than S seconds (for a survey by hand; off unless
given, since a loaded machine makes any program slow). --timeout S ends a
program that has not finished after S seconds (a hang), and names it.
"""

import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

LIST = "--benchmark_list_tests"


def snapshot(folder):
    """Every file and folder under `folder`, each with its size and time."""
    seen = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            try:
                st = os.lstat(path)
            except FileNotFoundError:
                continue
            seen[os.path.relpath(path, folder)] = (st.st_size, st.st_mtime_ns)
    return seen


def changed(before, after):
    """The entries made or changed between two snapshots, sorted."""
    return sorted(p for p, v in after.items() if before.get(p) != v)


def scratch_env(base, port):
    env = {k: v for k, v in os.environ.items() if not k.startswith("PG")}
    home = os.path.join(base, "home")
    env.update(
        HOME=home,
        TMPDIR=os.path.join(base, "tmp"),
        XDG_CONFIG_HOME=os.path.join(home, ".config"),
        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
        XDG_CACHE_HOME=os.path.join(home, ".cache"),
        XDG_STATE_HOME=os.path.join(home, ".local", "state"),
        QT_QPA_PLATFORM="offscreen",
        HERDBOOK_PG_URL=f"postgres://bench@127.0.0.1:{port}/bench",
        # The session's runtime folder, as a desktop gives one (Qt makes one in
        # TMPDIR without it); what goes there is not the program's own.
        XDG_RUNTIME_DIR=os.path.join(base, "runtime"),
    )
    return env


def calls(listener):
    """How many connections wait on the listening socket."""
    n = 0
    while True:
        try:
            conn, _ = listener.accept()
        except (BlockingIOError, OSError):
            return n
        conn.close()
        n += 1


def check(program, timeout):
    """(faults, names, seconds) of one program's listing."""
    faults = []
    program = os.path.abspath(program)
    if not os.access(program, os.X_OK):
        return [f"not built ({program})"], 0, 0.0
    beside = os.path.dirname(program)
    base = tempfile.mkdtemp(prefix="benchlisting-")
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        listener.bind(("127.0.0.1", 0))
        listener.listen(16)
        listener.setblocking(False)
        env = scratch_env(base, listener.getsockname()[1])
        folders = {"working folder": os.path.join(base, "work"),
                   "HOME": env["HOME"], "TMPDIR": env["TMPDIR"]}
        for f in folders.values():
            os.makedirs(f)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        before = snapshot(beside)
        start = time.monotonic()
        try:
            run = subprocess.run([program, LIST], cwd=folders["working folder"], env=env,
                                 stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                 errors="replace", timeout=timeout)
            out, err, code = run.stdout, run.stderr, run.returncode
        except subprocess.TimeoutExpired as e:
            out = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
            err, code = "", None
            faults.append(f"still running after {timeout:g} s")
        seconds = time.monotonic() - start
        names = [line for line in out.splitlines() if line.strip()]
        if code not in (0, None):
            tail = " | ".join(err.strip().splitlines()[-3:])
            faults.append(f"exit {code}" + (f": {tail}" if tail else ""))
        if not names:
            faults.append("printed no names")
        for what, folder in folders.items():
            made = sorted(snapshot(folder))
            if made:
                faults.append(f"wrote in its {what}: " + ", ".join(made[:5]))
        made = changed(before, snapshot(beside))
        if made:
            faults.append("wrote beside the program: " + ", ".join(made[:5]))
        n = calls(listener)
        if n:
            faults.append(f"called the server {n} time(s)")
        return faults, len(names), seconds
    finally:
        listener.close()
        shutil.rmtree(base, ignore_errors=True)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--timeout", type=float, default=None)
    ap.add_argument("--slow", type=float, default=None)
    ap.add_argument("programs", nargs="+")
    args = ap.parse_args(argv)
    failed = 0
    for program in args.programs:
        faults, names, seconds = check(program, args.timeout)
        if args.slow is not None and seconds > args.slow:
            faults.append(f"took {seconds:.2f} s")
        name = os.path.basename(program)
        if faults:
            failed += 1
            for fault in faults:
                print(f"{name}: {fault}")
        else:
            print(f"{name}: {names} names, {seconds:.2f} s")
    print(f"{len(args.programs)} programs, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
