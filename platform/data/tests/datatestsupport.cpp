/*
 * Gives a parameterised test a connected session on SQLite or PostgreSQL, chosen by the engine
 * name in its parameter. SetUp fills the settings, opens the session through newSession and
 * connects it. TearDown drops the PostgreSQL schemas while that session is still alive, then
 * releases it.
 */
#include "datatestsupport.h"

#include "platform/data/connection.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>

namespace datatest {

namespace {
// Together with the process id this keeps schema names apart, within one run and between parallel
// runs: process 812 gets t812_0_org, then t812_1_org.
QAtomicInt counter;
}

std::string engineName(const ::testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

bool EngineTest::isPostgres() const
{
    return settings.engine == data::Engine::Postgres;
}

void EngineTest::SetUp()
{
    const std::string engine = GetParam();
    if (engine == "postgres") {
        const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
        if (url.isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        settings = data::ConnectionSettings::fromPostgresUrl(url);
        const QString base = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
        settings.databases.insert(QStringLiteral("VezaSQL"), base + QLatin1String("_org"));
        settings.databases.insert(QStringLiteral("VezaCentralna"), base + QLatin1String("_cen"));
        settings.databases.insert(QStringLiteral("VezaGOO"), base + QLatin1String("_goo"));
        settings.databases.insert(QStringLiteral("VezaGOOTranzit"), base + QLatin1String("_tr"));
        settings.databases.insert(QStringLiteral("VezaVerzije"), base + QLatin1String("_ver"));
    } else {
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
    }
    settings.dataFolder = folder.path();
    settings.busyTimeoutMs = 2000;
    session = newSession();
    ASSERT_TRUE(session->connect()) << session->connect().text().toStdString();
}

void EngineTest::TearDown()
{
    // After a skip in SetUp there is no session, and TearDown still runs.
    if (isPostgres() && session) {
        for (const QString &db : settings.databases)
            session->connection().exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(db.toLower()));
    }
    session.reset();
}

std::unique_ptr<data::Session> EngineTest::newSession()
{
    // A further session shares the settings, so it reaches the same databases as the first.
    return std::make_unique<data::Session>(testdict::dictionary(), settings);
}

} // namespace datatest
