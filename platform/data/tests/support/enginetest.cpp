#include "enginetest.h"
#include "lentsessions.h"

#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/filechecks.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>

namespace datatest {

namespace {
QAtomicInt counter;
const QString organisationConnection = QStringLiteral("VezaSQL");

// The connection that drops the tests' schemas, one for the whole test
// program: a connection of its own for each test was a server process
// started, logged in and filled with the catalogue again for every test on
// PostgreSQL (a small test's whole time over again). It names no schema of
// its own, so opening it makes none; it goes with the application.
data::Connection *schemaDropper()
{
    static std::unique_ptr<data::Connection> dropper;
    if (!dropper) {
        data::ConnectionSettings s = data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"));
        s.databases.clear();
        dropper = std::make_unique<data::Connection>(s, QStringLiteral("drop_test_schemas"));
        qAddPostRoutine([] { dropper.reset(); });
    }
    return dropper->open() ? dropper.get() : nullptr;
}
}

std::string engineName(const ::testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

void endServerSession(data::Session &session, data::Session &other)
{
    const auto scalar = [](data::Session &on, const QString &sql, qint64 pid) -> qint64 {
        data::Statement s(on, sql);
        if (pid != 0)
            s.bind(QStringLiteral("p"), pid);
        const data::Result r = s.exec();
        EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
        return r && s.next() ? s.value(0).toLongLong() : -1;
    };
    const qint64 pid = scalar(session, QStringLiteral("SELECT pg_backend_pid()"), 0);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(scalar(other, QStringLiteral("SELECT CASE WHEN pg_terminate_backend(:p) THEN 1 ELSE 0 END"), pid), 1);
    while (scalar(other, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"), pid) != 0)
        QCoreApplication::processEvents();
}

bool TestDatabases::prepare(const std::string &engine, const data::Dictionary &dictionary, const QString &folder)
{
    m_folder = folder;
    m_connections.clear();
    m_schemaBase.clear();
    for (int i = 0; i < dictionary.tableCount; ++i) {
        const QString connection = QString::fromUtf8(dictionary.tables[i]->connection);
        if (!connection.isEmpty() && !m_connections.contains(connection))
            m_connections << connection;
    }
    if (engine != "postgres")
        return true;
    if (qEnvironmentVariable("HERDBOOK_PG_URL").isEmpty())
        return false;
    lendServerSessions();
    m_schemaBase = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
    return true;
}

data::ConnectionSettings TestDatabases::settings(int organisation) const
{
    data::ConnectionSettings s;
    if (isPostgres()) {
        s = data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"));
        for (const QString &connection : m_connections)
            s.databases.insert(connection, m_schemaBase + QLatin1Char('_') + connection.toLower());
        s.databases.insert(organisationConnection, m_schemaBase + QStringLiteral("_org%1").arg(organisation));
    } else {
        s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        s.setOrganisation(organisation);
    }
    s.dataFolder = m_folder;
    s.busyTimeoutMs = 10000;
    return s;
}

void TestDatabases::drop() const
{
    if (!isPostgres())
        return;
    data::Connection *dropper = schemaDropper();
    if (!dropper)
        return;
    data::Connection &connection = *dropper;
    // Only this test's schemas: the base's own underscore matched as itself,
    // or a test with process 326 and counter 0 drops "t32680_1_org1" of a
    // test running beside it (process numbers wrap to small ones).
    QStringList schemas;
    {
        QSqlQuery list = connection.query();
        if (list.exec(QStringLiteral("SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE '%1\\_%'")
                          .arg(QString(m_schemaBase).replace(QLatin1Char('_'), QLatin1String("\\_")))))
            while (list.next())
                schemas << list.value(0).toString();
    }
    for (const QString &schema : std::as_const(schemas)) {
        // The server may end the drop as one side of a deadlock with another
        // connection taking the same catalogue locks: it is dropped again then.
        data::Result r;
        for (int attempt = 0; attempt < 3; ++attempt) {
            r = connection.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema));
            if (r || r.error().sqlState() != QLatin1String("40P01"))
                break;
        }
        EXPECT_TRUE(r) << "schema " << schema.toStdString() << " left on the server: " << r.text().toStdString();
    }
}

void DatabaseTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    if (!databases.prepare(GetParam(), m_dictionary, folder.path()))
        GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
    settings = databases.settings(1);
    session = newSession();
    const data::Result connected = session->connect();
    ASSERT_TRUE(connected) << connected.text().toStdString();
    // The new files' checks end before the test writes: a check that reads a
    // file again under the engine's lock would otherwise meet a write of a
    // test that waits for no lock, and fail it as one of another workstation.
    if (!isPostgres())
        data::FileChecks::instance().waitForAll();
}

void DatabaseTest::TearDown()
{
    session.reset();
    databases.drop();
}

std::unique_ptr<data::Session> DatabaseTest::newSession()
{
    return std::make_unique<data::Session>(m_dictionary, settings);
}

void DatabaseTest::exec(const QString &sql, const QVariantMap &values)
{
    data::Statement s(*session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.bind(it.key(), it.value());
    const data::Result r = s.exec();
    ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
}

void DatabaseTest::refuseStatements(const QString &label, const QString &event, const QString &when,
                                    const QString &message)
{
    static QAtomicInt triggers;
    // A work table has no schema of its own: its function then goes where the
    // server puts unqualified names, which every test process shares, so the
    // process is in the name (two processes' "hb_refuse_2" replaced each
    // other's message or failed as "tuple concurrently updated").
    const QString name = QStringLiteral("hb_refuse_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(triggers.fetchAndAddRelaxed(1) + 1);
    const QString table = tableName(label);
    const bool inSchema = table.contains(QLatin1Char('.'));
    const QString schema = inSchema ? table.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') : QString();
    const QString text = QString(message).replace(QLatin1Char('\''), QStringLiteral("''"));
    if (isPostgres()) {
        exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1%2() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION '%3'; "
                            "END $$ LANGUAGE plpgsql")
                 .arg(schema, name, text));
        exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW%4 EXECUTE FUNCTION %5%1()")
                 .arg(name, event, table, when.isEmpty() ? QString() : QStringLiteral(" WHEN (%1)").arg(when), schema));
    } else {
        exec(QStringLiteral("CREATE TRIGGER %1%2 BEFORE %3 ON %4%5 BEGIN SELECT RAISE(ABORT, '%6'); END")
                 .arg(schema, name, event, inSchema ? table.section(QLatin1Char('.'), 1) : table,
                      when.isEmpty() ? QString() : QStringLiteral(" WHEN %1").arg(when), text));
    }
    m_refusals.append({label, name});
}

