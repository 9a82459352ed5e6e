#pragma once
// The reads of the horse's sheets: a query's rows read whole, or none with
// the failure, so that a sheet never prints part of its rows as if they
// were all; one row made the session's current record.

#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace rudiv {

// The rows of `sql` for `value`; none, and the failure kept in `failed`,
// when they cannot all be read (a sheet with part of its rows would pass for
// the whole one).
template<class Record>
QList<Record> rowsOf(data::Session &session, const QString &sql, const QString &value, data::Result &failed)
{
    QList<Record> rows;
    if (!failed)
        return rows;
    data::Statement statement(session, sql);
    statement.bind(QStringLiteral("c"), value);
    failed = statement.exec();
    while (failed && statement.next()) {
        Record record;
        failed = statement.readInto(record);
        rows.append(record);
    }
    if (failed)
        failed = statement.readResult();
    if (!failed)
        rows.clear();
    return rows;
}

// The row of `sql` for `value` made the session's current one; false when
// there is none or it cannot be read (then in `failed`).
template<class Record>
bool makeCurrent(data::Session &session, const QString &sql, const QString &value, data::Result &failed)
{
    const QList<Record> rows = rowsOf<Record>(session, sql, value, failed);
    if (rows.isEmpty()) {
        session.access<Record>().clearBuffer();
        return false;
    }
    session.record<Record>() = rows.first();
    return true;
}

} // namespace rudiv
