"""The layer check on what a build read and linked: tiny projects laid out as
ours, configured with cmake/Layers.cmake and built with ninja, and a
dependency listing written by hand."""

import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
import layersasbuilt  # noqa: E402

HEADER = "krave/registry/cow.h"


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run_check(argv):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = layersasbuilt.main(argv)
    return code, out.getvalue()


# One engine target of common/ per way of reaching Krave's registry, each a
# folder: (its source, its CMake lines after add_library).
ENGINE_USES = {
    "angle": ("#include <%s>\n" % HEADER, ""),
    "up": ('#include "../../%s"\n' % HEADER, ""),
    "hereup": ('#include "./../../%s"\n' % HEADER, ""),
    "genex": ("", "target_link_libraries(common_genex PRIVATE $<$<BOOL:1>:krave_registry>)\n"),
    "targetname": ("", "target_link_libraries(common_targetname PRIVATE $<TARGET_NAME:krave_registry>)\n"),
    # What the configuration's check cannot see: a spelling only the include
    # folders resolve, a header of the engine not among its target's sources,
    # a link through an alias written inside an expression.
    "folder": ("#include <registry/cow.h>\n", "target_include_directories(common_folder PRIVATE ${CMAKE_SOURCE_DIR}/krave)\n"),
    "through": ('#include "common/through/engine.h"\n', ""),
    "alias": ("", "target_link_libraries(common_alias PRIVATE $<$<CONFIG:Debug>:krave::registry>)\n"),
}


def project(engines, extra=None):
    """The files of a project with Krave's registry, the flock's shows and the given engines of common/."""
    files = {
        HEADER: "#pragma once\ninline int cow() { return 1; }\n",
        "krave/registry/cow.cpp": '#include "%s"\nint registry() { return cow(); }\n' % HEADER,
        "krave/registry/CMakeLists.txt": "add_library(krave_registry STATIC cow.cpp)\n"
                                         "add_library(krave::registry ALIAS krave_registry)\n",
        "families/flock/shows/summary.h": '#pragma once\n#include "common/base/base.h"\n',
        "families/flock/shows/summary.cpp": '#include "families/flock/shows/summary.h"\nint summary() { return 0; }\n',
        "families/flock/shows/CMakeLists.txt": "add_library(flock_shows STATIC summary.cpp)\n",
        "common/base/base.h": "#pragma once\n",
        "common/through/engine.h": '#pragma once\n#include "%s"\n' % HEADER,
    }
    folders = ["krave/registry", "families/flock/shows"]
    for name, (source, cmake) in engines.items():
        folder = "common/" + name
        files[folder + "/engine.cpp"] = source + "int engine_%s() { return 0; }\n" % name
        files[folder + "/CMakeLists.txt"] = "add_library(common_%s STATIC engine.cpp)\n%s" % (name, cmake)
        folders.append(folder)
    for path, text in (extra or {}).items():
        files[path] = text
        if path.endswith("/CMakeLists.txt"):
            folders.append(os.path.dirname(path))
    files["CMakeLists.txt"] = (
        "cmake_minimum_required(VERSION 3.20)\nproject(sample CXX)\n"
        "include(%s/cmake/Layers.cmake)\ninclude_directories(${CMAKE_SOURCE_DIR})\n" % ROOT
        + "".join("add_subdirectory(%s)\n" % f for f in folders)
        + "herdbook_layers_as_built()\n")
    return files


