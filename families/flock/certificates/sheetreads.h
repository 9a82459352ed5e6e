#pragma once
// The reads of a flock sheet and of its runs, each checked to its last row:
// a failed read is the engine's answer in `failed`, never an empty table, so
// that no sheet is made of figures that were not read. After a failure
// nothing more is read.
//
//     data::Result failed;
//     if (!flock::flocksheets::makeCurrent<Owners>(session, sql, values, failed) && !failed) ...
//     told = flock::flocksheets::unreadSheetText(id, u"o vlasniku"_s, failed);

#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace flock::flocksheets {

// What a sheet not made for a failed read tells: the animal `id`, what was
// not read ("o proizvodnji predaka"), what to do, the engine's words after.
QString unreadSheetText(const QString &id, const QString &what, const data::Result &failed);

// The rows of `sql` as records; none, with the engine's answer in `failed`,
// when they could not be read to their end. Nothing is read after a failure.
template<class Record>
QList<Record> readRecords(data::Session &session, const QString &sql, const QVariantMap &values, data::Result &failed)
{
    QList<Record> rows;
    if (!failed)
        return rows;
    if (data::Result r = data::readRecords(session, sql, values, &rows); !r)
        failed = r;
    return rows;
}

// Makes the first row of `sql` the session's current record; the buffer is
// cleared when there is none or the read failed (false either way; `failed`
// tells them apart).
template<class Record>
bool makeCurrent(data::Session &session, const QString &sql, const QVariantMap &values, data::Result &failed)
{
    const QList<Record> rows = readRecords<Record>(session, sql, values, failed);
    if (rows.isEmpty()) {
        session.access<Record>().clearBuffer();
        return false;
    }
    session.record<Record>() = rows.first();
    return true;
}

} // namespace flock::flocksheets
