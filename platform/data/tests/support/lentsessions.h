#pragma once
// The PostgreSQL server sessions of a test program, lent from one test to the
// next: a server process started and logged in for every connection a test
// opens was most of a small test's time on the server.

#include "platform/data/serversessions.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <vector>

namespace datatest {

// Keeps the sessions of the test server's own login (HERDBOOK_PG_URL's) that
// the tests' connections closed, each reset to a fresh session's state when
// it comes back (DISCARD ALL: settings, role, prepared statements, temporary
// tables, advisory locks, cursors), and lends them to the next connections
// with that login, server and database, with the settings Qt's driver gave
// the session when it logged in. A session whose server process went (ended,
// a restart) is never lent again: each answers a round trip before it is
// lent. Connections of other logins, of other threads and of a forked child
// log in as a program's do.
class LentSessions : public data::ServerSessions
{
public:
    LentSessions();
    ~LentSessions() override;

    QString take(const data::ConnectionSettings &settings) override;
    void giveBack(const QString &name, bool reusable) override;

    // Ends every idle session; lent ones end when they come back.
    void closeIdle();
    // Lends no more (the application ends): the idle sessions end now, the
    // lent ones when they come back.
    void stopLending();
    int idleCount() const { return int(m_idle.size()); }

private:
    bool lendsTo(const data::ConnectionSettings &settings) const;
    QString logIn();
    bool readyToLend(const QString &name);
    void end(const QString &name);

    data::ConnectionSettings m_server;   // the login lent, as HERDBOOK_PG_URL names it
    qint64 m_process = 0;                // the process that made the sessions
    std::vector<QString> m_idle;         // the last one given back last
    // The settings Qt's driver made on each session when it logged in, as
    // SET statements that give them again after DISCARD ALL.
    QHash<QString, QByteArray> m_settings;
    int m_made = 0;
    bool m_ending = false;
};

// Installs the test program's lender for every connection opened from then on
// (once; none without HERDBOOK_PG_URL). Its sessions end with the application.
void lendServerSessions();

// The lender installed, or nullptr.
LentSessions *lentSessions();

} // namespace datatest
