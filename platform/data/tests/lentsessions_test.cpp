// The PostgreSQL server sessions the test support lends from one test to the
// next: one lent again is in the state of a fresh session, one whose server
// process went is never lent again, and only the tests' own login on the
// thread and in the process that made them is lent one.

#include "platform/data/connection.h"
#include "lentsessions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

class LentSessionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("HERDBOOK_PG_URL").isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        lender = datatest::lentSessions();
        ASSERT_NE(lender, nullptr) << "the test support lends no sessions";
        settings = data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"));
        settings.databases.clear();   // no schemas of its own: nothing to drop
        // Each case starts from sessions it made itself.
        lender->closeIdle();
    }

    void TearDown() override { data::ServerSessions::install(lender); }

    std::unique_ptr<data::Connection> open(const data::ConnectionSettings &s)
    {
        static int made = 0;
        auto c = std::make_unique<data::Connection>(s, QStringLiteral("lent_sessions_test_%1").arg(++made));
        const data::Result r = c->open();
        EXPECT_TRUE(r) << r.text().toStdString();
        return r ? std::move(c) : nullptr;
    }
    std::unique_ptr<data::Connection> open() { return open(settings); }

    static QStringList column(data::Connection &c, const QString &sql)
    {
        QSqlQuery q = c.query();
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        QStringList values;
        while (q.next())
            values << q.value(0).toString();
        return values;
    }
    static QString value(data::Connection &c, const QString &sql) { return column(c, sql).value(0); }
    static void run(data::Connection &c, const QString &sql)
    {
        const data::Result r = c.exec(sql);
        EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    }

    // What a test could see of the session it was given.
    static QStringList state(data::Connection &c)
    {
        QStringList s = column(c, QStringLiteral("SELECT name || '=' || setting || ' ' || source FROM pg_settings "
                                                 "WHERE source NOT IN ('default', 'override') ORDER BY name"));
        for (const char *sql : {"SELECT current_user || ' ' || session_user",
                                "SELECT COUNT(*) FROM pg_prepared_statements",
                                "SELECT COUNT(*) FROM pg_class WHERE relnamespace = pg_my_temp_schema()",
                                "SELECT COUNT(*) FROM pg_locks WHERE pid = pg_backend_pid() AND locktype = 'advisory'",
                                "SELECT COUNT(*) FROM pg_cursors", "SELECT current_setting('search_path')"})
            s << QString::fromLatin1(sql) + QLatin1String(": ") + value(c, QString::fromLatin1(sql));
        return s;
    }

    static QString pid(data::Connection &c) { return value(c, QStringLiteral("SELECT pg_backend_pid()")); }

    datatest::LentSessions *lender = nullptr;
    data::ConnectionSettings settings;
};

TEST_F(LentSessionsTest, ASessionLentAgainIsInTheStateOfAFreshOne)
{
    // A fresh session as a program gets one.
    data::ServerSessions::install(nullptr);
    QStringList fresh;
    if (auto c = open())
        fresh = state(*c);
    data::ServerSessions::install(lender);
    ASSERT_FALSE(fresh.isEmpty());

    const QString role = QStringLiteral("hb_lent_role_%1").arg(QCoreApplication::applicationPid());
    QString first;
    {
        auto c = open();
        ASSERT_TRUE(c);
        first = pid(*c);
        EXPECT_EQ(state(*c), fresh) << "a new session of the lender differs from a program's";
        // A test leaves behind whatever a session holds.
        run(*c, QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        run(*c, QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(role));
        run(*c, QStringLiteral("SET search_path = pg_catalog"));
        run(*c, QStringLiteral("SET work_mem = '7MB'"));
        run(*c, QStringLiteral("SET DateStyle = 'German'"));
        run(*c, QStringLiteral("PREPARE hb_left AS SELECT 1"));
        run(*c, QStringLiteral("CREATE TEMP TABLE hb_left (x integer)"));
        EXPECT_EQ(column(*c, QStringLiteral("SELECT pg_advisory_lock(74321)")).size(), 1);
        run(*c, QStringLiteral("BEGIN; DECLARE hb_left CURSOR WITH HOLD FOR SELECT 1; COMMIT"));
        run(*c, QStringLiteral("SET ROLE %1").arg(role));
        EXPECT_NE(state(*c), fresh);
    }
    {
        auto c = open();
        ASSERT_TRUE(c);
        EXPECT_EQ(pid(*c), first) << "the session was not lent again";
        EXPECT_EQ(state(*c), fresh);
        // Nothing of the last user holds the lock another session asks for.
        data::ServerSessions::install(nullptr);
        if (auto other = open()) {
            EXPECT_EQ(value(*other, QStringLiteral("SELECT pg_try_advisory_lock(74321)")), QStringLiteral("true"));
        }
        run(*c, QStringLiteral("DROP ROLE %1").arg(role));
    }
}

// A session whose server process was ended is never lent again, whether it
// was ended while idle or while its connection had it.
TEST_F(LentSessionsTest, AnEndedSessionIsNeverLentAgain)
{
    for (const bool whileIdle : {true, false}) {
        SCOPED_TRACE(whileIdle ? "ended while idle" : "ended while lent");
        lender->closeIdle();
        auto other = open();
        auto c = open();
        ASSERT_TRUE(other && c);
        const QString ended = pid(*c);
        ASSERT_NE(ended, pid(*other));
        if (whileIdle)
            c.reset();
        EXPECT_EQ(value(*other, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(ended)), QStringLiteral("true"));
        while (value(*other, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(ended)) != u"0")
            QCoreApplication::processEvents();
        c.reset();
        other.reset();
        // Both sessions come back (the other one last) and the ended one is
        // passed over: the next two are the other one and a new one.
        auto next = open();
        auto after = open();
        ASSERT_TRUE(next && after);
        EXPECT_NE(pid(*next), ended);
        EXPECT_NE(pid(*after), ended);
        // Neither had to log in again for a session it found gone.
        EXPECT_EQ(next->openings(), 1);
        EXPECT_EQ(after->openings(), 1);
    }
}

// Another login, a wrong password, another thread: each logs in itself, so
// that the server checks it.
TEST_F(LentSessionsTest, OnlyTheTestsOwnLoginOnItsThreadIsLentASession)
{
    QString idle;
    if (auto c = open())
        idle = pid(*c);
    ASSERT_EQ(lender->idleCount(), 1);

    data::ConnectionSettings wrong = settings;
    wrong.password += QLatin1Char('x');
    data::Connection refused(wrong, QStringLiteral("lent_sessions_test_wrong"));
    const data::Result r = refused.open();
    EXPECT_FALSE(r) << "a wrong password was let in";
    EXPECT_EQ(lender->idleCount(), 1);

    QString onThread;
    std::thread worker([&] {
        data::Connection c(settings, QStringLiteral("lent_sessions_test_thread"));
        if (c.open())
            onThread = pid(c);
    });
    worker.join();
    EXPECT_FALSE(onThread.isEmpty());
    EXPECT_NE(onThread, idle);
    EXPECT_EQ(lender->idleCount(), 1);

    // Two at once are two sessions.
    auto a = open();
    auto b = open();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(pid(*a), idle);
    EXPECT_NE(pid(*b), idle);
}

} // namespace
