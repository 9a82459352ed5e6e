// Goveda's dictionary: what it declares (a table of facts), every table created
// in a fresh database on each engine and opened again unchanged, the owners' and
// animals' relation rules, and the charging runs' numbers from two sessions.

#include "govedaenginetest.h"

#include "goveda_dict/animals.h"
#include "goveda_dict/breeding.h"
#include "goveda_dict/events.h"
#include "goveda_dict/finance.h"
#include "goveda_dict/herdbook.h"
#include "goveda_dict/owners.h"

#include "krave_dict/dictionary.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <QtCore/QSet>

using data::Result;

namespace {

// Fetches a definition from Goveda's dictionary by its label, the short name the tests use, which
// can differ from the SQL name: "Promene" is TOV_PROMENE. The reference points into the dictionary
// and nothing is copied.
const data::TableDef &table(const char *label)
{
    return datatest::tableOf(goveda::dictionary(), label);
}

// The SQL name, connection and field count of each table below (a
// count of 0: not checked).
using datatest::TableFact;

// Holds no state and opens no database, so these facts are checked once, not once per engine. Each
// TableFact below becomes a test of its own.
class GovedaTableFact : public testing::TestWithParam<TableFact> {};

// The label finds the definition and the rest of the same fact is what it must match, so a wrong
// row fails alone under its own table's name.
TEST_P(GovedaTableFact, IsDeclaredWithItsNameAndFields)
{
    const TableFact &fact = GetParam();
    datatest::expectDeclared(table(fact.label), fact);
}

// A row pins the label, SQL name, connection and field count, so adding a field to a listed table
// means changing its count here. Several labels may share a SQL name: GRLA, Majke and Ocevi are
// all TOV_GRLA with 123 fields, and their counts must move together. Four rows give nullptr
// instead of a SQL name.
INSTANTIATE_TEST_SUITE_P(Tables, GovedaTableFact, testing::Values(
    TableFact{"GRLA", "TOV_GRLA", "VezaSQL", 123},
    TableFact{"Promene", "TOV_PROMENE", "VezaSQL", 71},
    TableFact{"BIKOVI", "TOV_BIKOVI", "VezaSQL", 65},
    TableFact{"MAJPOR", "TOV_MAJPOR", "VezaSQL", 37},
    TableFact{"PRIPUST", "TOV_PRIPUST", "VezaSQL", 11},
    TableFact{"Asist", "TOV_ASISIT", "VezaSQL", 5},
    TableFact{"VLASNICI", "TOV_VLASNICI", "VezaSQL", 50},
    TableFact{"Majke", "TOV_GRLA", "VezaSQL", 123},
    TableFact{"Ocevi", "TOV_GRLA", "VezaSQL", 123},
    TableFact{"Paramet", "PARAMET", "VezaSQL", 3},
    TableFact{"PISMA", "PISMA", "VezaSQL", 0},
    TableFact{"Ugovori", "UGOVORI", "VezaSQL", 0},
    TableFact{"FMLEKO", "FMLEKO", "VezaSQL", 0},
    TableFact{"AAA", "AAA", "VezaSQL", 1},
    TableFact{"DANI", "DANI", "VezaSQL", 1},
    TableFact{"GBIKOVI_Copy", "BIKOVI_GOOC", "VezaSQL", 28},
    TableFact{"GBIKOVI", "BIKOVI_GOO", "VezaCentralna", 28},
    TableFact{"BIKOOO", "BIKOOO", "VezaCentralna", 6},
    TableFact{"EIPRIPUST", "TOV_EIPRIPUST", "VezaCentralna", 32},
    TableFact{"YYGRLA", "TOV_YYGRLA", "VezaCentralna", 124},
    TableFact{"HBBROJ", "TOV_HBBROJ", "VezaCentralna", 39},
    TableFact{"HBSTAT", "TOV_HBSTAT", "VezaCentralna", 5},
    TableFact{"KRAVE_HBBROJ", "TOV_KRAVE_HBBROJ", "VezaCentralna", 6},
    TableFact{"OOOSIFRE", "OOOSIFRE", "VezaCentralna", 38},
    TableFact{"LVER", "LVER", "VezaVerzije", 4},
    TableFact{"MATLIST", nullptr, "VezaSQL", 353},
    TableFact{"SMOTRAZB", nullptr, "VezaSQL", 4},
    TableFact{"EIPRIPUST_L", nullptr, "VezaSQL", 32},
    TableFact{"GODOBRG", nullptr, "VezaSQL", 49},
    TableFact{"REGFARM", "regfarmG", "", 4}),
    datatest::factName);

TEST(GovedaDictionary, HoldsEveryTableOnce)
{
    const data::Dictionary &d = goveda::dictionary();
    // The 121 definitions include the aliases counted below, so a new alias raises both numbers
    // and a new table of its own only this one. The schema test's 120 moves along with it for SQL
    // and local tables.
    EXPECT_EQ(d.tableCount, 121);
    int aliases = 0;
    // aliasOf is negative for a table in its own right. The comparison is made before the
    // addition, so each definition adds 1 or 0.
    for (int i = 0; i < d.tableCount; ++i)
        aliases += d.tables[i]->aliasOf >= 0;
    EXPECT_EQ(aliases, 8);

}

// An animal's identifier holds 14 characters and the breed is its name.
TEST(GovedaDictionary, IdentifiersAndBreedsAreWide)
{
    // These tables name the same animal, so the width has to agree among them: an identifier of 14
    // characters must fit in every one.
    for (const char *label : {"GRLA", "Promene", "Podmlad", "LECENJE", "Osemen", "SMOTRAS", "MAJPOR", "RNAP"}) {
        const data::TableDef &t = table(label);
        const int f = t.fieldIndex("IDG");
        // A label without IDG gives a negative index. The assertion stops the test before that
        // index reaches the fields array.
        ASSERT_GE(f, 0) << label;
        EXPECT_EQ(t.fields[f].maxChars, 14) << label;
    }
    const data::TableDef &breeds = table("Rase");
    EXPECT_EQ(breeds.fields[breeds.fieldIndex("RASA")].maxChars, 19);
}

// The inspection lines' two print orders have names of their own.
TEST(GovedaDictionary, InspectionPrintOrdersAreNamedApart)
{
    const data::TableDef &t = table("SMOTRAS");
    // Both labels must be found before they are compared. Inequality alone would also pass with
    // one key present and the other missing.
    EXPECT_GE(t.keyIndex("SS:PO_REDBR"), 0);
    EXPECT_GE(t.keyIndex("SS:PO_REDBRV"), 0);
    EXPECT_NE(t.keyIndex("SS:PO_REDBR"), t.keyIndex("SS:PO_REDBRV"));
}

// The finance tables are Krave's layouts under the table prefix: the same
// columns, types and widths, and the same keys.
TEST(GovedaDictionary, FinanceLayoutsAreKraves)
{
    for (const char *label : {"Fakture", "StavkeF", "Usluge", "NUPLAT", "STUPLAT", "FPromene", "FNalog", "VLASNICI", "PEDN"}) {
        SCOPED_TRACE(label);
        const data::TableDef &g = table(label);
        // Krave's lookup hands back a pointer, so a label Krave lacks stops the test here instead
        // of being dereferenced in the lines below.
        const data::TableDef *k = krave::dictionary().table(label);
        ASSERT_TRUE(k);
        // For VLASNICI, declared here as TOV_VLASNICI, Krave's own name must therefore be
        // VLASNICI.
        EXPECT_EQ(QString::fromLatin1(g.sqlName), QStringLiteral("TOV_") + QString::fromLatin1(k->sqlName));
        // An assertion, not an expectation: the loop indexes both field arrays up to Goveda's
        // count and would run past Krave's if that were shorter.
        ASSERT_EQ(g.fieldCount, k->fieldCount);
        // Fields are compared by position, so the same columns in another order fail too. A change
        // to one dictionary's finance layout has to be made in the other at the same place.
        for (int f = 0; f < g.fieldCount; ++f) {
            EXPECT_STREQ(g.fields[f].column, k->fields[f].column);
            EXPECT_EQ(g.fields[f].type, k->fields[f].type) << g.fields[f].name;
            EXPECT_EQ(g.fields[f].size, k->fields[f].size) << g.fields[f].name;
        }
        // The same guard for the key arrays. Keys are matched by position and label.
        ASSERT_EQ(g.keyCount, k->keyCount);
        for (int i = 0; i < g.keyCount; ++i)
            EXPECT_STREQ(g.keys[i].label, k->keys[i].label);
    }
}

// --- on each engine ---

class GovedaSchema : public govedatest::EngineTest
{
};

// Runs once per engine. The tables are picked by kind and not by a list, so a newly declared SQL
// or local table is covered without a change here except to the count.
TEST_P(GovedaSchema, CreatesEveryTableAndReopensItUnchanged)
{
    // All but the text file, each named just before it opens (GODOBR and
    // GODOBRG share a variable).
    const QList<const data::TableDef *> tables =
        datatest::tablesWhere(goveda::dictionary(), [](const data::TableDef &t) {
            // Aliases pass this filter as well, since it looks at the kind alone.
            return t.kind == data::TableKind::Sql || t.kind == data::TableKind::LocalFile;
        });
    // 121 definitions less the text file. The count keeps a table whose kind was changed by
    // mistake from dropping out of the test unnoticed.
    EXPECT_EQ(tables.size(), 120);
    expectCreatedAndReopened(tables);
}

// Without this the parameterised tests above would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaSchema, HB_ENGINES);

// The relation rules are tested through one session per test. The helpers write rows and read them
// into that session's record, which relations<>() then deletes or updates.
class GovedaRelations : public govedatest::EngineTest
{
public:
    // Public because the child lambdas call it through a plain GovedaRelations reference, which
    // protected access would not allow. The value is given as text even for numeric fields, as
    // with "80007" for a date further down.
    template<class Record>
    qint64 rows(int field, const QString &value)
    {
        return datatest::countRows<Record>(*session, {field}, {value});
    }

protected:
    void addOwner(const QString &code) { datatest::addOwner<goveda::VLASNICI>(*session, code); }

