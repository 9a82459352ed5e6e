"""Header sizes with their private headers, over a tiny tree made for each test."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import headerlines  # noqa: E402


def lines(n):
    return "".join(f"// {i}\n" for i in range(n))


class HeaderLinesTest(unittest.TestCase):
    def run_on(self, files, *args):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as out:
                    out.write(text)
            printed = io.StringIO()
            with redirect_stdout(printed):
                status = headerlines.main(["--root", root, *args])
            return status, printed.getvalue().splitlines()

    def test_a_header_counts_the_private_headers_it_brings_however_deep_each_once(self):
        files = {
            # 3 own lines + 300 + 250 (brought by the first private header) = 553;
            # the second include of a.h's part is counted once.
            "lib/a.h": '#include "a_part_p.h"\n#include "lib/a_part_p.h"\n' + lines(1),
            "lib/a_part_p.h": '#include "deeper_p.h"\n' + lines(299),
            "lib/deeper_p.h": lines(250),
            # A public header it includes is not counted: its includers pay for it
            # whatever includes it, and it is measured on its own.
            "lib/b.h": '#include "c.h"\n' + lines(10),
            "lib/c.h": lines(499),
            # A build folder is passed over.
            "build/debug/big.h": lines(900),
        }
        status, out = self.run_on(files, "--limit", "500")
        self.assertEqual(status, 0)
        self.assertEqual(out, ["553 lib/a.h (+2 private)", "1 headers over 500 lines with their private headers"])

    def test_check_fails_only_when_a_header_is_over(self):
        self.assertEqual(self.run_on({"x/a.h": lines(500)}, "--check")[0], 0)
        status, out = self.run_on({"x/a.h": lines(501)}, "--check")
        self.assertEqual(status, 1)
        self.assertEqual(out[0], "501 x/a.h (+0 private)")


if __name__ == "__main__":
    unittest.main()
