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

const data::TableDef &table(const char *label)
{
    return datatest::tableOf(goveda::dictionary(), label);
}

// The SQL name, connection and field count of each table below (a
// count of 0: not checked).
using datatest::TableFact;

class GovedaTableFact : public testing::TestWithParam<TableFact> {};

TEST_P(GovedaTableFact, IsDeclaredWithItsNameAndFields)
{
    const TableFact &fact = GetParam();
    datatest::expectDeclared(table(fact.label), fact);
}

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
    EXPECT_EQ(d.tableCount, 120);
    int aliases = 0;
    for (int i = 0; i < d.tableCount; ++i)
        aliases += d.tables[i]->aliasOf >= 0;
    EXPECT_EQ(aliases, 8);

}

// An animal's identifier holds 14 characters and the breed is its name.
TEST(GovedaDictionary, IdentifiersAndBreedsAreWide)
{
    for (const char *label : {"GRLA", "Promene", "Podmlad", "LECENJE", "Osemen", "SMOTRAS", "MAJPOR", "RNAP"}) {
        const data::TableDef &t = table(label);
        const int f = t.fieldIndex("IDG");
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
        const data::TableDef *k = krave::dictionary().table(label);
        ASSERT_TRUE(k);
        EXPECT_EQ(QString::fromLatin1(g.sqlName), QStringLiteral("TOV_") + QString::fromLatin1(k->sqlName));
        ASSERT_EQ(g.fieldCount, k->fieldCount);
        for (int f = 0; f < g.fieldCount; ++f) {
            EXPECT_STREQ(g.fields[f].column, k->fields[f].column);
            EXPECT_EQ(g.fields[f].type, k->fields[f].type) << g.fields[f].name;
            EXPECT_EQ(g.fields[f].size, k->fields[f].size) << g.fields[f].name;
        }
        ASSERT_EQ(g.keyCount, k->keyCount);
        for (int i = 0; i < g.keyCount; ++i)
            EXPECT_STREQ(g.keys[i].label, k->keys[i].label);
    }
}

// --- on each engine ---

class GovedaSchema : public govedatest::EngineTest
{
};

TEST_P(GovedaSchema, CreatesEveryTableAndReopensItUnchanged)
{
    // All but the text file, each named just before it opens (GODOBR and
    // GODOBRG share a variable).
    const QList<const data::TableDef *> tables =
        datatest::tablesWhere(goveda::dictionary(), [](const data::TableDef &t) {
            return t.kind == data::TableKind::Sql || t.kind == data::TableKind::LocalFile;
        });
    EXPECT_EQ(tables.size(), 119);
    expectCreatedAndReopened(tables);
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaSchema, HB_ENGINES);

class GovedaRelations : public govedatest::EngineTest
{
public:
    template<class Record>
    qint64 rows(int field, const QString &value)
    {
        return datatest::countRows<Record>(*session, {field}, {value});
    }

protected:
    void addOwner(const QString &code) { datatest::addOwner<goveda::VLASNICI>(*session, code); }

    void addAnimal(const QString &idg, const QString &owner = QString())
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = idg;
            g.SH_VLASNIKA = owner;
        });
    }

    bool readOwner(const QString &code)
    {
        return datatest::fetchRow<goveda::VLASNICI>(*session, goveda::VLASNICI::Key::Po_ShVlasnika,
                                                   [&](auto &v) { v.SH_VLASNIKA = code; });
    }

    bool readAnimal(const QString &idg)
    {
        return datatest::fetchRow<goveda::GRLA>(*session, goveda::GRLA::Key::Po_IDG, [&](auto &g) { g.IDG = idg; });
    }
};

// What an owner has on record, written for owner `code`.
struct OwnerChild
{
    const char *what;
    bool followsCode;        // a new code is carried into it (else the change is refused)
    std::function<void(data::Session &, const QString &code)> add;
    std::function<qint64(GovedaRelations &, const QString &code)> count;
};