    // Without an owner SH_VLASNIKA stays blank, which lets a test about the animal alone do
    // without a VLASNICI row.
    void addAnimal(const QString &idg, const QString &owner = QString())
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = idg;
            g.SH_VLASNIKA = owner;
        });
    }

    // Reads the owner into the session's record. It comes before each remove() and update() on
    // owners, as those act on the record that was read. False means no such owner was fetched.
    bool readOwner(const QString &code)
    {
        return datatest::fetchRow<goveda::VLASNICI>(*session, goveda::VLASNICI::Key::Po_ShVlasnika,
                                                   [&](auto &v) { v.SH_VLASNIKA = code; });
    }

    // The same for an animal, by its identifier: the row read here is the one the next remove() or
    // update() on GRLA works on.
    bool readAnimal(const QString &idg)
    {
        return datatest::fetchRow<goveda::GRLA>(*session, goveda::GRLA::Key::Po_IDG, [&](auto &g) { g.IDG = idg; });
    }
};

// What an owner has on record, written for owner `code`.
struct OwnerChild
{
    // Shown by SCOPED_TRACE, so a failure inside the loop tells which kind of child it belongs to.
    const char *what;
    bool followsCode;        // a new code is carried into it (else the change is refused)
    // Writes one row naming the owner. Where the row needs a number or identifier of its own, it
    // is derived from the code, so one code is enough to call it.
    std::function<void(data::Session &, const QString &code)> add;
    // Counts that kind's rows under a given owner code. It is asked for both the old and the new
    // code to see whether the row moved.
    std::function<qint64(GovedaRelations &, const QString &code)> count;
};

