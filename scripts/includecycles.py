#!/usr/bin/env python3
"""Include cycles between the library folders of the tree.

A library folder is a folder whose CMakeLists.txt makes a library with
herdbook_library(); every source and header under it (its sub-folders that
make no library of their own included, its tests/ folders left out) is that
library's. A source of one library that includes a header of another makes
an edge between the two folders. Two folders that reach each other through
such edges form a cycle: neither can be understood, built or moved without
the other. Each cycle is printed with one include per edge of it:

    cycle: krave/ereports -> krave/registry -> krave/ereports
      krave/ereports/ereports.cpp:7 includes krave/registry/calvingrow.h
      krave/registry/reviews/kraveculledlist.cpp:6 includes krave/ereports/ereports.h

An include is followed however it is spelt: quoted or in angle brackets,
from the tree's root or relative to the including file (`../`, `./../`);
generated headers (a dictionary's tables) and outside headers are not the
tree's files and are passed over.

Usage: includecycles.py [--root DIR]; exits with 1 when there is a cycle.
"""

import argparse
import os
import re
import sys

SOURCES = (".h", ".hpp", ".cpp", ".cc", ".cxx")
# Folders that hold no library code: the build's, the tools', the tests and
# benchmarks that set programs side by side.
SKIPPED_TOP = {"build", "tools", "tests", "bench", "scripts", "cmake", "docs", ".git", ".ci"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])\s*([^">]+?)\s*[">]', re.M)
LIBRARY = re.compile(r"^\s*herdbook_library\s*\(", re.M)


def library_folders(root):
    """The folders (relative to root) whose CMakeLists.txt makes a library."""
    found = set()
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        parts = [] if rel == "." else rel.split(os.sep)
        if parts and parts[0] in SKIPPED_TOP:
            dirs[:] = []
            continue
        if "tests" in parts:
            dirs[:] = []
            continue
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        if "CMakeLists.txt" in files:
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8", errors="replace") as f:
                if LIBRARY.search(f.read()):
                    found.add("/".join(parts))
    return found


def owner_of(path, libraries):
    """The library folder a file (relative to root, '/'-separated) belongs to, or None."""
    parts = path.split("/")[:-1]
    if "tests" in parts:
        return None
    while parts:
        folder = "/".join(parts)
        if folder in libraries:
            return folder
        parts.pop()
    return None


def resolve(root, including, spelt):
    """The tree's file (relative to root) an include names, or None."""
    candidates = [spelt, os.path.join(os.path.dirname(including), spelt)]
    for candidate in candidates:
        rel = os.path.normpath(candidate).replace(os.sep, "/")
        if rel.startswith("../") or rel == "..":
            continue
        if os.path.isfile(os.path.join(root, rel)):
            return rel
    return None


def edges(root, libraries):
    """{(from folder, to folder): (file, line, included file)}, the first include of each pair."""
    found = {}
    for folder in sorted(libraries):
        for sub, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d != "tests" and not d.startswith("."))
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(sub, name), root).replace(os.sep, "/")
                user = owner_of(path, libraries)
                if user != folder:
                    continue   # a sub-folder's own library walks it
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for m in INCLUDE.finditer(text):
                    target = resolve(root, path, m.group(2))
                    if not target:
                        continue
                    used = owner_of(target, libraries)
                    if used and used != user and (user, used) not in found:
                        line = text.count("\n", 0, m.start()) + 1
                        found[(user, used)] = (path, line, target)
    return found


def cycles(graph_edges):
    """The strongly connected groups of two folders or more, each as a cycle through all of its folders' edges."""
    graph = {}
    for a, b in graph_edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(groups)


def shortest_cycle(group, graph_edges):
    """A shortest cycle from the group's first folder back to it, inside the group."""
    start = group[0]
    members = set(group)
    previous = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for a, b in sorted(graph_edges):
            if a != v or b not in members:
                continue
            if b == start:
                path = [v]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                path.reverse()
                return path + [start]
            if b not in previous:
                previous[b] = v
                queue.append(b)
    return group + [start]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    libraries = library_folders(root)
    found = edges(root, libraries)
    groups = cycles(found)
    for group in groups:
        path = shortest_cycle(group, found)
        print("cycle: " + " -> ".join(path))
        for a, b in zip(path, path[1:]):
            file, line, target = found[(a, b)]
            print(f"  {file}:{line} includes {target}")
        if len(group) > len(path) - 1:
            print("  (with " + ", ".join(f for f in group if f not in path) + " in the same knot)")
    return 1 if groups else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
