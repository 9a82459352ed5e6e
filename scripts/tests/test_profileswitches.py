"""The profile switch count over a tiny tree made for each test."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import profileswitches  # noqa: E402

# An engine's profile with its own switches, an enum, a held struct (one of
# its members set by its place in a brace list), a struct declared inside it
# and a callback whose argument is no part of it; a struct of the same name
# elsewhere is another struct.
FILES = {
    "common/engine/engineprofile.h": """
        #pragma once
        enum class Mode { One, Two };
        struct Columns
        {
            bool dated = false;
            QString table, key;
            bool keyed = false;   // "a comment; bool notAMember = true;"
        };
        struct Row { bool drawn = false; };
        struct EngineProfile
        {
            bool wide = false;
            bool framed = true;
            Mode mode = Mode::One;
            Columns columns;
            struct Inner
            {
                bool quiet = false;
            } inner;
            std::function<void(const Row &)> drawn;
            static constexpr bool kNever = false;
            bool isWide() const { return wide; }
        };
    """,
    "common/other/other.h": """
        struct Inner { bool elsewhere = false; };
    """,
    "krave/engine/kraveengine.cpp": """
        #include "common/engine/engineprofile.h"
        common::EngineProfile profile()
        {
            common::EngineProfile p;
            p.wide = true;   // p.framed = false; in a comment
            return p;
        }
    """,
    "goveda/engine/govedaengine.cpp": """
        #include "common/engine/engineprofile.h"
        void fill(common::EngineProfile &p)
        {
            p.columns = {false, u"T"_s, u"K"_s, true};
            if (p.framed == false)
                return;
        }
    """,
    "families/cattle/engine/cattleengine.cpp": """
        void open() { run({.mode = Mode::Two}); }
    """,
    "svinje/engine/unrelated.cpp": """
        struct Other { bool framed = true; };
        void f(Other &o) { o.framed = false; }
    """,
    # Rows of the held struct, named by its type: any value at its places.
    "svinje/engine/rows.cpp": """
        #include "common/engine/engineprofile.h"
        void rows(QList<common::Columns> &out, bool flag) { out << common::Columns{flag, u"T"_s, u"K"_s, flag}; }
    """,
    # A list no name leads takes only a literal at a switch's place.
    "konji/engine/call.cpp": """
        #include "common/engine/engineprofile.h"
        void call(bool flag) { use({flag, u"T"_s, u"K"_s, flag}); }
    """,
    "common/engine/tests/engine_test.cpp": """
        #include "common/engine/engineprofile.h"
        TEST(Engine, Quiet) { common::EngineProfile p; p.inner.quiet = true; }
    """,
}


class ProfileSwitches(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        for path, text in FILES.items():
            full = os.path.join(self.tmp.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)

    def tearDown(self):
        self.tmp.cleanup()

    def run_script(self, *args):
        out = io.StringIO()
        with redirect_stdout(out):
            self.assertEqual(profileswitches.main(["--root", self.tmp.name, *args]), 0)
        return out.getvalue().splitlines()

    def test_each_switch_with_the_programs_that_set_it(self):
        rows = {(r[2], r[3]): (r[5], r[6], r[7]) for r in profileswitches.report(self.tmp.name)}
        self.assertEqual(rows, {
            ("EngineProfile", "wide"): ("false", ["krave"], []),
            # Compared, written in a comment, or a same-named member of a
            # struct the source's own: never set.
            ("EngineProfile", "framed"): ("true", [], []),
            # A designated initialiser in the family's layer: both its programs.
            ("EngineProfile", "mode"): ("Mode::One", ["goveda", "krave"], []),
            # By their places in the brace list, a QString pair between them.
            ("Columns", "dated"): ("false", ["goveda", "svinje"], []),
            ("Columns", "keyed"): ("false", ["goveda", "svinje"], []),
            ("EngineProfile::Inner", "quiet"): ("false", [], ["tests"]),
        })

    def test_the_listing_and_the_figure(self):
        lines = self.run_script()
        self.assertIn("common/engine/engineprofile.h:13: EngineProfile::wide bool = false: krave", lines)
        self.assertIn("common/engine/engineprofile.h:19: EngineProfile::Inner::quiet bool = false: - (elsewhere: tests)",
                      lines)
        self.assertEqual(lines[-1], "6 switches, 2 set by no program, 1 set nowhere")
        self.assertEqual(self.run_script("--unset"), [
            "common/engine/engineprofile.h:14: EngineProfile::framed bool = true: -",
            "common/engine/engineprofile.h:19: EngineProfile::Inner::quiet bool = false: - (elsewhere: tests)",
            "6 switches, 2 set by no program, 1 set nowhere",
        ])


if __name__ == "__main__":
    unittest.main()