TEST_P(GovedaRelations, OwnerWithAnythingOnRecordIsKeptAndItsCodeFollowsOrIsRefused)
{
    ASSERT_TRUE(session->relations<goveda::VLASNICI>().open());
    const QList<OwnerChild> children{
        {"animal", true,
         [](data::Session &s, const QString &c) {
             datatest::insertRow<goveda::GRLA>(s, [&](goveda::GRLA &g) { g.IDG = c + QLatin1String("-1"); g.SH_VLASNIKA = c; });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::GRLA>(goveda::GRLA::Field::SH_VLASNIKA, c); }},
        {"posting", true,
         [](data::Session &s, const QString &c) {
             datatest::insertRow<goveda::FPromene>(s, [&](goveda::FPromene &f) { f.SH_VLASNIKA = c; f.NALOG = QStringLiteral("N1"); f.RECNO = c; });
         },
         [](GovedaRelations &t, const QString &c) { return t.rows<goveda::FPromene>(goveda::FPromene::Field::SH_VLASNIKA, c); }},
        {"invoice", true,
         [](data::Session &s, const QString &c) {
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
    int n = 10;
    for (const OwnerChild &child : children) {
        SCOPED_TRACE(child.what);
        const QString code = QStringLiteral("V0") + QString::number(n);
        const QString moved = QStringLiteral("W0") + QString::number(n++);
        addOwner(code);
        child.add(*session, code);

        ASSERT_TRUE(readOwner(code));
        EXPECT_EQ(session->relations<goveda::VLASNICI>().remove().code(), data::RelationDeleteRefused);
        EXPECT_EQ(rows<goveda::VLASNICI>(goveda::VLASNICI::Field::SH_VLASNIKA, code), 1);

        ASSERT_TRUE(readOwner(code));
        session->record<goveda::VLASNICI>().SH_VLASNIKA = moved;
        const Result changed = session->relations<goveda::VLASNICI>().update();
        if (child.followsCode) {
            EXPECT_TRUE(changed) << changed.text().toStdString();
            EXPECT_EQ(child.count(*this, moved), 1);
            EXPECT_EQ(child.count(*this, code), 0);
        } else {
            EXPECT_EQ(changed.code(), data::RelationUpdateRefused);
            EXPECT_EQ(rows<goveda::VLASNICI>(goveda::VLASNICI::Field::SH_VLASNIKA, code), 1);
            EXPECT_EQ(child.count(*this, code), 1);
        }
    }
    // An owner with nothing on record goes.
    addOwner(QStringLiteral("V099"));
    ASSERT_TRUE(readOwner(QStringLiteral("V099")));
    EXPECT_TRUE(session->relations<goveda::VLASNICI>().remove());
}

TEST_P(GovedaRelations, AnimalWithEventsTreatmentsInseminationsOrMatingsIsKept)
{
    ASSERT_TRUE(session->relations<goveda::GRLA>().open());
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
             datatest::insertRow<goveda::PRIPUST>(s, [&](goveda::PRIPUST &p) { p.IDG = idg; p.ID_KRAVE = QStringLiteral("RS-COW"); p.DATUM = 80000; });
         }},
    };
    int n = 100;
    for (const Child &child : children) {
        SCOPED_TRACE(child.what);
        const QString idg = QStringLiteral("RS") + QString::number(n);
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
            EXPECT_EQ(session->record<goveda::GRLA>().IDG, idg);
            EXPECT_EQ(rows<goveda::GRLA>(goveda::GRLA::Field::IDG, idg), 1);
        }
    }
    addAnimal(QStringLiteral("RS999"));
    ASSERT_TRUE(readAnimal(QStringLiteral("RS999")));
    EXPECT_TRUE(session->relations<goveda::GRLA>().remove());
}

// Two workstations add charging runs: the first is number 1, each further one
// the highest so far plus one, whoever adds it.
TEST_P(GovedaRelations, ChargingRunsAreNumberedAcrossSessions)
{
    auto second = newSession();
    ASSERT_TRUE(second->connect());
    EXPECT_EQ(datatest::batchNumbers<goveda::NUPLAT>(*session, *second), (QList<int>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaRelations, HB_ENGINES);

} // namespace
