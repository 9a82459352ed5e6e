#pragma once
// The sends to the central database killed part-way: a child process forked
// from the test runs a period's e-report send or an owner line's e-extract on
// a session of its own, stops at a point of the send (before its transaction,
// after its begin, its delete, one of its rows, its insert, its stamp or the
// line's counts, or after its commit) and is killed there with SIGKILL, as a
// workstation switched off or a program ended from the task list. The
// central table then holds every row of the send or none (the period's stamp
// and the owner line's code and counts with them), and a send made after the
// kill completes.
//
// The child tells each point it reaches on a pipe and waits there to be
// killed. A row of a statement is stopped at inside the engine: on SQLite by
// the connection's row hook in the child, on PostgreSQL by a trigger of the
// row that waits for an advisory lock the test holds (the test sees the
// child's server session wait for it).
//
// P names what SendFixture's P names; Tables the program's tables struct
// (OrderLines, Sent and the rest of flockExtractTables).

#include "flocksendfixture.h"

#include "families/flock/extracts/flockextract.h"
#include "families/flock/extracts/flockprofile.h"

#include "platform/core/clock.h"
#include "platform/data/connection.h"
#include "platform/data/statement.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>

#include <csignal>
#include <optional>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace flockkilltest {

// A child process of the test that tells the points it reaches.
class Child
{
public:
    Child() = default;
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child() { kill(); }

    // Runs `work` in a child process, which ends when it returns (its exit
    // code 0 when it answered true) and never returns into the test.
    template<class Work>
    bool start(Work &&work)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return false;
        std::fflush(nullptr);
        m_pid = ::fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            ::close(ends[0]);
            m_write = ends[1];
            const bool done = work(*this);
            tell(done ? "end" : "failed");
            ::_exit(done ? 0 : 1);
        }
        ::close(ends[1]);
        m_read = ends[0];
        return true;
    }

    // In the child: tells `point` and waits there until it is killed.
    void stayAt(const char *point)
    {
        tell(point);
        for (;;)
            ::pause();
    }
    // In the child: tells a line (a failure's text, say).
    void tell(const std::string &line)
    {
        const std::string out = line + '\n';
        for (size_t at = 0; at < out.size();) {
            const ssize_t n = ::write(m_write, out.data() + at, out.size() - at);
            if (n <= 0)
                return;
            at += size_t(n);
        }
    }

    // In the test: the child's lines until `point`; false when the child
    // ended first, `told` then holding what it said.
    bool waitFor(const std::string &point, std::string *told)
    {
        for (;;) {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                const std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                if (line == point)
                    return true;
                *told += line + "; ";
                continue;
            }
            char chunk[256];
            const ssize_t n = ::read(m_read, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            m_buffer.append(chunk, size_t(n));
        }
    }
    // In the test: whether the child still runs.
    bool running() const { return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; }
    // In the test: kills the child with SIGKILL and waits until it is gone.
    void kill()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_read >= 0)
            ::close(m_read);
        m_read = -1;
    }

private:
    pid_t m_pid = -1;
    int m_read = -1;
    int m_write = -1;
    std::string m_buffer;
};

// A row a send is stopped at: the `count`-th row inserted into (or updated
// in) the table `label` on SQLite, the row `condition` names (over NEW) on
// PostgreSQL.
struct RowStop
{
    const char *label;
    bool update;
    int count;
    const char *condition;
};

// One point of a send: a step of the e-report's send, a row, or the end of
// the send (committed).
struct Point
{
    const char *name;
    std::optional<common::ereports::SendStep> step;
    std::optional<RowStop> row;
    bool committed = false;
};

template<class P, class Tables>
class KilledSendFixture : public flocksendtest::SendFixture<P>
{
protected:
    using Step = common::ereports::SendStep;

    // The SQL name of the table `label` on `session`, and its name alone.
    static QString sqlName(data::Session &session, const char *label)
    {
        const data::Statement probe(session, QStringLiteral("SELECT 1 FROM {%1}").arg(QString::fromLatin1(label)));
        return probe.sql().section(QStringLiteral(" FROM "), 1).trimmed();
    }
    static QByteArray bareName(const QString &sql)
    {
        QString name = sql.section(QLatin1Char('.'), -1);
        name.remove(QLatin1Char('"'));
        return name.toUtf8();
    }

