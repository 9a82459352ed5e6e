#!/usr/bin/env python3
"""Where an engine of common/ names a column only one family's programs have.

A family's column is a column name that the dictionaries of the family's
programs declare and no program outside the family does. The dictionaries are
read from their .dict sources (nothing generated), so that the configuration
can run this before anything is built. Then every source of common/ (its tests
and the test dictionaries' folder left out) is read for its string literals:
a family's column named as a whole word in a literal that is SQL, or that is a
column's name alone (a role's or a profile's default), is a hit; so is one read
or written through a record's typed field in the code outside the literals
(`row.ACS`, `owner->ACS`, `&Table::ACS`), as a template over the programs'
record types would:

    common/reproductionreviews/reviewstatements.cpp:165: KRAVAPRE (cattle)

Usage: familycolumns.py [--root DIR] [--columns] [--pending FILE]
  --columns       list each family's columns instead
  --pending FILE  compare the hits with a list of known ones (lines
                  "<file> <column> <reason>"; # starts a comment; no file is an
                  empty list); prints the
                  hits not in the list and the listed ones that no longer
                  occur, and exits with 1 when there is either
"""

import argparse
import glob
import os
import re
import sys

# Each program's dictionary, as its CMakeLists.txt makes it: the files whose
# tables are its own, and the files its `import` and `layout` lines take
# tables from. Patterns are relative to the tree's root. Torvik reads Krave's
# tables and has none of its own.
SHARED = ["common/dictionary/*.dict"]
LAYOUTS = ["common/dictionary/layouts/*.dict"]
FLOCK_TABLES = ["families/flock/dictionary/*.dict", "families/flock/dictionary/central/*.dict"]
FLOCK_LAYOUTS = ["families/flock/dictionary/layouts/*.dict"]
PROGRAMS = {
    "krave": ("cattle", LAYOUTS + ["families/cattle/dictionary/*.dict"], SHARED),
    "goveda": ("cattle", ["goveda/dictionary/*.dict"], SHARED + LAYOUTS),
    "ovce": ("flock", FLOCK_TABLES, SHARED + LAYOUTS + FLOCK_LAYOUTS),
    "koze": ("flock", ["families/flock/dictionary/registercolumns.dict",
                       "koze/dictionary/*.dict", "koze/dictionary/central/*.dict"],
             SHARED + LAYOUTS + FLOCK_TABLES + FLOCK_LAYOUTS + ["koze/dictionary/layouts/*.dict"]),
    "svinje": (None, ["svinje/dictionary/*.dict", "svinje/dictionary/central/*.dict"],
               SHARED + LAYOUTS + ["svinje/dictionary/layouts/*.dict"]),
    "rudiv": (None, ["konji/dictionary/*.dict", "konji/dictionary/central/*.dict"],
              SHARED + LAYOUTS + ["konji/dictionary/layouts/*.dict"]),
}

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


class DictFile:
    """The declarations of one .dict file: its tables' columns (with the blocks
    they use still unresolved), its aliases, blocks, imports and layouts."""

    def __init__(self, path):
        self.path = path
        self.stem = os.path.splitext(os.path.basename(path))[0]
        self.tables = {}    # label (upper case) -> [column or ("use", block)]
        self.aliases = {}   # label (upper case) -> aliased label
        self.blocks = {}    # name (upper case) -> [column or ("use", block)]
        self.taken = []     # (label, stem) of the import and layout lines
        current = None
        with open(path, encoding="utf-8") as f:
            for raw in f:
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                words = line.split()
                kind = words[0]
                if kind == "table" and len(words) > 1:
                    current = self.tables.setdefault(words[1].upper(), [])
                elif kind == "block" and len(words) > 1:
                    current = self.blocks.setdefault(words[1].upper(), [])
                elif kind == "alias" and len(words) > 3 and words[2] == "of":
                    self.aliases[words[1].upper()] = words[3].upper()
                    current = None
                elif kind in ("import", "layout") and len(words) > 3 and words[2] == "from":
                    self.taken.append((words[1].upper(), words[3]))
                    current = None
                elif kind == "end":
                    current = None
                elif kind == "field" and current is not None and len(words) > 2:
                    current.extend(field_columns(line, words))
                elif kind == "use" and current is not None and len(words) > 1:
                    current.append(("use", words[1].upper()))


def field_columns(line, words):
    """The SQL column names of one field line."""
    name = words[1]
    columns = [name]
    dim = re.search(r"\bdim\s+(\d+)", line)
    if dim:
        columns += ["%s_%d" % (name, i) for i in range(1, int(dim.group(1)) + 1)]
    column = re.search(r'\bcolumn\s+"([^"]*)"', line)
    if column and IDENT.fullmatch(column.group(1)):
        columns.append(column.group(1))
    return columns


def expand(patterns, root):
    files = []
    for pattern in patterns:
        for path in sorted(glob.glob(os.path.join(root, pattern))):
            if path not in files:
                files.append(path)
    return files


