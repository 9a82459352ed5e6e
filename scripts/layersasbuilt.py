#!/usr/bin/env python3
"""The layer rule checked on what the build read and linked.

The configuration's check (cmake/Layers.cmake) reads how a source spells its
includes and how a CMakeLists.txt writes its links. This one reads, after a
build, every file each object's compilation read, as the compiler reported it
and ninja recorded it (`ninja -t deps`: a header reached through any include
folder, through another header or through `../` is there as the file it is),
and each target's links as CMake resolved them (generator expressions
evaluated, aliases followed), written at generation to
<build>/layers_as_built-<config>.txt by herdbook_layers_as_built(). The
layers, the rule and the declared uses (herdbook_declare_use) come from that
file, so Layers.cmake stays the one place that says them.

Each use against the rule is printed, one line per target and file read (with
the tree's files that include it and the first object that read it) or per
target and link:

    common_shows (common) reads krave/registry/cow.h (program:krave), included by common/shows/engine.h, in common/shows/CMakeFiles/common_shows.dir/engine.cpp.o
    common_shows (common) links krave_registry (program:krave)

Usage: layersasbuilt.py --build DIR [--layers FILE] [--deps FILE] [--ninja PROGRAM]
  --layers FILE  the file herdbook_layers_as_built() wrote (the only
                 layers_as_built-*.txt of the build folder when not given)
  --deps FILE    a saved `ninja -t deps` listing in place of running ninja
Exits with 1 when there is a use against the rule, 2 when the build cannot be read.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

OBJECT = re.compile(r"^(\S.*): #deps \d+")
TARGET_DIR = re.compile(r"(?:^|/)CMakeFiles/([^/]+)\.dir/")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]\s*([^">]+?)\s*[">]', re.M)


class Layers:
    """What herdbook_layers_as_built() wrote."""

    def __init__(self, path):
        self.folders = {}     # folder of the tree -> layer
        self.generated = {}   # <ns>_dict -> layer
        self.allows = set()   # (user, used)
        self.targets = {}     # target -> layer
        self.declared = {}    # target -> {layer}
        self.aliases = {}     # alias -> target
        self.links = {}       # target -> [names]
        with open(path, encoding="utf-8") as f:
            for raw in f:
                line = raw.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                kind, *fields = line.split("\t")
                first = fields[0] if fields else ""
                second = fields[1] if len(fields) > 1 else ""
                if kind == "folder":
                    self.folders[first.strip("/")] = second
                elif kind == "generated":
                    self.generated[first] = second
                elif kind == "allows":
                    self.allows.add((first, second))
                elif kind == "target":
                    self.targets[first] = second
                elif kind == "declared":
                    self.declared.setdefault(first, set()).add(second)
                elif kind == "alias":
                    self.aliases[first] = second
                elif kind == "links":
                    self.links[first] = [n for n in second.split(";") if n]

    def of_tree_path(self, rel):
        """The layer of a path inside the tree (relative, '/'-separated)."""
        parts = rel.split("/")
        for n in range(len(parts), 0, -1):
            layer = self.folders.get("/".join(parts[:n]))
            if layer is not None:
                return layer
        return ""

    def of_build_path(self, rel):
        """The layer of a file the build made: a dictionary's headers by the
        folder that makes them, anything else by the folder it mirrors."""
        for part in rel.split("/")[:-1]:
            if part in self.generated:
                return self.generated[part]
        return self.of_tree_path(rel)

    def lets(self, target, used):
        """Whether `target` may use what lies in layer `used`: the rule, or a
        declared use (and what the declared layer itself may use)."""
        user = self.targets.get(target, "")
        if not used or (user, used) in self.allows:
            return True
        return any(d == used or (d, used) in self.allows for d in self.declared.get(target, ()))


def read_deps(text):
    """{object: [file, ...]} of a `ninja -t deps` listing."""
    deps = {}
    current = None
    for line in text.splitlines():
        m = OBJECT.match(line)
        if m:
            current = deps.setdefault(m.group(1), [])
        elif line.startswith((" ", "\t")) and current is not None and line.strip():
            current.append(line.strip())
        else:
            current = None
    return deps


class Places:
    """Where a file the compiler read lies: in the tree, in the build folder, or outside."""

    def __init__(self, root, build):
        self.root = os.path.realpath(root)
        self.build = os.path.realpath(build)
        self.cache = {}

    def place(self, path):
        """("tree"|"build"|None, path relative to it)."""
        if path not in self.cache:
            full = os.path.realpath(os.path.join(self.build, path))
            where = None, full
            for kind, base in (("build", self.build), ("tree", self.root)):
                if full.startswith(base + os.sep):
                    where = kind, os.path.relpath(full, base).replace(os.sep, "/")
                    break
            self.cache[path] = where
        return self.cache[path]

    def shown(self, kind, rel):
        """A file as the report names it: from the tree's root, or the build folder's path before it."""
        if kind == "tree":
            return rel
        base = self.build
        if base.startswith(self.root + os.sep):
            base = os.path.relpath(base, self.root)
        return base.replace(os.sep, "/") + "/" + rel


def includers(places, root, files, header):
    """The tree's files among `files` whose #include names `header` (a path of
    the tree): relative to the including file, from the root, or from any
    folder whose end the spelling completes."""
    found = []
    name = header.rsplit("/", 1)[-1]
    for path in files:
        kind, rel = places.place(path)
        if kind != "tree" or rel == header:
            continue
        try:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        for spelt in INCLUDE.findall(text):
            if not spelt.endswith(name):
                continue
            beside = os.path.normpath(os.path.join(os.path.dirname(rel), spelt)).replace(os.sep, "/")
            plain = os.path.normpath(spelt).replace(os.sep, "/")
            if beside == header or header == plain or header.endswith("/" + plain):
                found.append(rel)
                break
    return found


def check(layers, deps, root, build):
    """The uses against the rule, as printable lines."""
    places = Places(root, build)
    found = []
    # Reads: per target and file read, the objects that read it.
    reads = {}
    for obj, files in sorted(deps.items()):
        m = TARGET_DIR.search(obj.replace(os.sep, "/"))
        if not m or not layers.targets.get(m.group(1)):
            continue
        target = m.group(1)
        for path in files:
            kind, rel = places.place(path)
            if kind is None:
                continue
            used = layers.of_tree_path(rel) if kind == "tree" else layers.of_build_path(rel)
            if not layers.lets(target, used):
                reads.setdefault((target, kind, rel, used), []).append(obj)
    for (target, kind, rel, used), objects in sorted(reads.items()):
        by = sorted({i for obj in objects for i in includers(places, root, deps[obj], rel)}) if kind == "tree" else []
        line = "  %s (%s) reads %s (%s)" % (target, layers.targets[target], places.shown(kind, rel), used)
        if by:
            line += ", included by " + ", ".join(by)
        line += ", in " + objects[0]
        if len(objects) > 1:
            line += " and %d more" % (len(objects) - 1)
        found.append(line)
    # Links.
    for target, names in sorted(layers.links.items()):
        if not layers.targets.get(target):
            continue
        seen = set()
        for name in names:
            linked = layers.aliases.get(name, name)
            if linked not in layers.targets or linked in seen:
                continue
            seen.add(linked)
            used = layers.targets[linked]
            if not layers.lets(target, used):
                found.append("  %s (%s) links %s (%s)" % (target, layers.targets[target], linked, used))
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--layers")
    parser.add_argument("--deps")
    parser.add_argument("--ninja", default="ninja")
    args = parser.parse_args(argv)
    build = os.path.abspath(args.build)
    layers_file = args.layers
    if not layers_file:
        written = glob.glob(os.path.join(build, "layers_as_built-*.txt"))
        if len(written) != 1:
            print("%s: no one layers_as_built-<config>.txt (configure the build with the tree's CMake files)" % build)
            return 2
        layers_file = written[0]
    layers = Layers(layers_file)
    if args.deps:
        with open(args.deps, encoding="utf-8", errors="replace") as f:
            listing = f.read()
    else:
        run = subprocess.run([args.ninja, "-C", build, "-t", "deps"], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, universal_newlines=True, errors="replace")
        if run.returncode != 0:
            print("%s -t deps failed in %s:\n%s" % (args.ninja, build, run.stderr.strip()))
            return 2
        listing = run.stdout
    deps = read_deps(listing)
    if not args.deps:
        # ninja keeps the record of an object the build no longer makes until it compacts its log
        deps = {obj: files for obj, files in deps.items() if os.path.exists(os.path.join(build, obj))}
    if not deps:
        print("%s: no object's dependencies recorded: build the tree first" % build)
        return 2
    found = check(layers, deps, os.path.abspath(args.root), build)
    if found:
        print("A use across the layers in what the build read or linked (what two programs of one kind share "
              "moves to their family in families/, what programs of different kinds share to common/):")
        print("\n".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