    struct RowHook
    {
        QByteArray table;
        int op;
        int count;
        int seen;
        Child *child;
    };
    static void onRow(void *context, int op, const char *, const char *table, sqlite3_int64)
    {
        auto *hook = static_cast<RowHook *>(context);
        if (op == hook->op && qstricmp(table, hook->table.constData()) == 0 && ++hook->seen == hook->count)
            hook->child->stayAt("row");
    }

    // The advisory lock a stopped row waits for: the test program's own.
    static qint64 lockKey() { return qint64(QCoreApplication::applicationPid()); }

    // Runs `send` on a session of its own in a child process stopped at
    // `point` and kills the child there. `send` answers whether the send was
    // made; it calls `stayAt` at the point's step.
    template<class Send>
    void killAt(const Point &point, Send &&send)
    {
        const bool postgres = this->isPostgres();
        QString trigger;
        if (point.row && postgres) {
            // The row waits for the lock the test holds.
            const QString table = sqlName(*this->session, point.row->label);
            const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.')
                                                                    : QString();
            trigger = QStringLiteral("hb_stop_%1").arg(lockKey());
            this->exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1%2() RETURNS trigger AS $$ BEGIN "
                                      "PERFORM pg_advisory_xact_lock(%3); RETURN NEW; END $$ LANGUAGE plpgsql")
                           .arg(schema, trigger).arg(lockKey()));
            this->exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW%4 EXECUTE FUNCTION %5%1()")
                           .arg(trigger, QLatin1String(point.row->update ? "UPDATE" : "INSERT"), table,
                                point.row->condition ? QStringLiteral(" WHEN (%1)").arg(QLatin1String(point.row->condition))
                                                     : QString(),
                                schema));
            trigger += QStringLiteral(" ON ") + table;
            this->exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(lockKey()));
        }
        Child child;
        ASSERT_TRUE(child.start([&](Child &c) {
            const std::unique_ptr<data::Session> own = this->newSession();
            if (const data::Result r = own->connect(); !r) {
                c.tell(r.text().toStdString());
                return false;
            }
            RowHook hook{};
            if (point.row && !postgres) {
                const QVariant handle = own->connection().query().driver()->handle();
                if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
                    return false;
                hook = {bareName(sqlName(*own, point.row->label)), point.row->update ? SQLITE_UPDATE : SQLITE_INSERT,
                        point.row->count, 0, &c};
                sqlite3_update_hook(*static_cast<sqlite3 *const *>(handle.constData()), &onRow, &hook);
            }
            const bool sent = send(*own, c);
            if (sent && point.committed)
                c.stayAt(point.name);
            return sent;
        }));
        std::string told;
        if (point.row && postgres) {
            // Until the child's server session waits for the lock.
            bool waiting = false;
            while (!waiting && child.running())
                waiting = this->rows(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted"
                                                    " AND objid = %1")
                                         .arg(lockKey()))
                          == QStringList{QStringLiteral("1")};
            EXPECT_TRUE(waiting) << point.name << ": the child ended before the row";
        } else {
            EXPECT_TRUE(child.waitFor(point.row ? "row" : point.name, &told))
                << point.name << ": the child ended before it: " << told;
        }
        child.kill();
        if (!trigger.isEmpty()) {
            this->exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(lockKey()));
            this->exec(QStringLiteral("DROP TRIGGER ") + trigger);
        }
    }

    // The central rows of a report and the periods' stamps.
    QStringList reportState(const QString &central)
    {
        return this->rows(QStringLiteral("SELECT * FROM {%1} ORDER BY 1, 2, 3, 4").arg(central)) + this->stamps();
    }

    // Kills the send of `kind` at every point: each leaves the central table
    // and the stamps as before the send, or (once committed) as a whole send
    // leaves them; a send after each kill completes. `restore` puts the
    // central rows back as they were before any send.
    void expectKilledReportSendsLeaveAllOrNothing(const char *kind, const RowStop &row, const std::function<void()> &restore)
    {
        using namespace common::ereports;
        core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
        core::ClockOverride over(clock);
        const QString k = QString::fromLatin1(kind);
        const QString central = QString::fromLatin1(P::profile().kind(k)->report().table->label);
        const auto reset = [&] {
            restore();
            this->exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = 4242, UKUPNOSTAVKI = 5"));
        };
        reset();
        const QStringList before = reportState(central);
        const SendOutcome whole = this->send(k);
        ASSERT_TRUE(whole.sent) << whole.message.toStdString();
        ASSERT_GE(whole.rows, row.count);
        const QStringList after = reportState(central);
        ASSERT_NE(after, before);
        const RequestPeriod period = this->period(k);
        const Organisation organisation{P::organisation, flocksendtest::kUs + QStringLiteral("  ")};
        const Point points[] = {{"named", Step::Named, {}}, {"begun", Step::Begun, {}}, {"deleted", Step::Deleted, {}},
                                {"row", {}, row},           {"inserted", Step::Inserted, {}},
                                {"committing", Step::Committing, {}}, {"committed", {}, {}, true}};
        for (const Point &point : points) {
            SCOPED_TRACE(point.name);
            reset();
            killAt(point, [&](data::Session &own, Child &child) {
                return sendRequestPeriod(own, P::profile(), organisation, period, [&](SendStep step) {
                           if (point.step == step)
                               child.stayAt(point.name);
                           return data::Result();
                       }).sent;
            });
            EXPECT_EQ(reportState(central), point.committed ? after : before);
            const SendOutcome again = this->send(k);
            EXPECT_TRUE(again.sent) << again.message.toStdString();
            EXPECT_EQ(reportState(central), after);
        }
    }

    // The e-extract of owner V1's line of order 31: forty animals, one of
    // three of part B.
    QList<common::extracts::FlockExtractRow> extractRows()
    {
        QList<common::extracts::FlockExtractRow> rows;
        for (int i = 1; i <= 40; ++i) {
            common::extracts::FlockExtractRow r;
            r.id = QStringLiteral("RS%1").arg(i, 3, 10, QLatin1Char('0'));
            r.tattoo = r.id.right(3);
            r.sex = i % 5 == 0 ? QStringLiteral("M") : QString::fromUtf8("Ž");
            r.breed = P::breed;
            r.breedNumber = P::breedId;
            r.part = i % 3 == 0 ? QStringLiteral("B") : QStringLiteral("A");
            r.number = QStringLiteral("HB:%1").arg(i);
            r.born = core::dayNumber(2020, 1, 1) + i;
            r.owner = QStringLiteral("V1");
            r.ownerName = QStringLiteral("Vlasnik V1");
            r.holdingNumber = QStringLiteral("B1");
            r.registryHolding = 700;
            r.office = QStringLiteral("R1");
            rows << r;
        }
        return rows;
    }
    QStringList extractState(const QString &code)
    {
        return this->rows(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT REDBR), COALESCE(MIN(REDBR), 0), COALESCE(MAX(REDBR), 0) FROM {EIZVODO}"
                                         " WHERE OZNAKA = :c"),
                          {{QStringLiteral("c"), code}})
               + this->rows(QStringLiteral("SELECT KOD, BROJ_GRLA, UKUPNO_B, UKUPNO_C FROM {IZVSTAV} WHERE BROJ = 31"));
    }

    void expectKilledExtractSendsLeaveAllOrNothing()
    {
        using namespace common::extracts;
        using OrderLines = typename Tables::OrderLines;
        ASSERT_TRUE(datatest::insertRow<OrderLines>(*this->session, [](OrderLines &z) {
            z.BROJ = 31;
            z.SH_VLASNIKA = QStringLiteral("V1");
        }));
        const auto reset = [&] {
            this->exec(QStringLiteral("DELETE FROM {EIZVODO}"));
            this->exec(QStringLiteral("UPDATE {IZVSTAV} SET KOD = 'STARI', BROJ_GRLA = 9, UKUPNO_B = 4, UKUPNO_C = 5"));
        };
        const FlockExtractTables tables = flockExtractTables<Tables>(QStringLiteral("M"));
        const QList<FlockExtractRow> rows = extractRows();
        FlockSend send;
        send.order = 31;
        send.owner = QStringLiteral("V1");
        send.code = flockExtractCode(31, core::dayNumber(2025, 8, 20), 3721500);
        send.organisation = flocksendtest::kUs;
        send.year = 2025;
        send.now = QDateTime(QDate(2025, 8, 20), QTime(10, 20, 15));
        reset();
        const QStringList before = extractState(send.code);
        ASSERT_EQ(before, (QStringList{QStringLiteral("0|0|0|0"), QStringLiteral("STARI|9|4|5")}));
        const QStringList after = {QStringLiteral("40|40|1|40"), send.code + QStringLiteral("|40|13|27")};
        const Point points[] = {{"first row", {}, RowStop{"EIZVODO", false, 1, "NEW.REDBR = 1"}},
                                {"a middle row", {}, RowStop{"EIZVODO", false, 20, "NEW.REDBR = 20"}},
                                {"last row", {}, RowStop{"EIZVODO", false, 40, "NEW.REDBR = 40"}},
                                {"the line's counts", {}, RowStop{"IZVSTAV", true, 1, nullptr}},
                                {"committed", {}, {}, true}};
        for (const Point &point : points) {
            SCOPED_TRACE(point.name);
            reset();
            killAt(point, [&](data::Session &own, Child &) { return bool(sendFlockExtract(own, tables, rows, send).result); });
            EXPECT_EQ(extractState(send.code), point.committed ? after : before);
            reset();
            const FlockSendOutcome again = sendFlockExtract(*this->session, tables, rows, send);
            EXPECT_TRUE(again.result) << again.result.text().toStdString();
            EXPECT_EQ(extractState(send.code), after);
        }
    }
};

} // namespace flockkilltest

