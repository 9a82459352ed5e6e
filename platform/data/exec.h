#pragma once
// One statement in one call, for batches and counts written in SQL:
//
//     int changed = 0;
//     data::Result r = data::exec(session, "UPDATE {GRLA} SET TELE = 0 WHERE TELE = :t", {{"t", 1}}, &changed);
//     const int cows = data::scalar(session, "SELECT COUNT(*) FROM {GRLA} WHERE POL = 'Z'").toInt();
//
// The text is a Statement's ({LABEL} for table names, values only as :name).

#include "error.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

namespace data {

class Session;
struct TableDef;

// Runs `sql` with the named values bound; `rows` (when given) gets the number
// of rows it changed (0 when it failed).
Result exec(Session &session, const QString &sql, const QVariantMap &values = {}, int *rows = nullptr);

// The first column of the first row of a SELECT, its rows read to their end;
// an invalid value when there is no row, when the statement failed, or when
// the engine failed to read a row, the first or a later one (`result`, when
// given, tells which: ok only when the read was whole).
QVariant scalar(Session &session, const QString &sql, const QVariantMap &values = {}, Result *result = nullptr);

// Every row of a SELECT read whole before the caller goes on (a caller that
// writes while it walks the rows would end the read on engines that share one
// connection): each row's columns in the statement's order; on a failure of
// the statement or of any row's read, that failure and no rows.
struct AllRows
{
    Result result;
    QList<QVariantList> rows;
};
AllRows allRows(Session &session, const QString &sql, const QVariantMap &values = {});

// Keeps every other writer of `table` waiting until the session's open
// transaction ends, so that a number drawn from the table's rows stays the
// drawer's (SQLite's write transactions exclude each other already: nothing
// is sent there). A lock statement takes no parameters.
Result lockForWrite(Session &session, const TableDef &table);

// The SQL column names of a table's fields, in declaration order.
QStringList columnNames(const TableDef &table);

// Opens the work table `table` under `name` (creating it) and leaves it open.
Result openWorkTable(Session &session, const TableDef &table, const QString &name);

// Closes and drops a work table of the session. A table left behind is only
// noted in the log: the next fill empties or creates it again.
void dropWorkTable(Session &session, const TableDef &table);

} // namespace data
