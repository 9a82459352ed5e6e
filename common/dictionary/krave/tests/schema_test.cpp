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
protected:
    // The tables the table manager opens: SQL tables and local files (text files
    // go through the exchange layer).
    static bool opensThroughTableManager(const data::TableDef &t)
    {
        return t.kind == data::TableKind::Sql || t.kind == data::TableKind::LocalFile;
    }

    // Opens every table on `s`, each under its own test name; returns how many.
    int openAll(data::Session &s)
    {
        const data::Dictionary &d = krave::dictionary();
        int opened = 0;
        for (int i = 0; i < d.tableCount; ++i) {
            const data::TableDef &t = *d.tables[i];
            if (!opensThroughTableManager(t))
                continue;
            nameTable(s, t);   // GODOBR and GODOBRG share a variable: each gets its name just before
            data::TableAccess &a = s.access(t);
            const data::Result r = a.open();
            EXPECT_TRUE(r) << t.label << ": " << r.code() << " " << r.text().toStdString();
            if (r) {
                ++opened;
                a.close();
            }
        }
        return opened;
    }

    // The columns of each SQL table (aliases excluded), lower-case, as the catalogue has them.
    QHash<QString, QSet<QString>> catalogue(data::Session &s)
    {
        QHash<QString, QSet<QString>> result;
        const data::Dictionary &d = krave::dictionary();
        for (int i = 0; i < d.tableCount; ++i) {
            const data::TableDef &t = *d.tables[i];
            if (t.kind != data::TableKind::Sql || t.aliasOf >= 0)
                continue;
            const QString raw = t.sqlName ? QString::fromLatin1(t.sqlName) : testName(t);
            const QHash<QString, QString> cols = s.connection().columns(QString::fromLatin1(t.connection), raw);
            const QList<QString> names = cols.keys();
            result.insert(QString::fromLatin1(t.label), QSet<QString>(names.begin(), names.end()));
        }
        return result;
    }
};

TEST_P(KraveSchema, CreatesEveryTableAndReopensItUnchanged)
{
    const data::Dictionary &d = krave::dictionary();
    EXPECT_EQ(openAll(*session), 131);   // all but the two text files

    const QHash<QString, QSet<QString>> created = catalogue(*session);
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        if (t.kind != data::TableKind::Sql || t.aliasOf >= 0)
            continue;
        QSet<QString> declared;
        for (int f = 0; f < t.fieldCount; ++f)
            declared.insert(QString::fromLatin1(t.fields[f].column).toLower());
        EXPECT_EQ(created.value(QString::fromLatin1(t.label)), declared) << t.label;
    }

    // A second workstation checks the catalogue against the declarations again.
    session.reset();
    auto again = newSession();
    ASSERT_TRUE(again->connect());
    EXPECT_EQ(openAll(*again), 131);
    EXPECT_EQ(catalogue(*again), created);
    session = std::move(again);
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
