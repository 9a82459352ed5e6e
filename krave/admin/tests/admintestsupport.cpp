#include "admintestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>

namespace admintest {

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
        const QString base = QStringLiteral("ka%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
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

std::unique_ptr<data::Session> EngineTest::newSession()
{
    return std::make_unique<data::Session>(krave::dictionary(), settings);
}

void EngineTest::createOldTable(const char *label, const QStringList &without)
{
    const data::TableDef &t = *krave::dictionary().table(label);
    data::Connection &conn = session->connection();
    QStringList columns;
    for (int i = 0; i < t.fieldCount; ++i) {
        const QString c = QString::fromUtf8(t.fields[i].column);
        if (!without.contains(c, Qt::CaseInsensitive))
            columns << conn.dialect().quote(c) + QLatin1Char(' ') + conn.dialect().columnType(t.fields[i]);
    }
    const QString name = conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName));
    const data::Result r = conn.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QLatin1String(", "))));
    ASSERT_TRUE(r) << r.text().toStdString();
}

void EngineTest::createTable(const char *label)
{
    data::TableAccess &a = session->access(*krave::dictionary().table(label));
    const data::Result r = a.open();
    ASSERT_TRUE(r) << label << ": " << r.text().toStdString();
    a.close();
}

void EngineTest::exec(const QString &sql, const QVariantMap &values)
{
    data::Statement s(*session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.bind(it.key(), it.value());
    const data::Result r = s.exec();
    ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
}

QStringList EngineTest::rows(const QString &sql, const QVariantMap &values)
{
    data::Statement s(*session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.bind(it.key(), it.value());
    const data::Result r = s.exec();
    EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    QStringList out;
    while (s.next()) {
        QStringList row;
        for (int i = 0;; ++i) {
            const QVariant v = s.value(i);
            if (!v.isValid())
                break;
            row << v.toString();
        }
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace admintest
