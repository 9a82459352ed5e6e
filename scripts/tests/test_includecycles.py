"""The include cycle check over a tiny tree made for each test."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import includecycles  # noqa: E402


def tree(files):
    """A temporary tree holding `files` ({path: text}); the caller removes it."""
    root = tempfile.TemporaryDirectory()
    for path, text in files.items():
        full = os.path.join(root.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


LIBRARY = "herdbook_library(x)\n"


def run(files):
    with tree(files) as root:
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = includecycles.main(["--root", root])
        return code, out.getvalue()


class IncludeCycles(unittest.TestCase):
    BASE = {
        "a/CMakeLists.txt": LIBRARY,
        "a/one.h": "#pragma once\n",
        "b/CMakeLists.txt": LIBRARY,
        "b/two.h": "#pragma once\n",
        "b/deep/three.h": "#pragma once\n",
    }

    def test_each_spelling_of_a_use_back_closes_a_cycle(self):
        back = [
            '#include "a/one.h"',
            "#include <a/one.h>",
            '#  include  "a/one.h"',
            '#include "../a/one.h"',
            '#include "./../a/one.h"',
            '#include "../../a/one.h"',   # from b/deep
        ]
        for spelling in back:
            with self.subTest(spelling=spelling):
                files = dict(self.BASE)
                files["a/one.cpp"] = '#include "one.h"\n#include "b/two.h"\n'
                where = "b/deep/three.cpp" if spelling.count("..") == 2 else "b/two.cpp"
                files[where] = spelling + "\n"
                code, out = run(files)
                self.assertEqual(code, 1, out)
                self.assertIn("cycle: a -> b -> a", out)
                self.assertIn(f"{where}:1 includes a/one.h", out)

    def test_one_way_uses_tests_and_outside_headers_pass(self):
        files = dict(self.BASE)
        files["a/one.cpp"] = '#include "b/two.h"\n#include <QtCore/QString>\n#include "gen_dict/tables/T.h"\n'
        files["b/tests/two_test.cpp"] = '#include "a/one.h"\n'   # a test may use its users' headers
        files["tests/side.cpp"] = '#include "a/one.h"\n#include "b/two.h"\n'
        code, out = run(files)
        self.assertEqual((code, out), (0, ""))

    def test_a_sub_folder_with_its_own_library_is_a_folder_of_its_own(self):
        files = dict(self.BASE)
        files["b/deep/CMakeLists.txt"] = LIBRARY
        files["b/two.cpp"] = '#include "b/deep/three.h"\n'
        files["b/deep/three.cpp"] = '#include "b/two.h"\n'
        code, out = run(files)
        self.assertEqual(code, 1)
        self.assertIn("cycle: b -> b/deep -> b", out)

    def test_a_longer_knot_is_named_whole(self):
        files = {
            "a/CMakeLists.txt": LIBRARY, "a/a.h": '#include "b/b.h"\n',
            "b/CMakeLists.txt": LIBRARY, "b/b.h": '#include "c/c.h"\n',
            "c/CMakeLists.txt": LIBRARY, "c/c.h": '#include "a/a.h"\n',
        }
        code, out = run(files)
        self.assertEqual(code, 1)
        self.assertIn("cycle: a -> b -> c -> a", out)


if __name__ == "__main__":
    unittest.main()
