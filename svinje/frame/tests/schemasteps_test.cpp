// Svinje's schema steps on both engines: a database an older program made
// (its pigs' register without the last show) gains the columns once, its rows as they were, and
// a second opening finds nothing to do; the refresh after a conversion gives
// every commission line its owner's place's organisation.

#include "svinje/frame/schemasteps.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"

namespace {

class SvinjeSchemaSteps : public datatest::DatabaseTest
{
protected:
    SvinjeSchemaSteps() : DatabaseTest(svinje::dictionary()) {}

    // The table as an older program made it: its declared columns but `without`, no keys.
    void createOld(const data::TableDef &t, const QStringList &without)
    {
        data::Connection &conn = session->connection();
        QStringList columns;
        for (int i = 0; i < t.fieldCount; ++i) {
            const QString c = QString::fromUtf8(t.fields[i].column);
            if (!without.contains(c, Qt::CaseInsensitive))
                columns << conn.dialect().quote(c) + u' ' + conn.dialect().columnType(t.fields[i]);
        }
        const data::Result r = conn.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                                             .arg(conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName)),
                                                  columns.join(QLatin1String(", "))));
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    QStringList columnsOf(const data::TableDef &t)
    {
        return session->connection().columns(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName)).keys();
    }
};

TEST_P(SvinjeSchemaSteps, AnOlderDatabaseGainsTheColumnsOnce)
{
    createOld(svinje::SVINJE::def(), {QStringLiteral("DATUMSMOTRE"), QStringLiteral("SMOTRAREDBR")});
    exec(QStringLiteral("INSERT INTO {SVINJE} (SH_VLASNIKA, ID, TETOVIR) VALUES ('0001', 'RS100', '100')"));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(svinje::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 1);
    EXPECT_EQ(out.applied[0].lines, QStringList{common::conversionMessage(QStringLiteral("SVINJE"), 1, 1)});
    for (const char *c : {"datumsmotre", "smotraredbr"})
        EXPECT_TRUE(columnsOf(svinje::SVINJE::def()).contains(QLatin1String(c))) << c;
    exec(QStringLiteral("UPDATE {SVINJE} SET SMOTRAREDBR = 7"));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, SMOTRAREDBR FROM {SVINJE}")), QStringList{QStringLiteral("RS100|7")});

    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(svinje::schemaSteps(), *session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(again.applied.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, SMOTRAREDBR FROM {SVINJE}")), QStringList{QStringLiteral("RS100|7")});
}

TEST_P(SvinjeSchemaSteps, TheRefreshGivesEachLineItsOwnersOrganisation)
{
    ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(*session, [](svinje::MESTA &m) {
        m.SH_MESTA = QStringLiteral("12");
        m.SH_SLUZBE = 3;
    }));
    for (auto [owner, place] : {std::pair{"0001", "12"}, std::pair{"0002", ""}})
        ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [&](svinje::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(owner);
            v.SH_MESTA = QString::fromLatin1(place);
        }));
    for (const char *owner : {"0001", "0002", "0003"}) {
        ASSERT_TRUE(datatest::insertRow<svinje::KZSTA_K>(*session, [&](svinje::KZSTA_K &k) {
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            k.TETOVIR = QStringLiteral("100");
            k.SH_SLUZBE = 9;
        }));
        ASSERT_TRUE(datatest::insertRow<svinje::KZSTA_N>(*session, [&](svinje::KZSTA_N &k) {
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            k.TETOVIR = QStringLiteral("100");
            k.SH_SLUZBE = 9;
        }));
    }
    const data::Result r = data::Transaction::run(*session, [&] { return svinje::schemaSteps().refresh(*session); });
    ASSERT_TRUE(r) << r.text().toStdString();
    const QStringList expected{QStringLiteral("0001|3"), QStringLiteral("0002|9"), QStringLiteral("0003|9")};
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, SH_SLUZBE FROM {KZSTA_K} ORDER BY SH_VLASNIKA")), expected);
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, SH_SLUZBE FROM {KZSTA_N} ORDER BY SH_VLASNIKA")), expected);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeSchemaSteps, HB_ENGINES);

} // namespace