@unittest.skipUnless(shutil.which("cmake") and shutil.which("ninja"), "needs cmake and ninja")
class BuiltProject(unittest.TestCase):
    def build(self, files):
        """Configures and builds the project; the check's exit code and output."""
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        source = os.path.join(scratch.name, "tree")
        build = os.path.join(source, "build")
        write(source, files)
        for command in (["cmake", "-G", "Ninja", "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Debug"],
                        ["ninja", "-C", build]):
            done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  universal_newlines=True)
            self.assertEqual(done.returncode, 0, done.stdout)
        return run_check(["--root", source, "--build", build])

    def test_each_way_an_engine_reaches_a_program_is_named(self):
        code, out = self.build(project(ENGINE_USES))
        self.assertEqual(code, 1, out)
        expected = {
            "angle": "reads %s (program:krave), included by common/angle/engine.cpp, in "
                     "common/angle/CMakeFiles/common_angle.dir/engine.cpp.o" % HEADER,
            "up": "reads %s (program:krave), included by common/up/engine.cpp" % HEADER,
            "hereup": "reads %s (program:krave), included by common/hereup/engine.cpp" % HEADER,
            "genex": "links krave_registry (program:krave)",
            "targetname": "links krave_registry (program:krave)",
            "folder": "reads %s (program:krave), included by common/folder/engine.cpp" % HEADER,
            "through": "reads %s (program:krave), included by common/through/engine.h" % HEADER,
            "alias": "links krave_registry (program:krave)",
        }
        for name, what in expected.items():
            with self.subTest(name=name):
                self.assertIn("  common_%s (common) %s" % (name, what), out)
        self.assertEqual(len(out.strip().splitlines()), 1 + len(expected), out)

    def test_a_program_using_its_family_and_a_declared_use_pass(self):
        koze = {
            "koze/shows/show.cpp": '#include "../../families/flock/shows/summary.h"\n'
                                   "#include <families/flock/shows/summary.h>\nint show() { return 0; }\n",
            "koze/shows/CMakeLists.txt": "add_library(koze_shows STATIC show.cpp)\n"
                                         "target_link_libraries(koze_shows PRIVATE $<BUILD_INTERFACE:flock_shows>)\n",
            "common/reports/tests/report_test.cpp": '#include "%s"\nint report_test() { return cow(); }\n' % HEADER,
            "common/reports/tests/CMakeLists.txt":
                "add_library(common_reports_tests STATIC report_test.cpp)\n"
                "target_link_libraries(common_reports_tests PRIVATE krave::registry)\n"
                'herdbook_declare_use(common_reports_tests program:krave "a report over the cows")\n',
        }
        code, out = self.build(project({}, koze))
        self.assertEqual((code, out), (0, ""))


LAYERS = """# written by hand
folder\tplatform\tplatform
folder\tcommon\tcommon
folder\tfamilies/cattle\tfamily:cattle
folder\tfamilies/flock\tfamily:flock
folder\tkrave\tprogram:krave
folder\tsvinje\tprogram:svinje
generated\tkrave_dict\tprogram:krave
generated\tshared_dict\tcommon
""" + "".join("allows\t%s\t%s\n" % pair for pair in [
    ("common", "platform"), ("common", "common"),
    ("family:cattle", "common"), ("family:cattle", "family:cattle"), ("family:cattle", "platform"),
    ("program:krave", "family:cattle"), ("program:krave", "common"), ("program:krave", "program:krave"),
    ("program:svinje", "common"), ("program:svinje", "program:svinje")]) + """target\tsvinje_dictionary_tests\tprogram:svinje
target\tsvinje_dictionary\tprogram:svinje
target\tcommon_shows\tcommon
target\tside_by_side\t
target\tcommon_reports_tests\tcommon
declared\tsvinje_dictionary_tests\tfamily:cattle
declared\tcommon_reports_tests\tprogram:krave
"""


class Listing(unittest.TestCase):
    """A saved listing: what a declared use lets through, and where a generated header lies."""

    def check(self, listing):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        root = scratch.name
        build = os.path.join(root, "build")
        write(root, {"build/layers_as_built-Debug.txt": LAYERS, "build/deps.txt": listing})
        return run_check(["--root", root, "--build", build, "--deps", os.path.join(build, "deps.txt")])

    def test_reads_by_layer(self):
        cases = [
            # (target, file read, refused)
            ("svinje_dictionary_tests", "families/cattle/dictionary/cows.h", False),   # declared
            ("common_reports_tests", "krave/registry/cow.h", False),                   # declared
            ("common_reports_tests", "families/cattle/registry/cows.h", False),        # what Krave's headers use
            ("common_reports_tests", "families/flock/registry/sheep.h", True),
            ("svinje_dictionary_tests", "krave/registry/cow.h", True),                 # not declared
            ("svinje_dictionary", "families/cattle/dictionary/cows.h", True),          # not its declared use
            ("common_shows", "build/generated/shared_dict/tables/T.h", False),
            ("common_shows", "build/generated/krave_dict/tables/KRAVE.h", True),
            ("common_shows", "build/krave/registry/krave_autogen/include/moc_cow.cpp", True),
            ("common_shows", "/usr/include/stdio.h", False),                          # outside the tree
            ("side_by_side", "krave/registry/cow.h", False),                          # a folder left alone
        ]
        for target, path, refused in cases:
            with self.subTest(target=target, path=path):
                listing = "dir/CMakeFiles/%s.dir/x.cpp.o: #deps 1, deps mtime 1 (VALID)\n    %s\n\n" % (
                    target, path if path.startswith("/") else "../" + path)
                code, out = self.check(listing)
                self.assertEqual(code, 1 if refused else 0, out)
                if refused:
                    self.assertRegex(out, r"\n  %s \([^)]+\) reads %s \([^)]+\), in dir/CMakeFiles/" % (
                        target, path.replace(".", r"\.")))

    def test_an_empty_listing_is_no_pass(self):
        code, out = self.check("")
        self.assertEqual(code, 2)
        self.assertIn("build the tree first", out)


if __name__ == "__main__":
    unittest.main()