// Each kind of child gets an owner of its own, so a refusal can only come from that one child.
// Deleting is refused for all six kinds; a new code is carried along for the first four and
// refused for the last two.
TEST_P(GovedaRelations, OwnerWithAnythingOnRecordIsKeptAndItsCodeFollowsOrIsRefused)
{
    // Opened once before the loop; every remove() and update() on owners below relies on it.
    ASSERT_TRUE(session->relations<goveda::VLASNICI>().open());
    const QList<OwnerChild> children{
        {"animal", true,
         [](data::Session &s, const QString &c) {
             // Owner V010 gets the animal V010-1.
             datatest::insertRow<goveda::GRLA>(s, [&](goveda::GRLA &g) { g.IDG = c + QLatin1String("-1"); g.SH_VLASNIKA = c; });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::GRLA>(goveda::GRLA::Field::SH_VLASNIKA, c); }},
        {"posting", true,
         [](data::Session &s, const QString &c) {
             // RECNO takes the owner's code, which no other posting in this test has.
             datatest::insertRow<goveda::FPromene>(s, [&](goveda::FPromene &f) { f.SH_VLASNIKA = c; f.NALOG = QStringLiteral("N1"); f.RECNO = c; });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::FPromene>(goveda::FPromene::Field::SH_VLASNIKA, c); }},
        {"invoice", true,
         [](data::Session &s, const QString &c) {
             // The invoice number is the code's last two digits: owner V012 gets invoice 12.
             datatest::insertRow<goveda::Fakture>(s, [&](goveda::Fakture &f) { f.SH_VLASNIKA = c; f.BROJ = c.right(2).toInt(); });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::Fakture>(goveda::Fakture::Field::SH_VLASNIKA, c); }},
        {"young stock", true,
         [](data::Session &s, const QString &c) {
             datatest::insertRow<goveda::Podmlad>(s, [&](goveda::Podmlad &p) { p.IDG = c + QLatin1String("-t"); p.SH_VLASNIKA = c; });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::Podmlad>(goveda::Podmlad::Field::SH_VLASNIKA, c); }},
        {"inspection", false,
         [](data::Session &s, const QString &c) {
             datatest::insertRow<goveda::SMOTRAN>(s, [&](goveda::SMOTRAN &n) { n.GODINA = 2026; n.OZNAKA = 1; n.SH_VLASNIKA = c; });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::SMOTRAN>(goveda::SMOTRAN::Field::SH_VLASNIKA, c); }},
        {"note", false,
         [](data::Session &s, const QString &c) {
             datatest::insertRow<goveda::VLANAPOM>(s, [&](goveda::VLANAPOM &n) { n.SH_VLASNIKA = c; n.DATUM = 80000; });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::VLANAPOM>(goveda::VLANAPOM::Field::SH_VLASNIKA, c); }},
    };
    // Starting at 10 keeps the number at two digits, as the invoice's right(2) expects.
    int n = 10;
    for (const OwnerChild &child : children) {
        SCOPED_TRACE(child.what);
        const QString code = QStringLiteral("V0") + QString::number(n);
        // Old and new code share the number, V010 becoming W010, so n may only be raised here,
        // after both are built.
        const QString moved = QStringLiteral("W0") + QString::number(n++);
        addOwner(code);
        child.add(*session, code);

        ASSERT_TRUE(readOwner(code));
        // The refusal is the same whether or not the child would follow a new code: followsCode
        // governs updates only.
        EXPECT_EQ(session->relations<goveda::VLASNICI>().remove().code(), data::RelationDeleteRefused);
        EXPECT_EQ(rows<goveda::VLASNICI>(goveda::VLASNICI::Field::SH_VLASNIKA, code), 1);

        // Read again so that the update starts from the stored row and not from what the refused
        // delete left in the record.
        ASSERT_TRUE(readOwner(code));
        // Only the record changes here. The stored row and its children are touched by update(),
        // which needs the old code to find them.
        session->record<goveda::VLASNICI>().SH_VLASNIKA = moved;
        const Result changed = session->relations<goveda::VLASNICI>().update();
        if (child.followsCode) {
            EXPECT_TRUE(changed) << changed.text().toStdString();
            // One row under the new code and none under the old shows that the child was moved,
            // neither copied nor left behind.
            EXPECT_EQ(child.count(*this, moved), 1);
            EXPECT_EQ(child.count(*this, code), 0);
        } else {
            // A refused change must leave both sides alone: the owner still has its old code and
            // so does the child.
            EXPECT_EQ(changed.code(), data::RelationUpdateRefused);
            EXPECT_EQ(rows<goveda::VLASNICI>(goveda::VLASNICI::Field::SH_VLASNIKA, code), 1);
            EXPECT_EQ(child.count(*this, code), 1);
        }
    }
    // An owner with nothing on record goes.
    addOwner(QStringLiteral("V099"));
    // V099 lies outside the loop's V010 to V015, so no child names it. This shows that the
    // refusals above come from the children and not from deleting as such.
    ASSERT_TRUE(readOwner(QStringLiteral("V099")));
    EXPECT_TRUE(session->relations<goveda::VLASNICI>().remove());
}

