#pragma once
// The statements of the data layer on one opening of a connection: the
// connection gives up every one still alive before it closes its database
// (SQLite closes no handle that has statements left, and Qt's driver goes
// with the database). On SQLite it also holds the sqlite3 handle they run on.

#include "sqlquery.h"

#include <unordered_set>

struct sqlite3;

namespace data::Internal {

struct QueryLink
{
    sqlite3 *db = nullptr;   // SQLite only
    std::unordered_set<SqlQuery::Private *> live;
    // Finalizes every statement; they answer "not open" from then on.
    void giveUpAll();
};

} // namespace data::Internal
