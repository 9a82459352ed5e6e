// Every table of the Krave dictionary is created from its declaration in a fresh
// database on each engine, and a second session opens them again without any
// column differences.

#include "kravetestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QSet>

namespace {

using kravetest::EngineTest;

class KraveSchema : public EngineTest
{
};

TEST_P(KraveSchema, CreatesEveryTableAndReopensItUnchanged)
{
    // The tables the table manager opens: SQL tables and local files (text
    // files go through the exchange layer), each under its own test name (GODOBR
    // and GODOBRG share a variable: each gets its name just before it opens).
    const QList<const data::TableDef *> tables =
        datatest::tablesWhere(krave::dictionary(), [](const data::TableDef &t) {
            return t.kind == data::TableKind::Sql || t.kind == data::TableKind::LocalFile;
        });
    EXPECT_EQ(tables.size(), 131);   // all but the two text files
    // A second workstation checks the catalogue against the declarations again.
    expectCreatedAndReopened(tables);
}

TEST_P(KraveSchema, SharedNameVariableNamesBothWorkTables)
{
    session->setName(krave::names::GodobrName, QStringLiteral("zzz_kt_godisnji"));
    data::TableAccess &god = session->access(*krave::dictionary().table("GODOBR"));
    data::TableAccess &godg = session->access(*krave::dictionary().table("GODOBRG"));
    ASSERT_TRUE(god.open());
    ASSERT_TRUE(godg.open());
    EXPECT_EQ(god.sqlName(), godg.sqlName());
    EXPECT_TRUE(god.sqlName().contains(QLatin1String("zzz_kt_godisnji"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(Engines, KraveSchema, KRAVE_ENGINES);

} // namespace
