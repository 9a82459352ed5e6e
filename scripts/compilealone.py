#!/usr/bin/env python3
"""Every source of a unity build compiled alone, with its batch's flags.

A unity build compiles a target's sources several at a time as one unit, so a
source can lean on what another source of its batch brought: a header, a
namespace, a using-directive, a helper of the same name. The tree must build
file by file too (-DHERDBOOK_UNITY=OFF). This reads the build folder's
compile_commands.json, and for each batch (Unity/unity_<n>_cxx.cxx, and a
merged test program's <program>_tests_batches/batch_<n>.cpp) compiles each
source it includes with the batch's own command, checking only
(-fsyntax-only), and names each source that fails with its first errors. A
merged test program's batch defines each folder's HERDBOOK_TEST_DATA before
the folder's sources: each source is compiled with the definitions in force
where the batch includes it, as it is built file by file.

Usage: compilealone.py --build DIR [--jobs N] [FILTER ...]
  FILTER  only the sources whose path holds one of these texts
Exits with 1 when a source fails alone, 2 when the build folder cannot be read.
The whole tree, 1,892 sources (670 of them the merged test programs'), took
21 minutes on two CPUs.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDED = re.compile(r'^\s*#\s*include\s*"([^"]+\.(?:cpp|cxx|cc))"')
DEFINED = re.compile(r"^\s*#\s*define\s+(\w+)\s+(.*?)\s*$")
UNDEFINED = re.compile(r"^\s*#\s*undef\s+(\w+)\s*$")
BATCH = re.compile(r"(?:/Unity/unity_\d+_cxx\.cxx|_batches/batch_\d+\.cpp)$")
LAUNCHER = re.compile(r"^(?:\S*cmake -E env (?:\S+=\S* )+)?(?:\S*ccache )?")


def alone_commands(build):
    """(source, command, folder) for each source of each unity batch."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    jobs = []
    for entry in entries:
        batch = entry["file"]
        if not BATCH.search(batch):
            continue
        with open(batch, encoding="utf-8") as f:
            sources = batch_sources(f.read())
        command = LAUNCHER.sub("", entry["command"], count=1)
        command = re.sub(r" -o \S+", " -fsyntax-only", command, count=1)
        command = re.sub(r" -M[DT] \S*| -MF \S+| -MD\b", "", command)
        for source, defined in sources:
            # The meta-object compiler's collected output is a batch's own.
            if source.endswith("_mocs.cpp") or "mocs_compilation" in source:
                continue
            flags = "".join(" -D" + shlex.quote(f"{name}={value}") for name, value in defined.items())
            jobs.append((source, command.replace(" -c " + batch, flags + " -c " + shlex.quote(source)),
                         entry["directory"]))
    return jobs


def batch_sources(text):
    """(source, definitions in force where the batch includes it) in order."""
    defined = {}
    sources = []
    for line in text.splitlines():
        if m := INCLUDED.match(line):
            sources.append((m.group(1), dict(defined)))
        elif m := DEFINED.match(line):
            defined[m.group(1)] = m.group(2)
        elif m := UNDEFINED.match(line):
            defined.pop(m.group(1), None)
    return sources


def compile_alone(job):
    source, command, folder = job
    done = subprocess.run(command, shell=True, cwd=folder, capture_output=True, text=True)
    errors = [line for line in done.stderr.splitlines() if "error" in line][:3]
    return source, done.returncode, errors


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("filters", nargs="*")
    args = parser.parse_args(argv)
    try:
        jobs = alone_commands(args.build)
    except (OSError, ValueError, KeyError) as e:
        print(f"compilealone: cannot read the build folder {args.build}: {e}", file=sys.stderr)
        return 2
    if args.filters:
        jobs = [j for j in jobs if any(f in j[0] for f in args.filters)]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for source, code, errors in pool.map(compile_alone, jobs):
            if code:
                failed += 1
                print(f"{source}: does not compile alone")
                for line in errors:
                    print(f"    {line}")
    print(f"{len(jobs)} sources, {failed} do not compile alone")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
