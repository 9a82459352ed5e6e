#pragma once
// The statements of the data layer on one opening of a connection: the
// connection gives up every one still alive before it closes its database
// (SQLite closes no handle that has statements left, and Qt's driver goes
// with the database). On SQLite it also holds the sqlite3 handle they run on,
// on PostgreSQL libpq's connection (the one Qt's driver opened, so that Qt's
// queries and the data layer's share the server's session: its temporary
// tables, its transaction) with the names of its statements there.

#include "sqlquery.h"

#include <QtCore/QByteArray>

#include <unordered_set>
#include <utility>
#include <vector>

struct sqlite3;
struct pg_conn;

namespace data::Internal {

class WriteGate;

struct QueryLink
{
    sqlite3 *db = nullptr;   // SQLite only
    // SQLite: what a write asks first (a check of the files running, a
    // damage found); none once the connection closes.
    const WriteGate *gate = nullptr;
    pg_conn *pg = nullptr;   // PostgreSQL only
    std::unordered_set<SqlQuery::Private *> live;
    // PostgreSQL: the number of the last statement prepared on the server, and
    // the statements given up there but not yet deallocated (done in one
    // round trip once enough have gathered, outside any transaction).
    quint64 statements = 0;
    std::vector<QByteArray> stale;
    // PostgreSQL: the savepoints and their releases of nested transactions,
    // held back by the connection and sent, in order, in the round trip of the
    // next statement (or on their own before a commit or a Qt query), so that
    // they cost no round trip of their own.
    std::vector<QByteArray> pendingControls;
    // PostgreSQL: the savepoints and releases guarded writes send, each
    // prepared on the server once (its text and its name there).
    std::vector<std::pair<QByteArray, QByteArray>> controls;
    // Finalizes every statement; they answer "not open" from then on.
    void giveUpAll();
};

} // namespace data::Internal
