// A register without books over the small flock on each engine: its lambing
// register PJAG keeps no remark and no owner at registration, so nothing is
// kept out and a date's lambs are numbered by owner, then row; the closing
// from a typed start, its refusal below the year's highest number, the
// deletion, the copy into the sheep, the tattoos and a role left empty.

#include "families/flock/calvingregister/breedregister.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/filechecks.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <algorithm>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace breedregistertest {

namespace br = flock::birthregister;
using namespace smallherd;

qint32 on(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

br::BreedRegister breedRegister()
{
    br::BreedRegister r;
    common::birthregister::RegisterTables &t = r.profile.tables;
    t.births = {.table = QStringLiteral("PJAG"), .rowId = QStringLiteral("RECNO"), .birthDay = QStringLiteral("DATUM"),
                .owner = QStringLiteral("SH_VLASNIKA"), .registerYear = QStringLiteral("GODREG"),
                .registerNumber = QStringLiteral("BROJ_REGISTRA"), .damTattoo = QStringLiteral("TETOVIR_M"),
                .newborn = QStringLiteral("ACS"), .tattoo = QStringLiteral("TETOVIR")};
    t.animals = {.table = QStringLiteral("Ovce"), .identifier = QStringLiteral("ACS"),
                 .registerYear = QStringLiteral("GODREG"), .registerNumber = QStringLiteral("BROJ_REGISTRA")};
    r.roles.breed = QStringLiteral("RASA");
    return r;
}

class BreedRegisterTest : public datatest::DatabaseTest
{
protected:
    BreedRegisterTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        lamb("R2", "0002", on(2024, 3, 10));
        lamb("R1", "0002", on(2024, 3, 10));
        lamb("R3", "0001", on(2024, 3, 10));
        lamb("R4", "0001", on(2024, 3, 5));
        lamb("R5", "0001", on(2024, 3, 6), "VIRT");
        datatest::insertRow<Ovce>(*session, [](Ovce &o) { o.ACS = QStringLiteral("A-R4"); });
    }

    void lamb(const char *row, const char *owner, qint32 on, const char *breed = "IDF")
    {
        datatest::insertRow<PJAG>(*session, [&](PJAG &j) {
            j.RECNO = QString::fromLatin1(row);
            j.ACS = QStringLiteral("A-") + j.RECNO;
            j.SH_VLASNIKA = QString::fromLatin1(owner);
            j.DATUM = on;
            j.RASA = QString::fromLatin1(breed);
            j.GODREG = 2024;
        });
    }

    QStringList column(const QString &sql)
    {
        QStringList out;
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec());
        while (st.next())
            out << st.value(0).toString().trimmed() + QLatin1Char('|') + st.value(1).toString().trimmed();
        return out;
    }
    QStringList numbers() { return column(QStringLiteral("SELECT RECNO, BROJ_REGISTRA FROM {PJAG} ORDER BY RECNO")); }
};

TEST_P(BreedRegisterTest, ClosingDeletionAndCopy)
{
    const br::BreedRegister r = breedRegister();
    const br::BreedPeriod march{.breed = QStringLiteral("IDF"), .from = on(2024, 3, 1), .to = on(2024, 3, 31)};
    const br::BreedClosing closed = br::closeBreedRegister(*session, r, march, 20);
    ASSERT_TRUE(closed.ok()) << closed.result.text().toStdString();
    EXPECT_EQ(closed.numbered, 4);
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("R1|23"), QStringLiteral("R2|24"), QStringLiteral("R3|22"),
                                      QStringLiteral("R4|21"), QStringLiteral("R5|0")}));
    qint32 shown = 0;
    ASSERT_TRUE(br::shownMaximum(*session, r, QStringLiteral("IDF"), on(2024, 4, 1), &shown));
    EXPECT_EQ(shown, 24);
    lamb("R6", "0001", on(2024, 4, 2));
    EXPECT_TRUE(br::closeBreedRegister(*session, r, {QStringLiteral("IDF"), on(2024, 4, 1), on(2024, 4, 30)}, 3)
                    .belowMaximum);
    ASSERT_TRUE(br::copyBreedNumbersIntoAnimals(*session, r, march.from, march.to, false));
    EXPECT_EQ(column(QStringLiteral("SELECT ACS, BROJ_REGISTRA FROM {Ovce}")), QStringList{QStringLiteral("A-R4|21")});
    int cleared = 0;
    ASSERT_TRUE(br::deleteBreedNumbers(*session, r, march, &cleared));
    EXPECT_EQ(cleared, 4);
    EXPECT_EQ(numbers().first(), QStringLiteral("R1|0"));
}

TEST_P(BreedRegisterTest, TattoosAndARoleLeftEmpty)
{
    br::BreedRegister r = breedRegister();
    const br::FlockTattooOutcome out = br::assignFlockTattoos(
        *session, r,
        {.period = {.breed = QStringLiteral("IDF"), .from = on(2024, 3, 1), .to = on(2024, 3, 31)}, .first = 7,
         .format = {.digits = 4, .withYear = true, .yearBefore = true}});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.given, 4);
    EXPECT_EQ(column(QStringLiteral("SELECT RECNO, TETOVIR FROM {PJAG} WHERE RECNO = 'R4'")),
              QStringList{QStringLiteral("R4|240007")});
    int cleared = 0;
    ASSERT_TRUE(br::clearFlockTattoos(*session, r, {.period = {.from = on(2024, 3, 1), .to = on(2024, 3, 31)}}, &cleared));
    EXPECT_EQ(cleared, 5);   // every breed's row of the period, the other breed's empty tattoo too
    EXPECT_TRUE(column(QStringLiteral("SELECT RECNO, TETOVIR FROM {PJAG} WHERE TETOVIR <> ''")).isEmpty());
    r.roles.breed.clear();
    const br::BreedClosing refused = br::closeBreedRegister(*session, r, {QStringLiteral("IDF"), 0, 99999}, 0);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.result.text().contains(QStringLiteral("roles.breed"))) << refused.result.text().toStdString();
}