// The same pattern as for owners, with the identifier as the value that children name. Only events
// follow a new identifier; the other three kinds block it.
TEST_P(GovedaRelations, AnimalWithEventsTreatmentsInseminationsOrMatingsIsKept)
{
    ASSERT_TRUE(session->relations<goveda::GRLA>().open());
    // Needs no count function as OwnerChild does: events are the only kind that moves, and they
    // are counted directly below.
    struct Child
    {
        const char *what;
        bool followsIdentifier;
        std::function<void(data::Session &, const QString &idg)> add;
    };
    const QList<Child> children{
        {"event", true, [](data::Session &s, const QString &idg) {
             datatest::insertRow<goveda::Promene>(s, [&](goveda::Promene &p) { p.IDG = idg; p.RECID = idg; });
         }},
        {"treatment", false, [](data::Session &s, const QString &idg) {
             datatest::insertRow<goveda::LECENJE>(s, [&](goveda::LECENJE &l) { l.IDG = idg; l.RB = 1; });
         }},
        {"insemination", false, [](data::Session &s, const QString &idg) {
             datatest::insertRow<goveda::Osemen>(s, [&](goveda::Osemen &o) { o.IDG = idg; o.DATUM_O = 80000; });
         }},
        {"mating as the bull", false, [](data::Session &s, const QString &idg) {
             // The animal under test stands in IDG, the bull's side. RS-COW is never added as an
             // animal, so the refusal can only come from IDG.
             datatest::insertRow<goveda::PRIPUST>(s, [&](goveda::PRIPUST &p) { p.IDG = idg; p.ID_KRAVE = QStringLiteral("RS-COW"); p.DATUM = 80000; });
         }},
    };
    int n = 100;
    for (const Child &child : children) {
        SCOPED_TRACE(child.what);
        const QString idg = QStringLiteral("RS") + QString::number(n);
        // The loop uses RS100 to RS103 and the new identifiers are RS150 to RS153. The gap of 50
        // keeps a new identifier from meeting an animal already added.
        const QString moved = QStringLiteral("RS") + QString::number(n + 50);
        ++n;
        addAnimal(idg);
        child.add(*session, idg);

        ASSERT_TRUE(readAnimal(idg));
        EXPECT_EQ(session->relations<goveda::GRLA>().remove().code(), data::RelationDeleteRefused);
        EXPECT_EQ(rows<goveda::GRLA>(goveda::GRLA::Field::IDG, idg), 1);

        ASSERT_TRUE(readAnimal(idg));
        session->record<goveda::GRLA>().IDG = moved;
        const Result changed = session->relations<goveda::GRLA>().update();
        if (child.followsIdentifier) {
            EXPECT_TRUE(changed) << changed.text().toStdString();
            EXPECT_EQ(rows<goveda::Promene>(goveda::Promene::Field::IDG, moved), 1);
        } else {
            EXPECT_EQ(changed.code(), data::RelationUpdateRefused);
            // After a refusal the session's record holds the old identifier again, so a caller
            // does not go on with a value that was never stored.
            EXPECT_EQ(session->record<goveda::GRLA>().IDG, idg);
            EXPECT_EQ(rows<goveda::GRLA>(goveda::GRLA::Field::IDG, idg), 1);
        }
    }
    // An animal no child row names, to show that deleting works when nothing holds it.
    addAnimal(QStringLiteral("RS999"));
    ASSERT_TRUE(readAnimal(QStringLiteral("RS999")));
    EXPECT_TRUE(session->relations<goveda::GRLA>().remove());
}

