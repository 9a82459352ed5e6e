#!/usr/bin/env python3
"""How much of a mirror program repeats its model, and how many code lines each has.

    scripts/mirrorrepetition.py [--root DIR] [--top N]
    scripts/mirrorrepetition.py [--root DIR] --programs

For each pair (koze/ against ovce/, goveda/ against krave/) it prints:
  - each program's own code lines: every line (blank and comment lines too) of
    the .cpp and .h files under the program's folder, its tests folders left out;
  - the mirror's lines (tests included) that stand again in its model as part of
    a run of six or more consecutive lines, and the model's that stand again in
    the mirror, each as a count and a share of that side's lines; and of those,
    the lines that hold code or a comment: not a blank line, a line of braces alone, an
    #include, #pragma once, a namespace's opening or closing or a using-directive;
    and the mirror's code lines that stand in runs of six or more code lines of the
    model when those lines that only shape a file are passed over on both sides
    (a share of all the side's lines, as the others).
Lines are compared with their leading and trailing white space stripped, after
the mirror's names are written as the model's (koze -> ovce, goat -> sheep,
goveda -> krave, in each case spelling) and one literal's spellings are written
alike (QStringLiteral("..."), QLatin1String("...") and u"..."_s are one text);
a run may stand anywhere in the other
program, in any of its files. With --top N it lists, each way, the N files with
the most repeated lines. With --programs it prints instead, for each of the seven
programs' folders, its own lines and of them the code lines (the lines that hold
code or a comment, as above). The output depends on the files only.
"""

import argparse
import os
import re
import sys

# Lines that make a run: shorter runs are not counted.
MIN_RUN = 6

CODE_SUFFIXES = (".cpp", ".h")

# (mirror, model, the mirror's names and the model's they are written as)
PAIRS = (
    ("koze", "ovce", (("koze", "ovce"), ("Koze", "Ovce"), ("KOZE", "OVCE"),
                      ("goat", "sheep"), ("Goat", "Sheep"))),
    ("goveda", "krave", (("goveda", "krave"), ("Goveda", "Krave"), ("GOVEDA", "KRAVE"))),
)


def code_files(folder, with_tests):
    """The .cpp and .h files under folder, as paths relative to it, sorted.

    A folder named "tests" and all below it is left out unless with_tests."""
    found = []
    for here, dirs, files in os.walk(folder):
        dirs.sort()
        if not with_tests:
            dirs[:] = [d for d in dirs if d != "tests"]
        for name in sorted(files):
            if name.endswith(CODE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(here, name), folder))
    return found


def read_lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


# A literal written as QStringLiteral("...") or QLatin1String("..."), spelt as u"..."_s.
LITERAL = re.compile(r'\b(?:QStringLiteral|QLatin1String)\(\s*("(?:[^"\\]|\\.)*")\s*\)')


def same_literals(line):
    return LITERAL.sub(lambda m: "u" + m.group(1) + "_s", line)


def rename(line, renames):
    for old, new in renames:
        line = line.replace(old, new)
    return line


def normalised(lines, renames=()):
    return [same_literals(rename(line.strip(), renames)) for line in lines]


def windows(lines):
    """Every run of MIN_RUN consecutive lines of one file."""
    return (tuple(lines[i:i + MIN_RUN]) for i in range(len(lines) - MIN_RUN + 1))


# Lines that only give a file its shape: a run of them says nothing about code written twice.
STRUCTURE = re.compile(r'^(?:[{}();,]*|#include\b.*|#pragma once|namespace\b[^=]*\{?|'
                       r'\}\s*//\s*namespace\b.*|using namespace\b.*)$')


def holds_code(line):
    """Whether a normalised line is more than the shape of a file."""
    return not STRUCTURE.match(line)


def covered_lines(lines, known):
    """Which of lines lie in a run of MIN_RUN or more consecutive lines that
    stands in the other program (a list of bools)."""
    covered = [False] * len(lines)
    for start, window in enumerate(windows(lines)):
        if window in known:
            for i in range(start, start + MIN_RUN):
                covered[i] = True
    return covered


