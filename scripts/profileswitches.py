#!/usr/bin/env python3
"""Which programs set each switch of the engines' profiles.

A profile is a struct of common/ or families/ whose name holds `Profile`,
declared with a body; it holds its bases, the structs declared inside it and
the structs its members are typed with (a callback's arguments left out),
however deep. A switch is a member of one of them typed `bool` or an enum (an
`enum` or `enum class` declared in common/, families/ or platform/).

A program sets a switch when a source of its folder, or of its family's
layer, that names the struct, a struct holding it or one of their headers,
assigns the member (`p.name = ...`, `profile->name = ...`, `.name{...}`) or
writes a brace list with a value at the member's place: true or false for a
bool, an enumerator for an enum, any value in a list that the struct's name
or a member holding it leads (`p.steps = {{...}, ...}`, `rows << {...}`);
a designated initialiser (`{.name = ...}`) counts wherever it stands. The
tests/ folders are left out of the programs' sources and are listed apart,
with common/'s own sources, as "elsewhere":

    common/frame/profile.h:170: Profile::versionKeyIgnoresCase bool = false: goveda krave svinje
    common/frame/profile.h:193: Profile::emptyNotesOnDemand bool = true: svinje
    common/schema/schemasteps.h:35: SchemaSteps::atStart bool = true: - (elsewhere: tests)

A switch that no program sets is a choice nobody makes: every program runs
its default's branch. Members are matched by name and place, without the
compiler's types, so a doubt counts as set (never too few programs): the
compiler tells the rest once a switch is removed.

Usage: profileswitches.py [--root DIR] [--unset]
  --unset  list only the switches no program sets
The last line is the figure: switches, set by no program, set nowhere.
"""

import argparse
import os
import re
import sys

SOURCES = (".h", ".hpp", ".cpp")
# Each program's folder and its family's layer.
PROGRAMS = {
    "krave": ("krave", "cattle"),
    "goveda": ("goveda", "cattle"),
    "ovce": ("ovce", "flock"),
    "koze": ("koze", "flock"),
    "svinje": ("svinje", None),
    "rudiv": ("konji", None),
    "torvik": ("torvik", None),
}
FAMILIES = {"cattle": "families/cattle", "flock": "families/flock"}
PROFILE = re.compile(r"\bstruct\s+(\w*Profile\w*)\s*(?::[^;{]*)?\{")
ENUM = re.compile(r"\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::\s*[\w:]+\s*)?\{")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')
MEMBER = re.compile(r"^(?:static\s+)?(?:const\s+)?([\w:]+(?:\s*<.*>)?)[\s*&]*\b(\w+)\s*(=\s*(.+)|\{(.*)\})?$", re.S)
SEVERAL = re.compile(r"^(?:([\w:]+(?:\s*<[^=]*>)?)\s+(\w+(?:\s*,\s*\w+)+)|(\w+))$")
IDENT = re.compile(r"\w+")