// A header read by its first key, then deleted and given another number: both
// refused while it has lines, and the header stays as it was.
template<class Header, class Fill, class Renumber>
void expectKeptWithItsLines(data::Session &s, Fill &&fill, Renumber &&renumber)
{
    // Expects the caller to have written the header and at least one line naming it. An assertion
    // that fails in here leaves only this helper; the calling test goes on with its next block.
    ASSERT_TRUE(s.relations<Header>().open());
    // Key 0 is the header's first declared key, so `fill` has to set that key's fields.
    ASSERT_TRUE(datatest::fetchRow<Header>(s, 0, fill));
    EXPECT_EQ(s.relations<Header>().remove().code(), data::RelationDeleteRefused);
    // `renumber` must start from the stored header, so it is read again after the refused delete.
    ASSERT_TRUE(datatest::fetchRow<Header>(s, 0, fill));
    renumber(s.record<Header>());
    EXPECT_EQ(s.relations<Header>().update().code(), data::RelationUpdateRefused);
    // Counts the whole table without a filter, so it must hold no header but this one. A BROJ of 1
    // to be changed to 2 still leaves one row.
    EXPECT_EQ(datatest::countRows<Header>(s), 1);
}

// A second row with the values of a unique key is refused by the database.
template<class Record, class Fill>
void expectSecondRefused(data::Session &s, Fill &&fill)
{
    // The first row has to go in, or the refusal below would prove nothing about the key.
    ASSERT_TRUE(datatest::insertRow<Record>(s, fill));
    data::TableAccess &access = s.access<Record>();
    Record &record = s.record<Record>();
    // Clears what the first insert left in the shared record, so the second row carries only what
    // `fill` sets and differs in nothing by accident.
    record = Record();
    fill(record);
    // Inserted through the table access itself because the exact code matters: any other failure
    // would not show that the key is unique.
    EXPECT_EQ(access.insert().code(), data::DuplicateKey);
    EXPECT_EQ(datatest::countRows<Record>(s), 1);
}

