"""The mirror repetition count over a tiny tree made for each test."""

import io
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "mirrorrepetition.py")
sys.path.insert(0, os.path.join(HERE, ".."))
import mirrorrepetition  # noqa: E402

# Six lines that stand in both programs once the goat's names are the sheep's.
SHARED_SHEEP = [
    "int ovceCount(const Sheep &sheep)",
    "{",
    "    // OVCE_ rows of one sheep",
    "    int n = sheep.lambs();",
    "    return n + OVCE_BASE;",
    "}",
]
SHARED_GOAT = [
    "int kozeCount(const Goat &goat)",
    "{",
    "    // KOZE_ rows of one goat",
    "    int n = goat.lambs();",
    "    return n + KOZE_BASE;",
    "}",
]


def write(root, rel, lines):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def run(root, *args):
    out = subprocess.run([sys.executable, SCRIPT, "--root", root, *args],
                         check=True, capture_output=True, text=True).stdout
    return out.splitlines()


class RunDetection(unittest.TestCase):
    def count(self, lines, other):
        known = set(mirrorrepetition.windows(other))
        return mirrorrepetition.repeated_lines(lines, known)

    def test_runs_of_six_or_more_count_and_shorter_ones_do_not(self):
        model = [f"line {i}" for i in range(20)]
        cases = [
            ("six in a row", ["x"] + model[3:9] + ["y"], 6),
            ("five in a row", ["x"] + model[3:8] + ["y"], 0),
            ("a run of nine", model[0:9], 9),
            ("two runs apart", model[0:6] + ["x"] + model[10:17], 13),
            ("the order broken", model[0:3] + model[4:7], 0),
            ("white space around lines", ["  " + line + "\t" for line in model[0:6]], 6),
            ("two places of the model joined", model[0:6] + model[12:18], 12),
        ]
        strip = mirrorrepetition.normalised
        for name, lines, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.count(strip(lines), strip(model)), expected)

    def test_the_lines_that_only_shape_a_file_are_told_from_code(self):
        cases = [
            ("", False), ("}", False), ("};", False), ("});", False), ("{", False),
            ('#include "families/flock/flockprofile.h"', False), ("#include <QtCore/QString>", False),
            ("#pragma once", False), ("namespace {", False), ("namespace ovce {", False),
            ("namespace ovce", False), ("} // namespace ovce", False), ("}  // namespace", False),
            ("using namespace Qt::StringLiterals;", False),
            ("namespace ui = platform::ui;", True), ("using V = VLASNICI::Field;", True),
            ("return;", True), ("protected:", True), ("// the owner's flock", True),
            ("} else {", True), ("x = f();", True), ("#define OVCE_TEST(name) TEST(Ovce, name)", True),
        ]
        for line, code in cases:
            with self.subTest(line):
                self.assertEqual(mirrorrepetition.holds_code(line), code)

    def test_code_runs_pass_over_the_lines_that_only_shape_a_file(self):
        code = [f"x{i} = f({i});" for i in range(8)]
        model = {"a.cpp": ["#include <a>", "", "namespace {"] + code[:4] + ["}", ""] + code[4:] + ["}"]}
        cases = [
            # the same code, other blank lines and braces between: a run of eight code lines
            ("other shape around the same code", code[:2] + ["", "{"] + code[2:] + ["}"], 8, 8),
            ("six code lines with structure between", [code[0], "", code[1], "}", code[2]] + code[3:6], 6, 6),
            # five code lines are not a run, whatever stands between them
            ("five code lines", ["#include <b>"] + code[:5] + ["", "", "", ""], 0, 0),
            # structure alone repeats as lines, never as code
            ("structure alone", ["}", "", "}", "", "namespace {", ""], 6, 0),
        ]
        for name, lines, repeated, in_code_runs in cases:
            with self.subTest(name):
                side = {"b.cpp": mirrorrepetition.normalised(lines)}
                other = {k: mirrorrepetition.normalised(v) for k, v in model.items()}
                other["c.cpp"] = ["}", "", "}", "", "namespace {", ""]
                got = mirrorrepetition.repetition(side, other)
                self.assertEqual(got[2], in_code_runs)
                if name == "structure alone":
                    self.assertEqual(got[0], repeated)

    def test_an_empty_or_short_file_repeats_nothing(self):
        self.assertEqual(self.count([], ["a"] * 10), 0)
        self.assertEqual(self.count(["a"] * 5, ["a"] * 10), 0)

    def test_the_goat_names_are_written_as_the_sheep_names_but_kid_is_kept(self):
        renames = mirrorrepetition.PAIRS[0][2]
        self.assertEqual(mirrorrepetition.normalised(SHARED_GOAT, renames),
                         mirrorrepetition.normalised(SHARED_SHEEP))
        self.assertEqual(mirrorrepetition.rename("kid Kid kozeKid", renames), "kid Kid ovceKid")
        cattle = mirrorrepetition.PAIRS[1][2]
        self.assertEqual(mirrorrepetition.rename("goveda::Goveda GOVEDA_", cattle),
                         "krave::Krave KRAVE_")

    def test_the_spellings_of_one_literal_are_one_text(self):
        strip = mirrorrepetition.normalised
        cases = [
            ("QStringLiteral", 'r.add(QStringLiteral("SetFakture"), K::PlainWindow);', True),
            ("QLatin1String", 'r.add(QLatin1String("SetFakture"), K::PlainWindow);', True),
            ("space inside the call", 'r.add(QStringLiteral( "SetFakture" ), K::PlainWindow);', True),
            ("another text", 'r.add(QStringLiteral("SetFaktura"), K::PlainWindow);', False),
            ("a plain literal", 'r.add("SetFakture", K::PlainWindow);', False),
        ]
        spelt = strip(['r.add(u"SetFakture"_s, K::PlainWindow);'])
        for name, line, same in cases:
            with self.subTest(name):
                self.assertEqual(strip([line]) == spelt, same)
        # An escaped quote stays inside its literal; two literals on a line are each spelt alike.
        self.assertEqual(strip(['f(QStringLiteral("a\\"b"), QLatin1String("c"))']), ['f(u"a\\"b"_s, u"c"_s)'])
        # A run that differs only in how its literals are written counts.
        model = [f'x = u"line {i}"_s;' for i in range(6)]
        mirror = [f'x = QStringLiteral("line {i}");' for i in range(6)]
        self.assertEqual(self.count(strip(mirror), strip(model)), 6)


