#pragma once
// Small helpers of the reviews' hand-written SQL (not part of the module's API).

#include "platform/data/error.h"
#include "platform/data/exec.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace data {
class Session;
struct TableDef;
}

namespace krave::reviews::Internal {

// Statements with named values: data::exec and data::scalar (platform/data/exec.h).
using data::scalar;
inline data::Result run(data::Session &session, const QString &sql, const QVariantMap &values = {}, int *rows = nullptr)
{
    return data::exec(session, sql, values, rows);
}
// The SQL column names of a table's fields, in declaration order.
QStringList columns(const data::TableDef &table);
// Opens a work table under `name` (creating it) and leaves it open.
data::Result openWorkTable(data::Session &session, const data::TableDef &table, const QString &name);
// Closes and drops a work table of the session. A table left behind is only
// noted in the log: the next fill empties or creates it again.
void dropWorkTable(data::Session &session, const data::TableDef &table);

} // namespace krave::reviews::Internal