// The killed sends both programs test alike, for the suite `Suite` over a
// KilledSendFixture: the productivity control (forty ewes, each with a lamb
// of the period), the culled animals (their work table filled inside the
// send) and an owner line's e-extract.
#define FLOCK_KILLED_SEND_CASES(Suite)                                                                                        \
    TEST_P(Suite, AKilledReportSendLeavesAllItsRowsOrNoneAndTheNextSendCompletes)                                             \
    {                                                                                                                          \
        for (int i = 1; i <= 40; ++i) {                                                                                       \
            const QString dam = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));                                        \
            animal(dam, QString::fromUtf8("Ž"));                                                                              \
            birth(QStringLiteral("L%1").arg(i), dam, QStringLiteral("J"), core::dayNumber(2024, 3, 1) + i);                  \
        }                                                                                                                      \
        expectKilledReportSendsLeaveAllOrNothing("1", {"EIOKP", false, 20, "TRIM(NEW.ACS) = 'D20'"}, [this] {                        \
            exec(QStringLiteral("DELETE FROM {EIOKP}"));                                                                      \
            seedCentral("EIOKP", "ACS");                                                                                      \
        });                                                                                                                    \
        culledAfterASale("E1", "E2", "RAM1", "E3");                                                                           \
        expectKilledReportSendsLeaveAllOrNothing("I", {"EIIZLUCEN_O", false, 2, "TRIM(NEW.ID) = 'RAM1'"}, [this] {                  \
            exec(QStringLiteral("DELETE FROM {EIIZLUCEN_O}"));                                                                \
            seedCentral("EIIZLUCEN_O", "ID");                                                                                 \
        });                                                                                                                    \
    }                                                                                                                          \
    TEST_P(Suite, AKilledExtractSendLeavesAllItsRowsAndTheLineOrNoneAndTheNextSendCompletes)                                  \
    {                                                                                                                          \
        expectKilledExtractSendsLeaveAllOrNothing();                                                                           \
    }
