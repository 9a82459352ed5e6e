"""Sources of a unity batch compiled alone, over a tiny build folder with a stand-in compiler."""

import io
import json
import os
import stat
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import compilealone  # noqa: E402

# Stands in for the compiler: refuses to write an object (the check must ask
# for -fsyntax-only), and fails on a source that needs what its batch brought
# (a line "needs: <text>" that the source itself does not hold) or that is
# not given its folder's test data (a line "data: <definition>").
COMPILER = """#!/bin/sh
case " $* " in *" -fsyntax-only "*) ;; *) echo "wrote an object" >&2; exit 3 ;; esac
case " $* " in *" -MF "*|*" -MD "*) echo "wrote dependencies" >&2; exit 3 ;; esac
data=none
while [ $# -gt 0 ]; do
    case "$1" in -DHERDBOOK_TEST_DATA=*) data=${1#-DHERDBOOK_TEST_DATA=} ;; esac
    [ "$1" = -c ] && src=$2
    shift
done
want=$(sed -n 's/^data: //p' "$src")
if [ -n "$want" ] && [ "$want" != "$data" ]; then
    echo "$src:1:1: error: test data $data" >&2
    exit 1
fi
need=$(sed -n 's/^needs: //p' "$src")
if [ -n "$need" ] && ! grep -q "^has: $need" "$src"; then
    echo "$src:1:1: error: unknown name '$need'" >&2
    exit 1
fi
"""


class CompileAloneTest(unittest.TestCase):
    def run_on(self, sources, *args, merged=None):
        """`merged`: a merged test program's batch, its folders' test data each with its sources."""
        with tempfile.TemporaryDirectory() as build:
            compiler = os.path.join(build, "cc")
            with open(compiler, "w") as f:
                f.write(COMPILER)
            os.chmod(compiler, os.stat(compiler).st_mode | stat.S_IEXEC)
            entries, includes = [], []
            if merged:
                batch = os.path.join(build, "p", "p_tests_batches", "batch_0.cpp")
                os.makedirs(os.path.dirname(batch))
                lines = ["// Batch 0 of the merged test program p_tests.\n"]
                for data, folder in merged:
                    lines += ["#undef HERDBOOK_TEST_DATA\n", f'#define HERDBOOK_TEST_DATA "{data}"\n']
                    for name, text in folder.items():
                        with open(os.path.join(build, name), "w") as f:
                            f.write(text)
                        lines.append(f'#include "{build}/{name}"\n')
                lines.append(f'#include "{build}/p/p_tests_autogen/mocs_compilation.cpp"\n')
                with open(batch, "w") as f:
                    f.write("".join(lines))
                entries.append({"directory": build, "file": batch,
                                "command": f"/usr/bin/ccache {compiler} -DQT_TESTLIB_LIB -MD -MT b.o -MF b.o.d"
                                           f" -o p/b.o -c {batch}"})
            for name, text in sources.items():
                path = os.path.join(build, name)
                with open(path, "w") as f:
                    f.write(text)
                includes.append(f'#include "{path}"\n')
            unity = os.path.join(build, "t.dir", "Unity", "unity_0_cxx.cxx")
            os.makedirs(os.path.dirname(unity))
            with open(unity, "w") as f:
                f.write("/* generated */\n" + "".join(includes)
                        + f'#include "{build}/t_autogen/mocs_compilation.cpp"\n')
            # As CMake writes it with the compiler cache in front.
            command = (f"/usr/bin/cmake -E env CCACHE_BASEDIR=/x CCACHE_NOHASHDIR=1 /usr/bin/ccache {compiler} -DX=1"
                       f" -MD -MT t.o -MF t.o.d -o t.dir/Unity/unity_0_cxx.cxx.o -c {unity}")
            entries.append({"directory": build, "command": command, "file": unity})
            entries.append({"directory": build, "command": f"{compiler} -o a.o -c {build}/plain.cpp",
                            "file": f"{build}/plain.cpp"})
            with open(os.path.join(build, "compile_commands.json"), "w") as f:
                json.dump(entries, f)
            printed = io.StringIO()
            with redirect_stdout(printed):
                status = compilealone.main(["--build", build, "--jobs", "2", *args])
            return status, [line.replace(build + "/", "") for line in printed.getvalue().splitlines()]

    def test_a_source_that_needs_what_its_batch_brought_is_named_with_its_error(self):
        status, lines = self.run_on({
            "brings.cpp": "has: helper\n",
            "leans.cpp": "needs: helper\n",
            "whole.cpp": "needs: own\nhas: own\n",
        })
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            "leans.cpp: does not compile alone",
            "    leans.cpp:1:1: error: unknown name 'helper'",
            "3 sources, 1 do not compile alone",
        ])

    def test_sources_whole_on_their_own_pass_and_a_filter_picks_sources(self):
        sources = {"a.cpp": "has: x\n", "b.cpp": "needs: y\n"}
        self.assertEqual(self.run_on({"a.cpp": "has: x\n"}), (0, ["1 sources, 0 do not compile alone"]))
        self.assertEqual(self.run_on(sources, "a.cpp"), (0, ["1 sources, 0 do not compile alone"]))

    def test_a_merged_test_programs_sources_are_compiled_alone_each_with_its_folders_test_data(self):
        status, lines = self.run_on({"lib.cpp": "has: x\n"}, merged=[
            ("/src/a/tests/data", {"a_test.cpp": 'data: "/src/a/tests/data"\nhas: fixture\n'}),
            ("/src/b/tests/data", {"b_test.cpp": 'data: "/src/b/tests/data"\n',
                                   "leans_test.cpp": 'data: "/src/b/tests/data"\nneeds: fixture\n'}),
        ])
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            "leans_test.cpp: does not compile alone",
            "    leans_test.cpp:1:1: error: unknown name 'fixture'",
            "4 sources, 1 do not compile alone",
        ])
        # A source of a folder whose data the batch defines with a quote and a space in it.
        self.assertEqual(self.run_on({}, merged=[("/src/it's a/data", {"q_test.cpp": "data: \"/src/it's a/data\"\n"})]),
                         (0, ["1 sources, 0 do not compile alone"]))

    def test_a_folder_without_a_compile_database_is_refused(self):
        with tempfile.TemporaryDirectory() as build:
            printed = io.StringIO()
            with redirect_stdout(printed), redirect_stderr(io.StringIO()):
                status = compilealone.main(["--build", build])
        self.assertEqual(status, 2)


if __name__ == "__main__":
    unittest.main()
