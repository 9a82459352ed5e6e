#pragma once
// Where PostgreSQL connections find their server sessions. A program has
// none: every opening logs in anew and every close ends its session. A test
// program installs one that keeps the sessions its tests closed and lends
// them to its next tests with the same login, each reset to a fresh
// session's state (a new server process for every connection was most of a
// small test's time on the server).

#include "connectionsettings.h"

#include <QtCore/QString>

class QSqlDatabase;

namespace data {

class ServerSessions
{
public:
    virtual ~ServerSessions() = default;
    // The name of an open Qt connection to the settings' server, database and
    // login, usable on this thread and in the state a fresh session has;
    // empty when there is none to lend (the connection then logs in itself).
    virtual QString take(const ConnectionSettings &settings) = 0;
    // A connection lent by take() is closed; `reusable` is false when its
    // server session was lost.
    virtual void giveBack(const QString &name, bool reusable) = 0;

    // The lender for every PostgreSQL connection opened from then on (not
    // owned; nullptr: none, each opening logs in).
    static void install(ServerSessions *sessions);
    static ServerSessions *installed();
    // The Qt connection `name` to the settings' server and database with
    // their login, not open yet: what every PostgreSQL connection logs in with.
    static QSqlDatabase addDatabase(const QString &name, const ConnectionSettings &settings);
};

} // namespace data
