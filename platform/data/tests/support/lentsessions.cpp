#include "lentsessions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>

#include <libpq-fe.h>

#include <utility>

namespace datatest {

namespace {

// Idle sessions kept for each test program: as many as its tests open at
// once, about; one more is ended when it comes back.
constexpr size_t kMostIdleSessions = 8;

LentSessions *theLender = nullptr;

PGconn *libpqOf(const QString &name)
{
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    const QVariant handle = db.isValid() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// Runs `sql` (no rows, or none); true when the server took it and the
// session is idle.
bool runQuietly(PGconn *pg, const char *sql)
{
    PGresult *result = PQexec(pg, sql);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    PQclear(result);
    return (status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY) && PQstatus(pg) == CONNECTION_OK
        && PQtransactionStatus(pg) == PQTRANS_IDLE;
}

} // namespace

LentSessions::LentSessions()
    : m_server(data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"))),
      m_process(QCoreApplication::applicationPid())
{
}

LentSessions::~LentSessions()
{
    closeIdle();
}

bool LentSessions::lendsTo(const data::ConnectionSettings &s) const
{
    // A forked child shares its parent's sockets: it logs in itself.
    if (m_ending || QCoreApplication::applicationPid() != m_process || !QCoreApplication::instance()
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    return s.host == m_server.host && s.port == m_server.port && s.serverDatabase == m_server.serverDatabase
        && s.user == m_server.user && s.password == m_server.password;
}

QString LentSessions::take(const data::ConnectionSettings &settings)
{
    if (!lendsTo(settings))
        return {};
    while (!m_idle.empty()) {
        const QString name = m_idle.back();
        m_idle.pop_back();
        if (readyToLend(name))
            return name;
        end(name);
    }
    return logIn();
}

QString LentSessions::logIn()
{
    const QString name = QStringLiteral("hb_lent_session_%1").arg(++m_made);
    {
        QSqlDatabase db = data::ServerSessions::addDatabase(name, m_server);
        db.open();
    }
    PGconn *pg = libpqOf(name);
    if (!pg || PQstatus(pg) != CONNECTION_OK) {
        end(name);
        return {};
    }
    // What the driver set once it had logged in, for the session's next
    // users: DISCARD ALL takes it back to the server's defaults.
    PGresult *set = PQexec(pg, "SELECT string_agg(format('SET %s = %L', name, setting), '; ' ORDER BY name) "
                               "FROM pg_settings WHERE source = 'session'");
    const bool read = set && PQresultStatus(set) == PGRES_TUPLES_OK && PQntuples(set) == 1;
    if (read)
        m_settings.insert(name, QByteArray(PQgetvalue(set, 0, 0)));
    PQclear(set);
    if (!read) {
        end(name);
        return {};
    }
    return name;
}

bool LentSessions::readyToLend(const QString &name)
{
    PGconn *pg = libpqOf(name);
    if (!pg || PQstatus(pg) != CONNECTION_OK)
        return false;
    // The round trip a session that was ended fails (an empty query when
    // the driver set nothing).
    return runQuietly(pg, m_settings.value(name).constData());
}

void LentSessions::giveBack(const QString &name, bool reusable)
{
    PGconn *pg = libpqOf(name);
    bool keep = reusable && !m_ending && pg && PQstatus(pg) == CONNECTION_OK
        && PQpipelineStatus(pg) == PQ_PIPELINE_OFF && m_idle.size() < kMostIdleSessions;
    // Results the last user left unread are read now; a statement still at
    // work or a transaction left open ends the session, as closing it would.
    while (keep) {
        if (!PQconsumeInput(pg) || PQisBusy(pg)) {
            keep = false;
            break;
        }
        PGresult *left = PQgetResult(pg);
        if (!left)
            break;
        PQclear(left);
    }
    keep = keep && PQtransactionStatus(pg) == PQTRANS_IDLE && runQuietly(pg, "DISCARD ALL");
    if (keep)
        m_idle.push_back(name);
    else
        end(name);
}

void LentSessions::closeIdle()
{
    const std::vector<QString> idle = std::exchange(m_idle, {});
    for (const QString &name : idle)
        end(name);
}

void LentSessions::stopLending()
{
    m_ending = true;
    closeIdle();
}

void LentSessions::end(const QString &name)
{
    m_settings.remove(name);
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void lendServerSessions()
{
    if (theLender || qEnvironmentVariableIsEmpty("HERDBOOK_PG_URL") || !QCoreApplication::instance())
        return;
    theLender = new LentSessions;
    data::ServerSessions::install(theLender);
    // The sessions end before the application (and Qt's drivers) go; a
    // connection closed after that ends its own.
    qAddPostRoutine([] {
        data::ServerSessions::install(nullptr);
        theLender->stopLending();
    });
}

// Every test program that reaches the test server through this support
// lends its sessions from its start.
Q_COREAPP_STARTUP_FUNCTION(lendServerSessions)

LentSessions *lentSessions()
{
    return theLender;
}

} // namespace datatest