def sources(root, folder, tests):
    """The sources under root/folder; tests/ folders only when tests is True,
    nothing else when tests is 'only'."""
    base = os.path.join(root, folder)
    for here, dirs, files in os.walk(base):
        dirs.sort()
        inside = "tests" in os.path.relpath(here, root).split(os.sep)
        if (inside and not tests) or (tests == "only" and not inside):
            continue
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.join(here, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def blank(text):
    """The text with comments and string literals blanked, its lines kept."""
    keep = lambda m: " " * len(m.group(0)) if "\n" not in m.group(0) else re.sub(r"[^\n]", " ", m.group(0))
    return STRING.sub(keep, COMMENT.sub(keep, text))


def enum_names(root):
    names = set()
    for folder in ("common", "families", "platform"):
        for path in sources(root, folder, False):
            names.update(ENUM.findall(blank(read(path))))
    return names


def body(text, start):
    """The end of the brace block that opens at text[start]."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(text)


STRUCT = re.compile(r"\bstruct\s+(\w+)\s*(?::([^;{]*))?\{")


def members(text, raw, open_at, close_at):
    """(offset, type, name, default) of the declarations at the block's own depth."""
    found = []
    depth, start = 0, open_at + 1
    for i in range(open_at + 1, close_at):
        c = text[i]
        if c in "{(":
            depth += 1
        elif c in "})":
            depth -= 1
            if c == "}" and depth == 0 and text[i + 1:close_at].lstrip()[:1] != ";":
                start = i + 1     # a nested type's or a function's body
        elif c == ";" and depth == 0:
            chunk = text[start:i]
            offset = start + len(chunk) - len(chunk.lstrip())
            start = i + 1
            stmt = chunk.strip()
            if re.match(r"(?:static|constexpr|using|friend|enum|template|typedef)\b", stmt):
                continue
            several = SEVERAL.match(stmt)
            if several:
                # "T a, b, c" or a nested type's member ("struct X {...} x"):
                # each name holds a place in an initialiser list.
                kind = several.group(1) or "struct"
                for name in re.findall(r"\w+", several.group(2) or several.group(3)):
                    found.append((offset, kind, name, None))
                continue
            decl = MEMBER.match(stmt)
            if not decl or decl.group(1) == "return":
                continue
            default = None
            if decl.group(4) is not None:
                default = " ".join(raw[offset:i].split("=", 1)[1].split())
            elif decl.group(5) is not None:
                default = " ".join(raw[offset:i].split("{", 1)[1].rsplit("}", 1)[0].split())
            found.append((offset, decl.group(1), decl.group(2), default))
    return found


def structs(root):
    """Every struct with a body in the headers of common/ and families/:
    name -> [(file, its bases, its members)]. A struct declared inside
    another is named after it ("Outer::Inner") and is held by it."""
    found = {}
    for folder in ("common", "families"):
        for path in sources(root, folder, False):
            if not path.endswith((".h", ".hpp")):
                continue
            raw = read(path)
            text = blank(raw)
            spans = []    # (open, close, name) of the structs met so far
            for m in STRUCT.finditer(text):
                open_at = m.end() - 1
                close_at = body(text, open_at)
                outer = [n for o, c, n in spans if o < open_at < c]
                name = (outer[-1] + "::" if outer else "") + m.group(1)
                spans.append((open_at, close_at, name))
                bases = [b.split()[-1].split("::")[-1] for b in (m.group(2) or "").split(",") if b.strip()]
                bases += [name + "::" + n.group(1) for n in STRUCT.finditer(text, open_at + 1, close_at)]
                rows = [(text.count("\n", 0, off) + 1, kind, member, default)
                        for off, kind, member, default in members(text, raw, open_at, close_at)]
                found.setdefault(name, []).append((os.path.relpath(path, root), bases, rows))
    return found


def resolve(every, within, kind):
    """The struct a member's type names: one declared inside `within` first,
    then the longest name it ends with (namespaces dropped)."""
    if within + "::" + kind in every:
        return within + "::" + kind
    parts = kind.split("::")
    for i in range(len(parts)):
        if "::".join(parts[i:]) in every:
            return "::".join(parts[i:])
    return None


def switches(root, enums):
    """(file, line, struct, member, type, default, owners) of every switch:
    the bool and enum members of the profiles, of their bases and of the
    structs they hold, however deep; owners are the struct and every struct
    that holds it, with their headers."""
    every = structs(root)
    held = {}
    # The names that lead a brace list of a struct: its own and the members
    # that hold it.
    introducers = {name: {name.split("::")[-1]} for name in every}
    for name, declared in every.items():
        held[name] = set()
        for path, bases, rows in declared:
            held[name].update(b for b in bases if b in every)
            nested = [b for b in bases if b.startswith(name + "::")]
            for row in rows:
                if row[1] == "struct":     # the member of a type declared in place
                    for n in nested:
                        introducers[n].add(row[2])
                # A callback's arguments and result are its data, not the profile's.
                if not row[1].replace(" ", "").startswith(("std::function<", "function<")):
                    for t in re.findall(r"[\w:]+", row[1]):
                        child = resolve(every, name, t)
                        if child:
                            held[name].add(child)
                            introducers[child].add(row[2])
        held[name].discard(None)
        held[name].discard(name)
    holders = {name: set() for name in every}
    order = [n for n in every if PROFILE.match("struct " + n.split("::")[-1] + " {")]
    seen = set()
    while order:
        name = order.pop()
        if name in seen:
            continue
        seen.add(name)
        for child in held[name]:
            holders[child].add(name)
            order.append(child)
    found = []
    for name in sorted(seen):
        owners, todo = set(), [name]
        while todo:
            n = todo.pop()
            if n not in owners:
                owners.add(n)
                todo.extend(holders[n] & seen)
        headers = {os.path.basename(path) for o in owners for path, _, _ in every[o]}
        owners = {o.split("::")[-1] for o in owners}
        for path, bases, rows in every[name]:
            for place, (line, kind, member, default) in enumerate(rows):
                short = kind.split("::")[-1]
                if short == "bool" or short in enums:
                    found.append((path, line, name, member, kind, default, frozenset(owners | headers),
                                  (place, len(rows), short, frozenset(introducers[name]))))
    return sorted(set(found))


SET = re.compile(r"(?:\.|->)\s*(\w+)\s*(?:=(?!=)|\{)")
# A designated initialiser names no struct: it counts wherever it stands.
DESIGNATED = re.compile(r"[{,(]\s*\.\s*(\w+)\s*(?:=(?!=)|\{)")
PUNCTUATION = re.compile(r"[{}()\[\],]")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


LEAD = re.compile(r"(?:([\w:]+(?:\s*<[\w:<>, ]*>)?)\s+)?(\w+)\s*(?:=\s*)?$")
ADDED = re.compile(r"(\w+)\s*(?:\.\s*(?:append|prepend|push_back|emplace_back|insert)\s*\(|<<)\s*$")


def lead(text, at):
    """The names a brace list at `at` is written for: the member, variable
    or types before it (`.steps = {`, `BookStep{`, `QList<Row> rows{`,
    `titles.append({`, `steps << {`); None for a list a name does not lead
    (returned, an argument, an element)."""
    before = text[max(0, at - 160):at]
    m = ADDED.search(before)
    if m:
        return frozenset([m.group(1)])
    m = LEAD.search(before)
    if not m or m.group(2) == "return":
        return None
    return frozenset(IDENT.findall(m.group(1) or "")) | {m.group(2)}


def lists(text):
    """(leads, elements) of every brace list of two elements or more, in one
    pass: each open brace keeps where its current element began, its
    elements, how deep in parentheses it stands and its lead; a list inside
    a list's element takes the outer list's lead (a list of rows)."""
    found, frames = [], []
    for m in PUNCTUATION.finditer(text):
        i, c = m.start(), m.group(0)
        if c == "{":
            named = lead(text, i)
            if named is None and frames and frames[-1][2] == 0:
                named = frames[-1][3]
            frames.append([i + 1, [], 0, named])
        elif not frames:
            continue
        elif c == "}":
            begin, elements, _, named = frames.pop()
            elements.append(text[begin:i].strip())
            if len(elements) > 1 and not any(";" in e for e in elements):   # a body is no list
                found.append((named, elements))
        elif c in "([":
            frames[-1][2] += 1
        elif c in ")]":
            frames[-1][2] -= 1
        elif c == "," and frames[-1][2] == 0:
            frames[-1][1].append(text[frames[-1][0]:i].strip())
            frames[-1][0] = i + 1
    return found


def scan(paths):
    """Per source: the members it assigns, the brace lists it writes, and the
    names it mentions with the headers it includes (by their file names)."""
    found = []
    for path in paths:
        raw = read(path)
        text = blank(raw)
        words = set(IDENT.findall(text)) | {os.path.basename(h) for h in INCLUDE.findall(raw)}
        found.append((set(SET.findall(text)), fills(lists(text)), words))
        designated = set(DESIGNATED.findall(text))
        if designated:
            found.append((designated, {}, None))
    return found


def fills(written):
    """(lead, bool or enum, place) -> the shortest brace list with a value of
    that kind at that place: true or false for a bool, an enumerator (X::Y)
    for an enum."""
    found = {}
    for named, elements in written:
        for place, value in enumerate(elements):
            value = value.strip()
            if value in ("true", "false"):
                kinds = ["bool"]
            elif re.fullmatch(r"[\w:]*::\w+", value):
                kinds = ["enum"]
            elif named and value:
                kinds = ["bool", "enum"]   # a list its name leads: any value at the place
            else:
                continue
            for name, kind in [(n, k) for n in (named or [None]) for k in kinds]:
                key = (name, kind, place)
                found[key] = min(found.get(key, len(elements)), len(elements))
    return found


def positional(filled, place, count, kind, introducers):
    """Whether a brace list of the source can fill a struct of count members
    up to the switch at place: one that no name leads, or one led by the
    struct's name or a member that holds it."""
    kind = "bool" if kind == "bool" else "enum"
    for name in [None, *introducers]:
        shortest = filled.get((name, kind, place))
        if shortest is not None and shortest <= count:
            return True
    return False


def sets(scanned, member, owners, place):
    """Whether a source assigns the member, by name or by its place in a
    brace list, where it names the struct, a struct that holds it or one of
    their headers (a designated initialiser counts wherever it stands)."""
    for assigned, written, words in scanned:
        if words is not None and owners.isdisjoint(words):
            continue
        if member in assigned or positional(written, *place):
            return True
    return False


def report(root):
    enums = enum_names(root)
    found = switches(root, enums)
    families = {f: scan(sources(root, d, False)) for f, d in FAMILIES.items()}
    programs = {program: scan(sources(root, folder, False)) + (families[family] if family else [])
                for program, (folder, family) in PROGRAMS.items()}
    elsewhere = {
        "common": scan(sources(root, "common", False)),
        "tests": scan(p for folder in ("common", "families", "platform", "tests")
                      + tuple(d for d, _ in PROGRAMS.values()) for p in sources(root, folder, "only")),
    }
    rows = []
    for path, line, struct, member, kind, default, owners, place in found:
        setters = sorted(p for p, scanned in programs.items() if sets(scanned, member, owners, place))
        others = [w for w, scanned in elsewhere.items() if sets(scanned, member, owners, place)]
        rows.append((path, line, struct, member, kind, default, setters, others))
    return rows


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--unset", action="store_true")
    args = parser.parse_args(argv)
    rows = report(os.path.abspath(args.root))
    for path, line, struct, member, kind, default, setters, others in rows:
        if args.unset and setters:
            continue
        shown = f"{kind} = {default}" if default is not None else kind
        tail = " ".join(setters) if setters else "-"
        if others:
            tail += " (elsewhere: " + " ".join(others) + ")"
        print(f"{path}:{line}: {struct}::{member} {shown}: {tail}")
    unset = [r for r in rows if not r[6]]
    nowhere = [r for r in unset if not r[7]]
    print(f"{len(rows)} switches, {len(unset)} set by no program, {len(nowhere)} set nowhere")
    return 0


if __name__ == "__main__":
    sys.exit(main())