// Orders, bulls, requests, extract and pedigree orders and inspections keep
// their number while lines name them; a commission record's lines follow a new
// place and date of their header.
TEST_P(GovedaRelations, HeadersWithLinesKeepTheirNumberAndCommissionLinesFollowTheirHeader)
{
    // One owner and one animal serve all the blocks below. Each block has a header table of its
    // own, which the helper's count of one row depends on.
    const QString owner = QStringLiteral("0001");
    addOwner(owner);
    addAnimal(QStringLiteral("RS1"), owner);
    {
        SCOPED_TRACE("entry order");
        datatest::insertRow<goveda::Nalozi>(*session, [](goveda::Nalozi &n) { n.NALOG = QStringLiteral("N1"); });
        // The event is the order's line: it names the order in NALOG and the animal added above in
        // IDG.
        datatest::insertRow<goveda::Promene>(*session, [](goveda::Promene &p) {
            p.IDG = QStringLiteral("RS1");
            p.NALOG = QStringLiteral("N1");
            p.RECID = QStringLiteral("E1");
        });
        expectKeptWithItsLines<goveda::Nalozi>(*session, [](goveda::Nalozi &n) { n.NALOG = QStringLiteral("N1"); },
                                              [](goveda::Nalozi &n) { n.NALOG = QStringLiteral("N2"); });
    }
    {
        SCOPED_TRACE("bull");
        datatest::insertRow<goveda::BIKOVI>(*session, [](goveda::BIKOVI &b) { b.HB = QStringLiteral("HB1"); });
        datatest::insertRow<goveda::Osemen>(*session, [](goveda::Osemen &o) {
            o.IDG = QStringLiteral("RS1");
            // The insemination refers to the bull by herd-book number, BIK_OS against HB, and not
            // by an animal identifier.
            o.BIK_OS = QStringLiteral("HB1");
            o.DATUM_O = 80000;
        });
        expectKeptWithItsLines<goveda::BIKOVI>(*session, [](goveda::BIKOVI &b) { b.HB = QStringLiteral("HB1"); },
                                              [](goveda::BIKOVI &b) { b.HB = QStringLiteral("HB2"); });
    }
    {
        SCOPED_TRACE("herd-book request");
        datatest::insertRow<goveda::ZAHTEVHB>(*session, [](goveda::ZAHTEVHB &z) { z.BROJ = 1; });
        datatest::insertRow<goveda::ZAHTEVHBV>(*session, [&](goveda::ZAHTEVHBV &z) { z.BROJ = 1; z.SH_VLASNIKA = owner; });
        expectKeptWithItsLines<goveda::ZAHTEVHB>(*session, [](goveda::ZAHTEVHB &z) { z.BROJ = 1; },
                                                [](goveda::ZAHTEVHB &z) { z.BROJ = 2; });
    }
    {
        SCOPED_TRACE("extract order");
        datatest::insertRow<goveda::IZVNAL>(*session, [](goveda::IZVNAL &z) { z.BROJ = 1; });
        datatest::insertRow<goveda::IZVSTAV>(*session, [&](goveda::IZVSTAV &z) { z.BROJ = 1; z.SH_VLASNIKA = owner; });
        expectKeptWithItsLines<goveda::IZVNAL>(*session, [](goveda::IZVNAL &z) { z.BROJ = 1; },
                                              [](goveda::IZVNAL &z) { z.BROJ = 2; });
    }
    {
        SCOPED_TRACE("pedigree order");
        datatest::insertRow<goveda::PEDN>(*session, [](goveda::PEDN &p) { p.BROJ = 1; });
        datatest::insertRow<goveda::PEDS>(*session, [](goveda::PEDS &p) { p.BROJ = 1; p.RB = 1; });
        expectKeptWithItsLines<goveda::PEDN>(*session, [](goveda::PEDN &p) { p.BROJ = 1; },
                                            [](goveda::PEDN &p) { p.BROJ = 2; });
    }
    {
        SCOPED_TRACE("inspection");
        datatest::insertRow<goveda::SMOTRAO>(*session, [](goveda::SMOTRAO &o) { o.GODINA = 2026; o.OZNAKA = 1; });
        // Inspections are tied by year and mark together, so the line repeats both GODINA and
        // OZNAKA.
        datatest::insertRow<goveda::SMOTRAN>(*session, [&](goveda::SMOTRAN &n) {
            n.GODINA = 2026;
            n.OZNAKA = 1;
            n.SH_VLASNIKA = owner;
        });
        // Changing one half of the pair is enough to be refused: the year stays 2026 and only the
        // mark goes from 1 to 2.
        expectKeptWithItsLines<goveda::SMOTRAO>(*session, [](goveda::SMOTRAO &o) { o.GODINA = 2026; o.OZNAKA = 1; },
                                               [](goveda::SMOTRAO &o) { o.OZNAKA = 2; });
    }
    {
        SCOPED_TRACE("commission record");
        const QString place = QStringLiteral("21000");
        // Header and line are tied by place and date, and both rows must carry the same pair for
        // the line to belong to the header.
        datatest::insertRow<goveda::NKZK>(*session, [&](goveda::NKZK &h) { h.SH_MESTA = place; h.DATUMSMOTRE = 80000; });
        datatest::insertRow<goveda::KZKRAVE>(*session, [&](goveda::KZKRAVE &k) {
            k.SH_MESTA = place;
            k.DATUMSMOTRE = 80000;
            k.SH_VLASNIKA = owner;
            k.IDG = QStringLiteral("RS1");
        });
        // Written out instead of using the helper, which expects the update to be refused; here it
        // has to succeed.
        ASSERT_TRUE(session->relations<goveda::NKZK>().open());
        ASSERT_TRUE(datatest::fetchRow<goveda::NKZK>(*session, goveda::NKZK::Key::Po_Mestu,
                                                     [&](goveda::NKZK &h) { h.SH_MESTA = place; h.DATUMSMOTRE = 80000; }));
        session->record<goveda::NKZK>().DATUMSMOTRE = 80007;
        const Result moved = session->relations<goveda::NKZK>().update();
        EXPECT_TRUE(moved) << moved.text().toStdString();
        // Only the date was changed, from 80000 to 80007, and the line must now be found under the
        // new one.
        EXPECT_EQ(rows<goveda::KZKRAVE>(goveda::KZKRAVE::Field::DATUMSMOTRE, QStringLiteral("80007")), 1);
        // The header is now stored under the new date, so the old pair would no longer find it.
        ASSERT_TRUE(datatest::fetchRow<goveda::NKZK>(*session, goveda::NKZK::Key::Po_Mestu,
                                                     [&](goveda::NKZK &h) { h.SH_MESTA = place; h.DATUMSMOTRE = 80007; }));
        // Following the header does not free it: the moved line still names it and still blocks
        // the delete.
        EXPECT_EQ(session->relations<goveda::NKZK>().remove().code(), data::RelationDeleteRefused);
    }
}

