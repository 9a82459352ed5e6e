#!/usr/bin/env python3
"""The headers over a size, each counted with the private headers it brings.

A header's private parts (`*_p.h`) are read with it by every file that
includes it, so a header's size is its own lines and those of the private
headers it includes, however deep, each counted once. Prints each header
over the limit (`lines path (+N private)`), the largest first, and a last
line with their number; `--check` exits 1 when there is one.

    scripts/headerlines.py [--root DIR] [--limit 500] [--check]
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SKIPPED = {".git", "node_modules"}


def headers(root):
    found = set()
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIPPED and not d.startswith("build")]
        for name in files:
            if name.endswith(".h"):
                found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def private_includes(root, path, known):
    """The private headers `path` includes, as paths under the root."""
    out = []
    with open(os.path.join(root, path), errors="replace") as text:
        for line in text:
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            for candidate in (os.path.normpath(os.path.join(os.path.dirname(path), name)),
                              os.path.normpath(name)):
                if candidate in known:
                    if candidate.endswith("_p.h"):
                        out.append(candidate)
                    break
    return out


def line_count(root, path):
    with open(os.path.join(root, path), errors="replace") as text:
        return sum(1 for _ in text)


def sizes(root):
    """(lines, header, private headers brought) for every header that is not private."""
    known = headers(root)
    result = []
    for header in sorted(known):
        if header.endswith("_p.h"):
            continue
        seen, stack, total = set(), [header], 0
        while stack:
            path = stack.pop()
            if path in seen:
                continue
            seen.add(path)
            total += line_count(root, path)
            stack.extend(private_includes(root, path, known))
        result.append((total, header, len(seen) - 1))
    return result


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--limit", type=int, default=500)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    over = sorted((s for s in sizes(args.root) if s[0] > args.limit), key=lambda s: (-s[0], s[1]))
    for total, header, brought in over:
        print(f"{total} {header} (+{brought} private)")
    print(f"{len(over)} headers over {args.limit} lines with their private headers")
    return 1 if args.check and over else 0


if __name__ == "__main__":
    sys.exit(main())