def program_columns(own, imports, cache):
    """Every column a program's dictionary has: its own tables and the tables its
    import and layout lines take from the other files."""
    parsed = []
    for path in own + [i for i in imports if i not in own]:
        if path not in cache:
            cache[path] = DictFile(path)
        parsed.append(cache[path])
    mine = parsed[:len(own)]
    by_stem = {}
    for d in parsed:
        by_stem.setdefault(d.stem, d)
    blocks = {}
    for d in parsed:
        for name, body in d.blocks.items():
            blocks.setdefault(name, body)

    def resolve(body, seen=()):
        out = set()
        for item in body:
            if isinstance(item, tuple):
                if item[1] not in seen and item[1] in blocks:
                    out |= resolve(blocks[item[1]], seen + (item[1],))
            else:
                out.add(item)
        return out

    def table_in(d, label, depth=0):
        if depth > 8:
            return set()
        label = d.aliases.get(label, label)
        if label in d.tables:
            return resolve(d.tables[label])
        for taken, stem in d.taken:
            if taken == label and stem in by_stem:
                return table_in(by_stem[stem], label, depth + 1)
        return set()

    columns = set()
    for d in mine:
        for body in d.tables.values():
            columns |= resolve(body)
        for label, stem in d.taken:
            if stem in by_stem:
                columns |= table_in(by_stem[stem], label)
    return columns


def family_columns(root):
    """{family: set of its columns}."""
    cache = {}
    have = {}
    for program, (family, own, imports) in PROGRAMS.items():
        have[program] = (family, program_columns(expand(own, root), expand(imports, root), cache))
    families = {}
    for family in sorted({f for f, _ in have.values() if f}):
        inside = set().union(*(c for f, c in have.values() if f == family))
        outside = set().union(*(c for f, c in have.values() if f != family))
        families[family] = inside - outside
    return families


# --- The sources ---------------------------------------------------------------

RAW = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')


def literals(text):
    """The string literals of a C++ text: (text, line of its first character,
    index of the statement it stands in, offset of its quote). Comments,
    character literals and #include lines are skipped."""
    out = []
    line = 1
    statement = 0
    i = 0
    n = len(text)
    line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            line_start = True
            continue
        if c.isspace():
            i += 1
            continue
        if line_start and c == "#" and re.match(r"#\s*include\b", text[i:i + 40]):
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        line_start = False
        previous = text[i - 1] if i else " "
        if c in ";{}":
            statement += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif (c in "uULR") and not (previous.isalnum() or previous == "_") and RAW.match(text, i):
            m = RAW.match(text, i)
            delim = ")" + m.group(1) + '"'
            end = text.find(delim, m.end())
            end = n if end < 0 else end
            body = text[m.end():end]
            out.append((body, line, statement, i))
            line += body.count("\n")
            i = end + len(delim)
        elif c == "'" and not re.search(r"\b\d\w*$", text[max(0, i - 24):i]):
            # a character literal (a quote after a number separates its digits)
            j = i + 1
            while j < n and text[j] not in "'\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1 if j < n and text[j] == "'" else j
        elif c == '"':
            j = i + 1
            while j < n and text[j] not in '"\n':
                j += 2 if text[j] == "\\" else 1
            out.append((text[i + 1:j], line, statement, i))
            i = j + 1 if j < n and text[j] == '"' else j
        elif c.isalnum() or c == "_":
            m = IDENT.match(text, i) or re.compile(r"\w+").match(text, i)
            i = m.end()
            if i < n and text[i] in "\"'" and m.group(0) in ("u8", "u", "U", "L"):
                continue
        else:
            i += 1
    return out


SQL_WORDS = re.compile(r"\b(SELECT|FROM|WHERE|JOIN|UPDATE|INSERT|INTO|DELETE|VALUES|ORDER BY|GROUP BY|HAVING|"
                       r"COALESCE|CASE WHEN|THEN|ELSE|DISTINCT|UNION|EXISTS|AND|OR|NOT|NULL|IS|IN|LIKE|"
                       r"BETWEEN|SET|AS|ON|MAX|MIN|SUM|COUNT|CAST|SUBSTRING|ASC|DESC|LEFT|INNER)\b")
# A column list alone: names (an alias before one), commas between.
NAMES_ONLY = re.compile(r"\s*(?:[A-Za-z_]\w*\.)?[A-Z_][A-Z0-9_]*(?:\s*,\s*(?:[A-Za-z_]\w*\.)?[A-Z_][A-Z0-9_]*)*\s*,?\s*")


# The first argument of a call that takes a label or a header (a column's
# header before its field), or a text measured on the screen; the text a
# print's text item prints (its third argument, after the position); the
# common header a list's columns are grouped under.
WRAPPER = r"(?:QStringLiteral\(|QString::fromLatin1\(|QLatin1String\(|u8|u)?$"
LABEL_CALL = re.compile(r"(?:\b(?:checkBox|optionGroup|column|horizontalAdvance|setText|setWindowTitle)\(\s*"
                        r"|\bItem::text\(\s*[^,()]+,\s*[^,()]+,\s*|\.group\s*=\s*)" + WRAPPER)
TABLE_ALIAS = re.compile(r"\b(?:FROM|JOIN)\s+[^\s,()]+\s+(?:AS\s+)?$")


