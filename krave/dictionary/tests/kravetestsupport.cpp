#include "kravetestsupport.h"

#include "platform/data/connection.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>

namespace kravetest {

namespace {
QAtomicInt counter;
}

std::string engineName(const ::testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

void EngineTest::SetUp()
{
    const std::string engine = GetParam();
    if (engine == "postgres") {
        const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
        if (url.isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        settings = data::ConnectionSettings::fromPostgresUrl(url);
        const QString base = QStringLiteral("kt%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
        settings.databases.insert(QStringLiteral("VezaSQL"), base + QLatin1String("_org"));
        settings.databases.insert(QStringLiteral("VezaCentralna"), base + QLatin1String("_cen"));
        settings.databases.insert(QStringLiteral("VezaGOO"), base + QLatin1String("_goo"));
        settings.databases.insert(QStringLiteral("VezaGOOTranzit"), base + QLatin1String("_tr"));
        settings.databases.insert(QStringLiteral("VezaVerzije"), base + QLatin1String("_ver"));
    } else {
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
    }
    ASSERT_TRUE(folder.isValid());
    settings.dataFolder = folder.path();
    settings.busyTimeoutMs = 2000;
    session = newSession();
    const data::Result connected = session->connect();
    ASSERT_TRUE(connected) << connected.text().toStdString();
}

void EngineTest::TearDown()
{
    if (isPostgres() && session) {
        for (const QString &db : std::as_const(settings.databases))
            session->connection().exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(db.toLower()));
    }
    session.reset();
}

QString EngineTest::testName(const data::TableDef &table)
{
    const QString label = QString::fromLatin1(table.label).toLower();
    if (table.kind == data::TableKind::LocalFile)
        return QStringLiteral("kt_") + label;
    return QStringLiteral("zzz_kt_") + label;
}

void EngineTest::nameTable(data::Session &session, const data::TableDef &table)
{
    if (table.nameVariable >= 0)
        session.setName(data::NameVar{table.nameVariable}, testName(table));
}

std::unique_ptr<data::Session> EngineTest::newSession()
{
    auto s = std::make_unique<data::Session>(krave::dictionary(), settings);
    const data::Dictionary &d = krave::dictionary();
    for (int i = 0; i < d.tableCount; ++i)
        nameTable(*s, *d.tables[i]);
    return s;
}

} // namespace kravetest
