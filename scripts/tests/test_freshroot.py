"""The fresh-root check of .ci on machines that cannot make a root: each case
stands in for the machine's commands with small scripts first on the PATH, and
the check must say in one line that the set-up is not proved there and let the
build go on (exit 0), touching nothing outside its own folders."""

import os
import stat
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", ".ci", "freshroot.sh")

# A mirror nobody answers on; the cases that get as far as asking it are told
# no by `timeout`, so nothing waits for a network.
MIRROR = "http://127.0.0.1:9/debian"

# The machine's commands each case replaces: name -> shell body.
ROOT = {"id": 'echo 0'}
NAMESPACES = {"debootstrap": "exit 0", "unshare": "exit 0"}
CASES = {
    "not_root": ({"id": 'echo 1000'}, "making and entering a root folder needs root"),
    "no_namespace": ({**ROOT, **NAMESPACES, "unshare": "exit 1"}, "gives no mount namespace"),
    "mirror_unreachable": ({**ROOT, **NAMESPACES, "timeout": "exit 1", "sleep": "exit 0"},
                           "cannot be reached: a root for this package list is not kept yet. "
                           "This package list was never proved here"),
}


class FreshRootOnMachinesThatCannotTest(unittest.TestCase):
    def run_case(self, commands):
        with tempfile.TemporaryDirectory() as tmp:
            shims = os.path.join(tmp, "bin")
            os.mkdir(shims)
            for name, body in commands.items():
                path = os.path.join(shims, name)
                with open(path, "w") as f:
                    f.write("#!/bin/sh\n" + body + "\n")
                os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
            store = os.path.join(tmp, "store")
            env = dict(os.environ, PATH=shims + os.pathsep + os.environ.get("PATH", ""),
                       HERDBOOK_DEBIAN_MIRROR=MIRROR, HERDBOOK_FRESH_ROOT_DIR=store, TMPDIR=tmp)
            done = subprocess.run(["bash", SCRIPT], env=env, capture_output=True, text=True, timeout=120)
            left = sorted(os.listdir(store)) if os.path.isdir(store) else []
            return done, left

    def test_each_machine_is_told_in_one_line_and_the_build_goes_on(self):
        for case, (commands, said) in CASES.items():
            with self.subTest(case):
                done, left = self.run_case(commands)
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                lines = done.stdout.splitlines()
                self.assertEqual(len(lines), 1, done.stdout)
                self.assertTrue(lines[0].startswith("== fresh root: "), lines[0])
                self.assertIn(said, lines[0])
                self.assertIn("NOT proved", lines[0])
                self.assertNotIn("proved", left)   # nothing recorded as proved


if __name__ == "__main__":
    unittest.main()
