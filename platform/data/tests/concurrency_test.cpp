// Workstations at the same moment: several sessions, each on a thread and a
// connection of its own, open missing tables together and number rows of one
// auto-numbered key together, on every engine.

#include "datatestsupport.h"

#include "platform/data/exec.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/EVDETAIL.h"
#include "testdict_dict/tables/EVENTS.h"
#include "testdict_dict/tables/NOTES.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSet>

#include <latch>
#include <mutex>
#include <thread>
#include <vector>

using namespace testdict;
using data::Result;

namespace {

class ConcurrencyTest : public datatest::EngineTest
{
protected:
    // Runs `work` on `count` threads at once, each with a session of its own
    // (made, used and destroyed on its thread); the failures come back as texts.
    QStringList together(int count, const std::function<QStringList(data::Session &, int)> &work)
    {
        std::latch start(count);
        std::mutex lock;
        QStringList failures;
        std::vector<std::thread> threads;
        for (int t = 0; t < count; ++t)
            threads.emplace_back([&, t] {
                std::unique_ptr<data::Session> own = newSession();
                start.arrive_and_wait();
                const QStringList f = work(*own, t);
                own.reset();
                const std::lock_guard<std::mutex> guard(lock);
                failures += f;
            });
        for (std::thread &t : threads)
            t.join();
        return failures;
    }
};

TEST_P(ConcurrencyTest, MissingTablesOpenedTogetherAreCreatedOnce)
{
    const QStringList failures = together(4, [](data::Session &s, int) {
        QStringList f;
        const data::TableDef *tables[] = {&PLACES::def(), &OWNERS::def(), &ANIMALS::def(), &EVENTS::def(),
                                          &EVDETAIL::def(), &NOTES::def()};
        for (const data::TableDef *t : tables) {
            const Result r = s.access(*t).open();
            if (!r)
                f << QStringLiteral("%1: %2").arg(QString::fromUtf8(t->label), r.text());
        }
        return f;
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    auto &places = session->access<PLACES>();
    ASSERT_TRUE(places.open());
    session->record<PLACES>().SIFRA = QStringLiteral("NS");
    EXPECT_TRUE(places.insert());
}

TEST_P(ConcurrencyTest, AutoNumbersAreNeverTakenTwice)
{
    ASSERT_TRUE(session->access<EVENTS>().open());
    // Eight workstations take turns at one write lock: on a machine busy with
    // other work one of them may wait longer than a user's ten seconds for its
    // turn, which is not what is looked at here.
    settings.busyTimeoutMs = 120000;
    constexpr int kSessions = 8, kInserts = 25;
    std::mutex lock;
    QList<int> taken;
    const QStringList failures = together(kSessions, [&](data::Session &s, int t) {
        QStringList f;
        auto &events = s.access<EVENTS>();
        if (Result r = events.open(); !r)
            return QStringList{r.text()};
        for (int i = 0; i < kInserts; ++i) {
            events.clearBuffer();
            s.record<EVENTS>().IDG = QStringLiteral("RS1");
            s.record<EVENTS>().OPIS = QStringLiteral("session %1, row %2").arg(t).arg(i);
            if (Result r = events.insert(); !r) {
                f << QStringLiteral("%1 (%2)").arg(r.text()).arg(r.code());
                continue;
            }
            const std::lock_guard<std::mutex> guard(lock);
            taken << s.record<EVENTS>().RBR;
        }
        return f;
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    std::sort(taken.begin(), taken.end());
    QList<int> expected;
    for (int i = 1; i <= kSessions * kInserts; ++i)
        expected << i;
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT RBR) FROM {EVENTS}")), QStringList{QString::number(kSessions * kInserts)});
}

// Another workstation's open transaction holds the row: a transaction that
// needs it gives up after its wait (SQLite already at its begin, which takes
// the write lock; PostgreSQL at the statement), and works once it is let go.
TEST_P(ConcurrencyTest, ATransactionWaitsForALockNoLongerThanItsWait)
{
    auto &places = session->access<PLACES>();
    ASSERT_TRUE(places.open());
    session->record<PLACES>().SIFRA = QStringLiteral("NS");
    ASSERT_TRUE(places.insert());
    const QString rename = QStringLiteral("UPDATE {PLACES} SET NAZIV = :n WHERE SIFRA = 'NS'");
    std::unique_ptr<data::Session> holder = newSession();
    ASSERT_TRUE(holder->connect());
    ASSERT_TRUE(holder->begin());
    ASSERT_TRUE(data::exec(*holder, rename, {{QStringLiteral("n"), QStringLiteral("Held")}}));

    data::ConnectionSettings quick = session->settings();
    quick.busyTimeoutMs = 300;
    data::Session waiting(session->dictionary(), quick);
    ASSERT_TRUE(waiting.connect());
    QElapsedTimer clock;
    clock.start();
    Result r = waiting.begin();
    if (r) {
        r = data::exec(waiting, rename, {{QStringLiteral("n"), QStringLiteral("Waiting")}});
        (void)waiting.rollback();
    }
    const qint64 waited = clock.elapsed();
    EXPECT_FALSE(r);
    EXPECT_GE(waited, 250);
    EXPECT_LT(waited, 5000);
    EXPECT_FALSE(waiting.inTransaction());

    ASSERT_TRUE(holder->rollback());
    ASSERT_TRUE(waiting.begin());
    EXPECT_TRUE(data::exec(waiting, rename, {{QStringLiteral("n"), QStringLiteral("Let go")}}));
    EXPECT_TRUE(waiting.commit());
    EXPECT_EQ(rows(QStringLiteral("SELECT NAZIV FROM {PLACES}")), QStringList{QStringLiteral("Let go")});
}

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrencyTest, HB_ENGINES);

} // namespace
