#pragma once
// Sends to the central database killed part-way: a child process forked from
// the test runs a send on a session of its own, stops at a point of it (a
// step the send tells, a row of one of its statements, or after its commit)
// and is killed there with SIGKILL, as a workstation switched off or a
// program ended from the task list.
//
// The child tells each point it reaches on a pipe and waits there to be
// killed. A row of a statement is stopped at inside the engine: on SQLite by
// the connection's row hook in the child, on PostgreSQL by a trigger of the
// row that waits for an advisory lock the test holds (the test sees the
// child's server session wait for it).

#include "common/ereports/centralsend.h"

#include "platform/data/connection.h"
#include "platform/data/filechecks.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <memory>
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
        // The files' checks run on threads of their own: a child forked
        // while one holds a lock of the engine would wait for it forever.
        data::FileChecks::instance().waitForAll();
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
    bool running()
    {
        if (m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_pid = -1;   // ended, and reaped: never signalled again
        return m_pid > 0;
    }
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

// The killing of a send over a test on each engine (Base: a DatabaseTest).
template<class Base>
class Killing : public Base
{
protected:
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
            // Until the child's server session waits for the lock; a pause
            // between two looks leaves the CPUs to the child and the server,
            // which a tight loop of questions took from them.
            bool waiting = false;
            while (!waiting && child.running()) {
                waiting = this->rows(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted"
                                                    " AND objid = %1")
                                         .arg(lockKey()))
                          == QStringList{QStringLiteral("1")};
                if (!waiting)
                    QThread::msleep(2);
            }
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

};

} // namespace flockkilltest
