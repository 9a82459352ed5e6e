"""herdbook_build of scripts/setup.sh: when it configures a build tree."""

import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SETUP = os.path.join(HERE, "..", "setup.sh")

# A stand-in for cmake: it notes each call, and a configure writes the build file.
FAKE_CMAKE = """#!/bin/sh
echo "$*" >> "$CALLS"
if [ "$1" = "-S" ]; then mkdir -p "$4" && touch "$4/build.ninja"; fi
exit 0
"""


class HerdbookBuildTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        bin_dir = os.path.join(self.tmp.name, "bin")
        os.mkdir(bin_dir)
        cmake = os.path.join(bin_dir, "cmake")
        with open(cmake, "w") as f:
            f.write(FAKE_CMAKE)
        os.chmod(cmake, 0o755)
        self.calls = os.path.join(self.tmp.name, "calls")
        self.build = os.path.join(self.tmp.name, "build")
        self.env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], CALLS=self.calls,
                        CCACHE_DIR=os.path.join(self.tmp.name, "ccache"))

    def tearDown(self):
        self.tmp.cleanup()

    def build_with(self, *args):
        quoted = " ".join("'%s'" % a for a in args)
        subprocess.run(["bash", "-c", "source '%s' && herdbook_build '%s' Debug %s" % (SETUP, self.build, quoted)],
                       env=self.env, check=True, stdout=subprocess.DEVNULL)

    def configures(self):
        with open(self.calls) as f:
            return [line.split() for line in f if line.startswith("-S ")]

    def test_configures_a_new_tree_and_again_only_when_the_arguments_change(self):
        cases = [
            (("-DHERDBOOK_TESTS=ON",), 1),                            # a new tree
            (("-DHERDBOOK_TESTS=ON",), 1),                            # the same arguments: built only
            (("-DHERDBOOK_TESTS=ON", "-DHERDBOOK_TEST_DEBUG=-g1"), 2),  # an option added later takes effect
            (("-DHERDBOOK_TESTS=ON", "-DHERDBOOK_TEST_DEBUG=-g1"), 2),
            (("-DHERDBOOK_TESTS=ON",), 3),                            # and one taken away
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.build_with(*args)
                configures = self.configures()
                self.assertEqual(len(configures), expected)
                self.assertEqual(configures[-1][-len(args):], list(args))
        with open(self.calls) as f:
            self.assertEqual(sum(1 for line in f if line.startswith("--build ")), len(cases))


if __name__ == "__main__":
    unittest.main()