class WholeTree(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        # koze: 10 own lines (8 + 2), a test file of 8 lines, a file that is no code.
        write(self.root, "koze/milk/milk.cpp", SHARED_GOAT + ["// goat only", "int kid;"])
        write(self.root, "koze/milk/milk.h", ["#pragma once", "int kozeCount();"])
        write(self.root, "koze/milk/tests/milk_test.cpp", ["TEST(Milk, Kid)", "{"] + SHARED_GOAT)
        write(self.root, "koze/milk/README.md", SHARED_GOAT)
        # ovce: 12 own lines; its test's six lines stand in koze only with kid kept.
        write(self.root, "ovce/milk/milkrecording.cpp", ["// sheep"] + SHARED_SHEEP + ["", "int a;", "int b;", "int c;", "int d;"])
        write(self.root, "ovce/milk/tests/milk_test.cpp",
              [line.replace("lambs", "kids") for line in SHARED_SHEEP])
        # goveda and krave share nothing.
        write(self.root, "goveda/a.cpp", ["a"] * 7)
        write(self.root, "krave/b/tests/b_test.cpp", ["b"] * 7)
        write(self.root, "krave/b/b.cpp", ["b"] * 3)

    def tearDown(self):
        self.dir.cleanup()

    def test_each_pair_reports_own_lines_and_repetition_both_ways(self):
        self.assertEqual(run(self.root), [
            "koze against ovce",
            "  own code lines: koze 10, ovce 12",
            "  koze in ovce: 12 of 18 lines (66.7 %); 8 of them code (44.4 %); 0 in runs of 6 code lines (0.0 %)",
            "  ovce in koze: 6 of 18 lines (33.3 %); 4 of them code (22.2 %); 0 in runs of 6 code lines (0.0 %)",
            "goveda against krave",
            "  own code lines: goveda 7, krave 3",
            "  goveda in krave: 0 of 7 lines (0.0 %); 0 of them code (0.0 %); 0 in runs of 6 code lines (0.0 %)",
            "  krave in goveda: 0 of 10 lines (0.0 %); 0 of them code (0.0 %); 0 in runs of 6 code lines (0.0 %)",
        ])

    def test_top_lists_the_files_with_most_repeated_lines_first(self):
        lines = run(self.root, "--top", "1")
        self.assertEqual(lines[2:6], [
            "  koze in ovce: 12 of 18 lines (66.7 %); 8 of them code (44.4 %); 0 in runs of 6 code lines (0.0 %)",
            "         6  koze/milk/milk.cpp",
            "  ovce in koze: 6 of 18 lines (33.3 %); 4 of them code (22.2 %); 0 in runs of 6 code lines (0.0 %)",
            "         6  ovce/milk/milkrecording.cpp",
        ])
        self.assertEqual(run(self.root, "--top", "1"), lines)

    def test_programs_counts_every_line_and_the_lines_that_hold_code(self):
        # koze's milk.h: "#pragma once" shapes the file; milk.cpp's comment counts as code.
        write(self.root, "svinje/a.cpp", ["#include <a>", "", "namespace svinje {", "int x;", "// why",
                                          "} // namespace svinje", "}"])
        self.assertEqual(run(self.root, "--programs"), [
            "krave: 3 lines, 3 code lines",
            "goveda: 7 lines, 7 code lines",
            "ovce: 12 lines, 9 code lines",
            "koze: 10 lines, 7 code lines",
            "svinje: 7 lines, 2 code lines",
        ])

    def test_a_pair_whose_folders_are_missing_is_left_out(self):
        out = io.StringIO()
        mirrorrepetition.report(os.path.join(self.root, "koze"), 0, out)
        self.assertEqual(out.getvalue(), "")


if __name__ == "__main__":
    unittest.main()
