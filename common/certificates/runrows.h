#pragma once
// The reads of a PDF run's walk: a query's rows, each read into a record and
// read whole before the first is visited (the visit reads other tables on
// the same connection, which would end an open read on some engines), and
// one row made the session's current record.

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QVariantMap>

#include <functional>

namespace common {

// Walks the rows of `sql`; false with the database's error when it fails.
template<class Record>
bool walkRunRows(data::Session &session, const QString &sql, const QVariantMap &values,
                 const std::function<bool(const Record &)> &visit, QString *error)
{
    data::Statement statement(session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        statement.bind(it.key(), it.value());
    const data::Result r = statement.exec();
    if (!r) {
        if (error)
            *error = r.text();
        return false;
    }
    QList<Record> rows;
    while (statement.next()) {
        Record record;
        if (const data::Result read = statement.readInto(record); !read) {
            if (error)
                *error = read.text();
            return false;
        }
        rows.append(record);
    }
    // Rows cut short by a failed read are not the run's rows.
    if (const data::Result read = statement.readResult(); !read) {
        if (error)
            *error = read.text();
        return false;
    }
    for (const Record &record : rows)
        if (!visit(record))
            break;
    return true;
}

// The rows of `sql`, each read into a record (a sheet's table lines); none
// when the query fails.
template<class Record>
QList<Record> runRecords(data::Session &session, const QString &sql, const QVariantMap &values)
{
    QList<Record> rows;
    (void)walkRunRows<Record>(session, sql, values, [&](const Record &r) {
        rows.append(r);
        return true;
    }, nullptr);
    return rows;
}

// Reads the first row of `sql` into the session's record buffer; the buffer
// is cleared when there is none or when it holds a number its field cannot hold.
template<class Record>
bool makeRunRowCurrent(data::Session &session, const QString &sql, const QVariantMap &values)
{
    data::Statement statement(session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        statement.bind(it.key(), it.value());
    if (statement.exec() && statement.next() && statement.readInto(session.record<Record>()))
        return true;
    session.access<Record>().clearBuffer();
    return false;
}

// Makes the current animal's owner and the owner's place current (each
// buffer cleared when there is none); false when the owner is missing.
template<class Animal, class Owner, class Place>
bool makeRunOwnerAndPlaceCurrent(data::Session &session)
{
    const QString owner = session.record<Animal>().SH_VLASNIKA;
    if (makeRunRowCurrent<Owner>(session, QStringLiteral("SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :o"),
                                 {{QStringLiteral("o"), owner}}))
        return makeRunRowCurrent<Place>(session, QStringLiteral("SELECT * FROM {MESTA} WHERE SH_MESTA = :m"),
                                        {{QStringLiteral("m"), session.record<Owner>().SH_MESTA}});
    session.access<Place>().clearBuffer();
    return false;
}

} // namespace common
