"""The family column check over a tiny tree made for each test."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "familycolumns.py")
sys.path.insert(0, os.path.join(HERE, ".."))
import familycolumns  # noqa: E402

# Six programs' dictionaries: every program has IDG and DATUM; the cattle's
# calving columns are Krave's and Goveda's (Goveda takes one of Krave's tables
# by its layout), the flock's lambing columns Ovce's and Koze's (Koze takes
# one through an import); Svinje takes Krave's herd-book table, so its
# columns are nobody's own.
DICTIONARIES = {
    "common/dictionary/organisation.dict": [
        "table Paramet prefix PAR sql PARAMET connection VezaSQL",
        "  field IDG CSTRING(14)",
        "end",
    ],
    "common/dictionary/layouts/herdbook.dict": [
        "block HB_FIELDS",
        "  field HBBROJ LONG",
        "end",
        "table MATKNJ prefix MK sql MATKNJ connection VezaSQL",
        "  use HB_FIELDS",
        "  field DATUM LONG date",
        "end",
    ],
    "common/dictionary/layouts/reproduction.dict": [
        "table TELENJA prefix TEL sql TELENJA connection VezaSQL",
        "  field IDG CSTRING(14)     # the cow",
        "  field DATUMT LONG date",
        "  field OCENE SHORT dim 2",
        "  field OVL_LICE CSTRING(21) column \"OVLLICE\"",
        "end",
        "alias Telenja2 of TELENJA prefix TE2",
        "table OSEMENJ prefix OS sql OSEMENJ connection VezaSQL",
        "  field BIKOSEM CSTRING(14)",
        "end",
    ],
    "families/cattle/dictionary/versions.dict": [
        "table KVERZIJA prefix KV sql KVERZIJA connection VezaSQL",
        "  field IDG CSTRING(14)",
        "end",
    ],
    "goveda/dictionary/animals.dict": [
        "layout telenja2 from reproduction",
        "table GRLA prefix GRL sql GRLA connection VezaSQL",
        "  field IDG CSTRING(14)",
        "  field DATUM LONG",
        "end",
    ],
    "families/flock/dictionary/sheep.dict": [
        "table JAGNJENJA prefix JAG sql JAGNJENJA connection VezaSQL",
        "  field ACS CSTRING(14)",
        "  field DATUMJ LONG date",
        "  field DATUM LONG",
        "end",
    ],
    "koze/dictionary/goats.dict": [
        "import JAGNJENJA from sheep",
        "table KOZE prefix KOZ sql KOZE connection VezaSQL",
        "  field IDG CSTRING(14)",
        "end",
    ],
    "svinje/dictionary/pigs.dict": [
        "layout MATKNJ from herdbook",
        "table SVINJE prefix SV sql SVINJE connection VezaSQL",
        "  field IDG CSTRING(14)",
        "  field PRASENJE LONG   # DATUMT would be a cattle column",
        "end",
    ],
    "konji/dictionary/horses.dict": [
        "table KONJI prefix KN sql KONJI connection VezaSQL",
        "  field IDG CSTRING(14)",
        "end",
    ],
}


def write(root, rel, lines):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


class Tree(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        for rel, lines in DICTIONARIES.items():
            write(self.root, rel, lines)

    def tearDown(self):
        self.tmp.cleanup()

    def run_script(self, *args, check=True):
        done = subprocess.run([sys.executable, SCRIPT, "--root", self.root, *args],
                              capture_output=True, text=True)
        if check:
            self.assertEqual(done.returncode, 0, done.stderr)
        return done.returncode, done.stdout.splitlines()


class FamilyColumns(Tree):
    def test_a_column_is_a_familys_when_only_its_programs_have_it(self):
        families = familycolumns.family_columns(self.root)
        self.assertEqual(families["cattle"], {"DATUMT", "OCENE", "OCENE_1", "OCENE_2", "OVL_LICE", "OVLLICE",
                                              "BIKOSEM"})
        # ACS comes to Koze through its import, and stays the flock's
        self.assertEqual(families["flock"], {"ACS", "DATUMJ"})

    def test_a_column_another_program_takes_by_layout_is_nobodys(self):
        # Svinje takes the herd-book table, block and all: HBBROJ is everyone's
        families = familycolumns.family_columns(self.root)
        for family in families.values():
            self.assertNotIn("HBBROJ", family)
            self.assertNotIn("DATUM", family)
            self.assertNotIn("IDG", family)

    def test_columns_lists_each_familys_columns(self):
        _, lines = self.run_script("--columns")
        self.assertIn("cattle DATUMT", lines)
        self.assertIn("flock ACS", lines)
        self.assertNotIn("cattle IDG", lines)


class Hits(Tree):
    def scan(self, source, name="common/engine/engine.cpp"):
        write(self.root, name, source)
        return [(line, column) for _, line, column, _ in
                familycolumns.scan(self.root, familycolumns.family_columns(self.root))]

    def test_a_familys_column_in_sql_is_a_hit_and_elsewhere_is_not(self):
        cases = [
            ("a select", ['q.exec(QStringLiteral("SELECT IDG, DATUMT FROM TELENJA"));'], [(1, "DATUMT")]),
            ("a statement over lines", ['s.prepare(u"SELECT IDG FROM %1 "',
                                        '          " WHERE ACS = :id AND DATUMJ > 0"_s);'],
             [(2, "ACS"), (2, "DATUMJ")]),
            ("a raw string", ['auto sql = R"(UPDATE X', '  SET BIKOSEM = 1)";'], [(2, "BIKOSEM")]),
            ("a column alone: a role's default", ['Roles r{.calving = u"DATUMT"_s};'], [(1, "DATUMT")]),
            ("a list of columns", ['const char *c = "IDG, OCENE_1, OCENE_2";'],
             [(1, "OCENE_1"), (1, "OCENE_2")]),
            ("a column's other SQL name", ['q.exec("SELECT OVLLICE FROM X");'], [(1, "OVLLICE")]),
            ("a part of a longer name", ['q.exec("SELECT DATUMTX, XACS FROM X");'], []),
            ("in a comment", ['// SELECT DATUMT FROM TELENJA', '/* WHERE ACS = 1 */'], []),
            ("a label", ['label(QStringLiteral("Datum telenja DATUMT je obavezan"));'], []),
            ("a check box's or a column's label", ['checkBox(u"ACS"_s, f("DATUMT"));',
                                                   'd.column(QStringLiteral("DATUMJ"), f("DATUMJ"));'],
             [(1, "DATUMT"), (2, "DATUMJ")]),
            ("a print's text and its field", ['b.add(Item::text(5, 1, u"DATUMT"_s));',
                                               'b.add(Item::field(5, 1, u"DATUMT"_s, u"@d6"_s));'],
             [(2, "DATUMT")]),
            ("a list's column group and its field", ['d.column(u"Dan"_s, f(u"ACS"_s)).group = u"DATUMJ"_s;',
                                                     'd.column(u"Dan"_s, f(u"ACS"_s)).field = u"DATUMJ"_s;'],
             [(1, "ACS"), (2, "ACS"), (2, "DATUMJ")]),
            ("lower case", ['q.exec("select datumt from telenja");'], []),
            ("a table's alias", ['q.exec("SELECT ACS.IDG FROM X ACS");'], []),
            ("a name the source gives AS", ['q.exec("SELECT SUM(t.N) AS ACS FROM X t");',
                                             'q.exec("SELECT z.ACS FROM Y z");'], []),
            ("a quoted value", ["q.exec(\"SELECT IDG FROM X WHERE KOD = 'ACS'\");"], []),
            ("a code name", ['int DATUMT = 0;'], []),
            ("an include", ['#include "DATUMT.h"'], []),
            ("after a character literal", ["QChar c = u'%';", 'q.exec("SELECT ACS FROM X");'], [(2, "ACS")]),
            ("after a number's separator", ["int n = 1'000;", 'q.exec("SELECT ACS FROM X");'], [(2, "ACS")]),
        ]
        for name, source, want in cases:
            with self.subTest(name):
                self.assertEqual(self.scan(source), want)

    def test_a_familys_column_through_a_typed_field_is_a_hit(self):
        cases = [
            ("a field written and read", ['row.DATUMJ = owner.DATUMJ;', 'x = r.ACS;'], [(1, "DATUMJ"), (2, "ACS")]),
            ("through a pointer", ['if (r->ACS.isEmpty())'], [(1, "ACS")]),
            ("a pointer to a member", ['viewSwitch<Central, &Central::BIKOSEM>();'], [(1, "BIKOSEM")]),
            ("a field's index", ['this->entry(u"Datum"_s, F::DATUMJ, u"@d5"_s);'], [(1, "DATUMJ")]),
            ("a type named like a column", ['using ACS = typename T::ACS;', 'T::ACS::def();'], []),
            ("everybody's column", ['row.IDG = owner.IDG;'], []),
            ("in a comment", ['// row.DATUMJ = 0;', '/* r->ACS */'], []),
            ("in a literal", ['label(u"Polje r.ACS nije upisano"_s);'], []),
            ("after a literal on its line", ['f(u"x"_s, row.ACS);'], [(1, "ACS")]),
        ]
        for name, source, want in cases:
            with self.subTest(name):
                self.assertEqual(self.scan(source), want)

    def test_tests_and_the_small_herd_are_left_out(self):
        source = ['q.exec("SELECT ACS FROM X");']
        write(self.root, "common/engine/tests/engine_test.cpp", source)
        write(self.root, "common/smallherd/herd.h", source)
        write(self.root, "families/flock/x.cpp", source)
        _, lines = self.run_script()
        self.assertEqual(lines, [])

    def test_the_output_names_file_line_column_and_family(self):
        write(self.root, "common/engine/engine.h", ['', 'q.exec("SELECT DATUMJ FROM X");'])
        _, lines = self.run_script()
        self.assertEqual(lines, ["common/engine/engine.h:2: DATUMJ (flock)"])


class Pending(Tree):
    def setUp(self):
        super().setUp()
        write(self.root, "common/a/a.cpp", ['q.exec("SELECT ACS, DATUMT FROM X");'])
        write(self.root, "common/b/b.h", ['q.exec("SELECT DATUMJ FROM X");'])

    def test_the_listed_hits_pass(self):
        write(self.root, "pending.txt", [
            "# the hits still to move",
            "common/a/a.cpp ACS    the flock's lambs, to move",
            "common/a/a.cpp DATUMT the cattle's calving, to move",
            "common/b/b.h   DATUMJ the flock's lambing, to move",
        ])
        code, lines = self.run_script("--pending", os.path.join(self.root, "pending.txt"))
        self.assertEqual((code, lines), (0, []))

    def test_a_new_hit_and_a_listed_one_gone_both_fail(self):
        write(self.root, "pending.txt", [
            "common/a/a.cpp ACS    the flock's lambs, to move",
            "common/a/a.cpp DATUMT the cattle's calving, to move",
            "common/c/c.cpp BIKOSEM moved already",
        ])
        code, lines = self.run_script("--pending", os.path.join(self.root, "pending.txt"), check=False)
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["common/b/b.h:1: DATUMJ (flock)",
                                 "common/c/c.cpp: BIKOSEM: listed, no longer named"])

    def test_a_line_without_its_reason_is_refused(self):
        write(self.root, "pending.txt", ["common/a/a.cpp ACS"])
        code, _ = self.run_script("--pending", os.path.join(self.root, "pending.txt"), check=False)
        self.assertNotEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