// A first closing over births the server never analysed (a bulk entry just
// made) is planned as a join, as after the analysis: 20,000 births close in
// at most ten times the analysed time.
TEST_P(BreedRegisterTest, AClosingOverANeverAnalysedTableTakesAboutItsAnalysedTime)
{
    if (!isPostgres())
        GTEST_SKIP() << "the server plans by statistics on PostgreSQL only";
    exec(QStringLiteral("ALTER TABLE {PJAG} SET (autovacuum_enabled = false)"));
    exec(QStringLiteral("INSERT INTO {PJAG} (RECNO, ACS, SH_VLASNIKA, DATUM, RASA, GODREG, BROJ_REGISTRA)"
                        " SELECT 'B' || g, 'A-B' || g, LPAD((g % 50)::text, 4, '0'), :from + g / 200, 'MER', 2024, 0"
                        " FROM generate_series(1, 20000) g"),
         {{QStringLiteral("from"), on(2023, 10, 1)}});
    ASSERT_EQ(rows(QStringLiteral("SELECT COALESCE(last_analyze, last_autoanalyze) IS NULL FROM pg_stat_user_tables"
                                  " WHERE relid = to_regclass(:t)"),
                   {{QStringLiteral("t"), data::Statement(*session, QStringLiteral("SELECT 1 FROM {PJAG}"))
                                              .sql()
                                              .section(QStringLiteral(" FROM "), 1)
                                              .trimmed()}}),
              QStringList{QStringLiteral("true")});
    const br::BreedRegister r = breedRegister();
    const br::BreedPeriod all{.breed = QStringLiteral("MER"), .from = on(2023, 10, 1), .to = on(2024, 9, 30)};
    const auto timed = [&]() -> qint64 {
        QElapsedTimer clock;
        clock.start();
        const br::BreedClosing out = br::closeBreedRegister(*session, r, all, 0);
        EXPECT_TRUE(out.ok()) << out.result.text().toStdString();
        EXPECT_EQ(out.numbered, 20000);
        return clock.elapsed();
    };
    const qint64 first = timed();
    exec(QStringLiteral("UPDATE {PJAG} SET BROJ_REGISTRA = 0 WHERE RASA = 'MER'"));
    exec(QStringLiteral("ANALYZE {PJAG}"));
    const qint64 analysed = timed();
    EXPECT_LE(first, 10 * std::max<qint64>(analysed, 50)) << first << " ms against " << analysed << " ms";
}

// A workstation killed while its closing waits for the births' lock: the
// server ends its statement (and lets its place in the queue go) within
// seconds, not when the lock is let go.
TEST_P(BreedRegisterTest, AKilledClosingsStatementEndsOnTheServerWithinSeconds)
{
    if (!isPostgres())
        GTEST_SKIP() << "a server's statement: PostgreSQL only";
    // This workstation holds the births' table as a closing does.
    ASSERT_TRUE(session->begin());
    exec(QStringLiteral("LOCK TABLE {PJAG} IN SHARE ROW EXCLUSIVE MODE"));
    const QStringList holder = rows(QStringLiteral("SELECT pg_backend_pid()"));
    ASSERT_EQ(holder.size(), 1);
    // A third connection watches the server (the holder's own view of it
    // stays as its transaction first saw it). Only workstations this holder
    // blocks count: other test programs share the server, and an autovacuum
    // worker that comes to the locked table waits for it too.
    const QString waiting = QStringLiteral(
        "SELECT pid FROM pg_stat_activity WHERE backend_type = 'client backend' AND %1 = ANY (pg_blocking_pids(pid))")
                                .arg(holder.first());
    std::unique_ptr<data::Session> watcher = newSession();
    ASSERT_TRUE(watcher->connect());
    const auto waiters = [&] {
        int count = 0;
        data::Statement st(*watcher, waiting);
        EXPECT_TRUE(st.exec());
        while (st.next())
            ++count;
        return count;
    };
    // The files' checks run on threads of their own: a child forked while
    // one holds a lock of the engine would wait for it forever.
    data::FileChecks::instance().waitForAll();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other workstation: waits as long as it takes, until it is killed.
        settings.busyTimeoutMs = 600000;
        std::unique_ptr<data::Session> other = newSession();
        if (other->connect())
            (void)br::closeBreedRegister(*other, breedRegister(),
                                         {.breed = QStringLiteral("IDF"), .from = on(2024, 3, 1), .to = on(2024, 3, 31)}, 0);
        _exit(0);
    }
    QElapsedTimer clock;
    clock.start();
    int count = 0;
    while ((count = waiters()) == 0 && clock.elapsed() < 120000)
        QThread::msleep(50);
    ASSERT_EQ(count, 1) << "the closing never came to wait for the lock";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    clock.restart();
    while (waiters() > 0 && clock.elapsed() < 60000)
        QThread::msleep(50);
    const qint64 ended = clock.elapsed();
    ASSERT_TRUE(session->rollback());
    EXPECT_LE(ended, 10000) << "the dead workstation's statement ran on for " << ended << " ms";
}

INSTANTIATE_TEST_SUITE_P(Engines, BreedRegisterTest, HB_ENGINES);

} // namespace breedregistertest
