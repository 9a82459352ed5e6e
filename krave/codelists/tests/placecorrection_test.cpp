// The place correction on every engine: animals follow their owners' places,
// events and closed lactations the places of the owners recorded on them,
// whose codes never change; all in one transaction.

#include "krave/codelists/placecorrection.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/milk.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PlaceCorrectionTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        if (std::string(GetParam()) == "postgres") {
            const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
            if (url.isEmpty())
                GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
            settings = data::ConnectionSettings::fromPostgresUrl(url);
            const QString base = u"kcl%1"_s.arg(QCoreApplication::applicationPid());
            for (const char *db : {"VezaSQL", "VezaCentralna", "VezaGOO", "VezaGOOTranzit", "VezaVerzije"})
                settings.databases.insert(QString::fromLatin1(db), base + u"_"_s + QString::fromLatin1(db).toLower());
        } else {
            settings = data::ConnectionSettings::fromServerEntry(u"local"_s);
            settings.setOrganisation(1);
        }
        settings.dataFolder = folder.path();
        session = std::make_unique<data::Session>(krave::dictionary(), settings);
        ASSERT_TRUE(session->connect());
        postgres = settings.engine == data::Engine::Postgres;
    }
    void TearDown() override
    {
        if (postgres && session)
            for (const QString &db : std::as_const(settings.databases))
                session->connection().exec(u"DROP SCHEMA IF EXISTS %1 CASCADE"_s.arg(db.toLower()));
        session.reset();
    }
    template<class Record>
    void insert(const std::function<void(Record &)> &fill)
    {
        data::TableAccess &a = session->access<Record>();
        ASSERT_TRUE(a.open());
        a.clearBuffer();
        fill(session->record<Record>());
        ASSERT_TRUE(a.insert());
    }
    QString row(const QString &sql)
    {
        data::Statement s(*session, sql);
        EXPECT_TRUE(s.exec());
        QStringList values;
        if (s.next())
            for (int i = 0; i < 3; ++i)
                values << s.value(i).toString().trimmed();
        return values.join(u'/');
    }

    QTemporaryDir folder;
    data::ConnectionSettings settings;
    std::unique_ptr<data::Session> session;
    bool postgres = false;
};

TEST_P(PlaceCorrectionTest, PlacesFollowOwnersAndRecordedOwnersStay)
{
    for (auto [code, place] : {std::pair{"0001", "21000"}, std::pair{"0002", "25000"}})
        insert<krave::VLASNICI>([&](krave::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.SH_MESTA = QString::fromLatin1(place);
        });
    for (auto [idg, owner, place, tattoo] : {std::tuple{"RS01", "0001", "25000", "T-1"}, std::tuple{"RS02", "0404", "22000", "T-2"},
                                             std::tuple{"RS03", "0002", "25000", "T-3"}})
        insert<krave::GRLA>([&](krave::GRLA &g) {
            g.IDG = QString::fromLatin1(idg);
            g.SH_VLASNIKA = QString::fromLatin1(owner);
            g.SH_MESTA = QString::fromLatin1(place);
            g.TETOVIR_GR = QString::fromLatin1(tattoo);
        });
    insert<krave::Promene>([](krave::Promene &p) {
        p.RECID = u"P1"_s;
        p.IDG = u"RS01"_s;
        p.SH_VLASNIKA = u"0002"_s;
        p.SH_MESTA = u"21000"_s;
    });
    insert<krave::ZLaktac>([](krave::ZLaktac &z) {
        z.IDG = u"RS01"_s;
        z.RBR = 1;
        z.SH_VLASNIKA = u"0002"_s;
        z.SH_MESTA = u"21000"_s;
    });
    insert<krave::ZLaktac>([](krave::ZLaktac &z) {
        z.IDG = u"RS02"_s;
        z.RBR = 1;
        z.SH_VLASNIKA = u"0404"_s;
        z.SH_MESTA = u"22000"_s;
        z.TETOVIR_GR = u"stari"_s;
    });

    krave::PlaceCorrectionCounts counts;
    const data::Result r = krave::correctPlaces(*session, &counts);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(counts.animals, 1);            // RS01 only: RS02's owner is unknown, RS03 was right
    EXPECT_EQ(counts.changes, 1);
    EXPECT_EQ(counts.closedLactations, 1);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {GRLA} WHERE IDG = 'RS01'"_s), u"21000/0001/T-1"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {GRLA} WHERE IDG = 'RS02'"_s), u"22000/0404/T-2"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {Promene} WHERE RECID = 'P1'"_s), u"25000/0002/T-1"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {ZLaktac} WHERE IDG = 'RS01'"_s), u"25000/0002/T-1"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {ZLaktac} WHERE IDG = 'RS02'"_s), u"22000/0404/stari"_s);

    // Run again, nothing is left to correct.
    ASSERT_TRUE(krave::correctPlaces(*session, &counts));
    EXPECT_EQ(counts.animals + counts.changes + counts.closedLactations, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PlaceCorrectionTest, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