def repeated_lines(lines, known):
    """How many of lines lie in a run of MIN_RUN or more consecutive lines that
    stands in the other program. known holds every MIN_RUN-line window of the
    other program's files: a longer run is made of such windows, one after the
    other, so the lines covered by matching windows are the lines of such runs."""
    return sum(covered_lines(lines, known))


def load(folder, renames=()):
    """{relative path: normalised lines} of every code file under folder, tests included."""
    return {rel: normalised(read_lines(os.path.join(folder, rel)), renames)
            for rel in code_files(folder, with_tests=True)}


def own_lines(folder):
    return sum(len(read_lines(os.path.join(folder, rel)))
               for rel in code_files(folder, with_tests=False))


def own_code_lines(folder):
    """The program's own lines that hold code or a comment, as holds_code counts
    them: blank lines, braces alone, includes and namespace lines left out."""
    return sum(sum(1 for line in normalised(read_lines(os.path.join(folder, rel))) if holds_code(line))
               for rel in code_files(folder, with_tests=False))


def code_lines_of(lines):
    return [line for line in lines if holds_code(line)]


def repetition(side, other):
    """(repeated lines, of them code, in code runs, all lines, [(repeated, path)] of every
    file with any) of side in other. The code runs are runs of MIN_RUN lines that hold
    code, the lines that only shape a file passed over in both programs."""
    known = set()
    known_code = set()
    for lines in other.values():
        known.update(windows(lines))
        known_code.update(windows(code_lines_of(lines)))
    per_file = []
    total = repeated = code = code_runs = 0
    for rel, lines in side.items():
        covered = covered_lines(lines, known)
        count = sum(covered)
        total += len(lines)
        repeated += count
        code += sum(1 for line, hit in zip(lines, covered) if hit and holds_code(line))
        code_runs += repeated_lines(code_lines_of(lines), known_code)
        if count:
            per_file.append((count, rel))
    per_file.sort(key=lambda item: (-item[0], item[1]))
    return repeated, code, code_runs, total, per_file


def share(part, whole):
    return 100.0 * part / whole if whole else 0.0


def report(root, top, out):
    for mirror, model, renames in PAIRS:
        mirror_dir = os.path.join(root, mirror)
        model_dir = os.path.join(root, model)
        if not (os.path.isdir(mirror_dir) and os.path.isdir(model_dir)):
            continue
        mirror_files = load(mirror_dir, renames)
        model_files = load(model_dir)
        print(f"{mirror} against {model}", file=out)
        print(f"  own code lines: {mirror} {own_lines(mirror_dir)}, "
              f"{model} {own_lines(model_dir)}", file=out)
        for name, side, other_name, other, folder in (
                (mirror, mirror_files, model, model_files, mirror),
                (model, model_files, mirror, mirror_files, model)):
            repeated, code, code_runs, total, per_file = repetition(side, other)
            print(f"  {name} in {other_name}: {repeated} of {total} lines "
                  f"({share(repeated, total):.1f} %); {code} of them code "
                  f"({share(code, total):.1f} %); {code_runs} in runs of {MIN_RUN} code lines "
                  f"({share(code_runs, total):.1f} %)", file=out)
            for count, rel in per_file[:top]:
                print(f"    {count:6d}  {folder}/{rel}", file=out)


# Every program's folder, for --programs.
PROGRAMS = ("krave", "goveda", "ovce", "koze", "svinje", "konji", "torvik")


def report_programs(root, out):
    for program in PROGRAMS:
        folder = os.path.join(root, program)
        if os.path.isdir(folder):
            print(f"{program}: {own_lines(folder)} lines, {own_code_lines(folder)} code lines", file=out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the source tree (default: this checkout)")
    parser.add_argument("--top", type=int, default=0, metavar="N",
                        help="list the N files with the most repeated lines, each way")
    parser.add_argument("--programs", action="store_true",
                        help="each program's own lines and code lines in place of the pairs")
    args = parser.parse_args(argv)
    if args.programs:
        report_programs(os.path.normpath(args.root), sys.stdout)
    else:
        report(os.path.normpath(args.root), max(args.top, 0), sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