void DatabaseTest::fillFileAt(const QString &label, const QString &event, const QString &when, data::Session *writer)
{
    ASSERT_FALSE(isPostgres()) << "a file's room is the embedded engine's";
    const QString name = QStringLiteral("hb_fills_%1").arg(m_refusals.size() + 1);
    const QString table = tableName(label);
    const bool inSchema = table.contains(QLatin1Char('.'));
    const QString schema = inSchema ? table.section(QLatin1Char('.'), 0, 0) : QStringLiteral("main");
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.hb_filler (b BLOB)").arg(schema));
    exec(QStringLiteral("CREATE TRIGGER %1.%2 BEFORE %3 ON %4%5 BEGIN INSERT INTO hb_filler VALUES (zeroblob(1000000)); END")
             .arg(schema, name, event, inSchema ? table.section(QLatin1Char('.'), 1) : table,
                  when.isEmpty() ? QString() : QStringLiteral(" WHEN %1").arg(when)));
    const QStringList pages = rows(QStringLiteral("PRAGMA %1.page_count").arg(schema));
    ASSERT_EQ(pages.size(), 1);
    data::Session &held = writer ? *writer : *session;
    data::Result r;
    (void)data::scalar(held, QStringLiteral("PRAGMA %1.max_page_count = %2").arg(schema, pages.first()), {}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    m_refusals.append({label, name});
    m_held.append({label, &held});
}

void DatabaseTest::allowStatements(const QString &label)
{
    const QString table = tableName(label);
    const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.')
                                                            : QString();
    for (qsizetype i = m_refusals.size() - 1; i >= 0; --i) {
        if (m_refusals[i].first != label)
            continue;
        const QString &name = m_refusals[i].second;
        exec(isPostgres() ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table)
                          : QStringLiteral("DROP TRIGGER %1%2").arg(schema, name));
        if (isPostgres() && schema.isEmpty())   // outside the test's schemas, which go with the test
            exec(QStringLiteral("DROP FUNCTION IF EXISTS %1()").arg(name));
        m_refusals.removeAt(i);
    }
    // A file held to its pages grows again.
    for (qsizetype i = m_held.size() - 1; i >= 0; --i) {
        if (m_held[i].first != label)
            continue;
        (void)data::scalar(*m_held[i].second, QStringLiteral("PRAGMA %1.max_page_count = 1073741823")
                                                  .arg(schema.isEmpty() ? QStringLiteral("main") : schema.chopped(1)));
        m_held.removeAt(i);
    }
}

QString DatabaseTest::tableName(const QString &label)
{
    const data::Statement probe(*session, QStringLiteral("SELECT 1 FROM {%1}").arg(label));
    return probe.sql().section(QStringLiteral(" FROM "), 1).trimmed();
}

QStringList DatabaseTest::rows(const QString &sql, const QVariantMap &values)
{
    data::Statement s(*session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.bind(it.key(), it.value());
    const data::Result r = s.exec();
    EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    QStringList out;
    while (s.next()) {
        QStringList row;
        for (int i = 0; i < s.columnCount(); ++i)
            row << s.value(i).toString();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace datatest