// An event's order, calf book and breed and an insemination's bull are looked
// up when given: a blank passes, a known value passes, any other is refused
// naming the table it was looked for in.
TEST_P(GovedaRelations, EventsAndInseminationsLookUpWhatTheyName)
{
    // These rows are the known values of the cases below. RS1, N1, K1, ANGUS and HB1 each exist
    // once, and the second value of each case exists nowhere.
    addAnimal(QStringLiteral("RS1"));
    datatest::insertRow<goveda::Nalozi>(*session, [](goveda::Nalozi &n) { n.NALOG = QStringLiteral("N1"); });
    datatest::insertRow<goveda::Knjige>(*session, [](goveda::Knjige &k) { k.KNJIGA = QStringLiteral("K1"); });
    datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) { r.RASA = QStringLiteral("ANGUS"); });
    datatest::insertRow<goveda::BIKOVI>(*session, [](goveda::BIKOVI &b) { b.HB = QStringLiteral("HB1"); });
    // A case gives the table, the field, a value that must pass, one that must be refused and the
    // exact message. The texts name the field by its table's prefix, such as PRO:IDG, so a renamed
    // field or table shows up here.
    const QList<datatest::LookupCase> cases{
        {"Promene", "IDG", QStringLiteral("RS1"), QStringLiteral("RS9"), "The value of PRO:IDG must be found in the GRLA file."},
        {"Promene", "NALOG", QStringLiteral("N1"), QStringLiteral("N9"), "The value of PRO:NALOG must be found in the Nalozi file."},
        {"Promene", "PREKNJIGA", QStringLiteral("K1"), QStringLiteral("K9"),
         "The value of PRO:PREKNJIGA must be found in the Knjige file."},
        {"Promene", "RASA", QStringLiteral("ANGUS"), QStringLiteral("HEREFORD"),
         "The value of PRO:RASA must be found in the Rase file."},
        {"Osemen", "BIK_OS", QStringLiteral("HB1"), QStringLiteral("HB9"),
         "The value of OSE:BIK_OS must be found in the BIKOVI file."},
        {"LECENJE", "IDG", QStringLiteral("RS1"), QStringLiteral("RS9"), "The value of LEC:IDG must be found in the GRLA file."},
    };
    // The returned count must equal the number of cases, so one that was not carried through fails
    // the test.
    EXPECT_EQ(datatest::expectLookups(*session, cases), cases.size());
}