def sql_like(literal):
    """Whether a literal is SQL, or a column's name (or names) alone."""
    if NAMES_ONLY.fullmatch(literal):
        return True
    return bool(SQL_WORDS.search(literal)) and not re.search(r"[a-zčćšžđ]{3,}\s+[a-zčćšžđ]{3,}", literal)


# A record's field reached by name: a member after "." or "->", or a field
# named through its table or its field list ("&Table::NAME", "F::NAME"); a
# type (after "typename", or before "::" or a template's brackets) is none.
TYPED_ACCESS = re.compile(r"(?:\.|->)\s*([A-Z_][A-Z0-9_]*)\b"
                          r"|&\s*(?:[A-Za-z_]\w*\s*::\s*)+([A-Z_][A-Z0-9_]*)\b"
                          r"|(?<!typename )(?<![&:])\b(?:[A-Za-z_]\w*::)+([A-Z_][A-Z0-9_]*)\b(?!\s*(?:::|<|>))")


def code_text(text, found):
    """The source with its literals and comments blanked (their lines kept), so
    that what is left is code."""
    chars = list(text)
    for body, _, _, at in found:
        end = text.find(body, at) + len(body) if body else at + 1
        for k in range(at, min(end + 1, len(chars))):
            if chars[k] != "\n":
                chars[k] = " "
    blanked = "".join(chars)
    blanked = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), blanked)
    return re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), blanked, flags=re.S)


def typed_hits(text, found, families):
    """The family's columns the code reaches through a record's typed field."""
    code = code_text(text, found)
    hits = []
    for m in TYPED_ACCESS.finditer(code):
        word = m.group(1) or m.group(2) or m.group(3)
        if len(word) == 1:
            continue
        for family, columns in families.items():
            if word in columns:
                hits.append((code.count("\n", 0, m.start()) + 1, word, family))
    return hits


def scan_file(path, families):
    """The hits of one source: (line, column, family)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    hits = []
    found = literals(text)
    sql_statements = {s for body, _, s, _ in found if sql_like(body) and not NAMES_ONLY.fullmatch(body)}
    # A name the source's own SQL gives a value or a table (AS <name>) is its alias.
    aliases = {m.group(1) for body, _, _, _ in found for m in re.finditer(r"\bAS\s+([A-Za-z_]\w*)", body)}
    for body, line, statement, at in found:
        if not (sql_like(body) or (statement in sql_statements and not re.search(r"[a-zčćšžđ]{3,}\s", body))):
            continue
        if LABEL_CALL.search(text, max(0, at - 80), at):
            continue
        quoted = [q.span() for q in re.finditer(r"'[^']*'", body)]
        for m in IDENT.finditer(body):
            word = m.group(0)
            # A one-letter name is a table's alias or a code; a name before a
            # dot qualifies the next one, as does a name after a table; a
            # quoted name is a value; a name the source declares AS is its own.
            if (len(word) == 1 or body.startswith(".", m.end()) or any(a < m.start() < b for a, b in quoted)
                    or word in aliases or TABLE_ALIAS.search(body, 0, m.start())):
                continue
            for family, columns in families.items():
                if word in columns:
                    hits.append((line + body.count("\n", 0, m.start()), word, family))
    return hits + typed_hits(text, found, families)


def engine_sources(root):
    out = []
    base = os.path.join(root, "common")
    for folder, dirs, files in os.walk(base):
        dirs[:] = sorted(d for d in dirs if d != "tests" and not d.startswith("."))
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        if rel == "common/smallherd" or rel.startswith("common/smallherd/"):
            continue
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                out.append(rel + "/" + name)
    return out


def scan(root, families):
    """Every hit under common/: [(file, line, column, family)], one per line and column."""
    hits = []
    for rel in engine_sources(root):
        seen = set()
        for line, column, family in scan_file(os.path.join(root, rel), families):
            if (line, column) not in seen:
                seen.add((line, column))
                hits.append((rel, line, column, family))
    return hits


def read_pending(path):
    """{(file, column): reason} of a list of known hits."""
    pending = {}
    if not os.path.exists(path):
        return pending
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split(None, 2)
            if len(parts) < 3:
                raise SystemExit("%s:%d: each line names a file, a column and the reason" % (path, number))
            pending[(parts[0], parts[1])] = parts[2]
    return pending


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--columns", action="store_true")
    parser.add_argument("--pending")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    families = family_columns(root)
    if args.columns:
        for family, columns in families.items():
            for column in sorted(columns):
                print("%s %s" % (family, column))
        return 0
    hits = scan(root, families)
    if not args.pending:
        for rel, line, column, family in hits:
            print("%s:%d: %s (%s)" % (rel, line, column, family))
        return 0
    pending = read_pending(args.pending)
    new = [h for h in hits if (h[0], h[2]) not in pending]
    occurring = {(h[0], h[2]) for h in hits}
    gone = sorted(k for k in pending if k not in occurring)
    for rel, line, column, family in new:
        print("%s:%d: %s (%s)" % (rel, line, column, family))
    for rel, column in gone:
        print("%s: %s: listed, no longer named" % (rel, column))
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main())
