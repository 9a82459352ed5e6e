"""The benchmark listing check over small programs written for each case."""

import contextlib
import io
import os
import stat
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import benchlisting  # noqa: E402

# A program that lists two names, then does what its case adds.
PROGRAM = """#!{python}
import os, socket, sys, urllib.parse
assert sys.argv[1:] == ["--benchmark_list_tests"], sys.argv
{body}
print("BM_One")
print("BM_Two")
"""

CASES = {
    "lists": ("", None),
    "cwd": ("open('kept.db', 'w').write('x')", "wrote in its working folder: kept.db"),
    "beside": ("d = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'bench-data')\n"
               "os.makedirs(d, exist_ok=True)\nopen(os.path.join(d, 'DRVC_001.db'), 'w').write('x')",
               "wrote beside the program: bench-data, bench-data/DRVC_001.db"),
    "changes_beside": ("open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'kept'), 'a').write('y')",
                       "wrote beside the program: kept"),
    "home": ("os.makedirs(os.path.expanduser('~/.config/x'))", "wrote in its HOME: .config, .config/x"),
    "tmp": ("open(os.path.join(os.environ['TMPDIR'], 't'), 'w').write('x')", "wrote in its TMPDIR: t"),
    "server": ("u = urllib.parse.urlparse(os.environ['HERDBOOK_PG_URL'])\n"
               "socket.create_connection((u.hostname, u.port)).close()",
               "called the server 1 time(s)"),
    "silent": ("sys.exit(0)", "printed no names"),
    "fails": ("sys.stderr.write('no table\\n'); sys.exit(3)", "exit 3: no table"),
}


def program(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(PROGRAM.format(python=sys.executable, body=body))
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def run(argv):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = benchlisting.main(argv)
    return code, out.getvalue().splitlines()


class BenchListing(unittest.TestCase):
    def test_each_case_is_named_with_what_it_did(self):
        for name, (body, fault) in CASES.items():
            with self.subTest(case=name), tempfile.TemporaryDirectory() as folder:
                if name == "changes_beside":
                    with open(os.path.join(folder, "kept"), "w") as f:
                        f.write("x")
                path = program(folder, "bench_" + name, body)
                code, lines = run([path])
                if fault is None:
                    self.assertEqual(code, 0, lines)
                    self.assertRegex(lines[0], r"^bench_lists: 2 names, \d+\.\d\d s$")
                else:
                    self.assertEqual(code, 1, lines)
                    self.assertIn(f"bench_{name}: {fault}", lines)
                self.assertEqual(lines[-1], f"1 programs, {0 if fault is None else 1} failed")

    def test_every_program_is_run_and_only_the_faulty_named(self):
        with tempfile.TemporaryDirectory() as folder:
            good = program(folder, "bench_good", "")
            os.makedirs(os.path.join(folder, "other"))
            bad = program(os.path.join(folder, "other"), "bench_bad", "open('f', 'w')")
            missing = os.path.join(folder, "bench_missing")
            code, lines = run([good, bad, missing])
        self.assertEqual(code, 1)
        self.assertTrue(lines[0].startswith("bench_good: 2 names"), lines)
        self.assertEqual(lines[1], "bench_bad: wrote in its working folder: f")
        self.assertEqual(lines[2], f"bench_missing: not built ({missing})")
        self.assertEqual(lines[-1], "3 programs, 2 failed")

    def test_a_hang_is_ended_and_named(self):
        with tempfile.TemporaryDirectory() as folder:
            path = program(folder, "bench_hangs", "import time; time.sleep(60)")
            code, lines = run(["--timeout", "1", path])
        self.assertEqual(code, 1)
        self.assertIn("bench_hangs: still running after 1 s", lines)


if __name__ == "__main__":
    unittest.main()