// Treatments, matings, the bull check's numbers and the factor tables hold one
// row per value of their primary key.
TEST_P(GovedaRelations, PrimaryKeysRefuseASecondRow)
{
    {
        SCOPED_TRACE("treatment");
        // The helper calls `fill` for both rows, so it must set the same values each time and
        // include the whole primary key.
        expectSecondRefused<goveda::LECENJE>(*session, [](goveda::LECENJE &l) {
            l.IDG = QStringLiteral("RS1");
            l.RB = 1;
            l.DATUM = 80000;
        });
    }
    {
        SCOPED_TRACE("mating");
        expectSecondRefused<goveda::PRIPUST>(*session, [](goveda::PRIPUST &p) {
            p.IDG = QStringLiteral("RS-BULL");
            p.ID_KRAVE = QStringLiteral("RS-COW");
            p.DATUM = 80000;
        });
    }
    {
        SCOPED_TRACE("bull check");
        expectSecondRefused<goveda::XXB>(*session, [](goveda::XXB &x) { x.UNETO = QStringLiteral("HB1"); });
    }
    {
        SCOPED_TRACE("milk factors");
        expectSecondRefused<goveda::FMLEKO>(*session, [](goveda::FMLEKO &f) { f.DINTERVAL = 5; });
    }
    {
        SCOPED_TRACE("fat factors");
        expectSecondRefused<goveda::FMAST>(*session, [](goveda::FMAST &f) { f.DINTERVAL = 5; });
    }
}

// Two workstations add charging runs: the first is number 1, each further one
// the highest so far plus one, whoever adds it.
TEST_P(GovedaRelations, ChargingRunsAreNumberedAcrossSessions)
{
    // A session of its own on the same database stands for the other workstation, and unlike the
    // fixture's it has to be connected here.
    auto second = newSession();
    ASSERT_TRUE(second->connect());
    // Four runs over two sessions must give 1 to 4 without a gap or repeat, which a number kept in
    // one session could not do. The parentheses keep the macro from splitting the list at its
    // commas.
    EXPECT_EQ(datatest::batchNumbers<goveda::NUPLAT>(*session, *second), (QList<int>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaRelations, HB_ENGINES);

} // namespace
