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

// Walks the rows of `sql`, read to their end first; false with the engine's
// words when the query or a row's read failed (rows cut short are not the
// run's rows: none is visited).
template<class Record>
bool walkRunRows(data::Session &session, const QString &sql, const QVariantMap &values,
                 const std::function<bool(const Record &)> &visit, QString *error)
{
    QList<Record> rows;
    if (const data::Result r = data::readRecords(session, sql, values, &rows); !r) {
        if (error)
            *error = r.error().engineWords();
        return false;
    }
    for (const Record &record : rows)
        if (!visit(record))
            break;
    return true;
}

// Reads the first row of `sql` into the session's record buffer; the buffer
// is cleared when there is none or when it holds a number its field cannot
// hold. A read that failed is no row missing: it clears the buffer too and
// leaves the engine's answer in `failed`, when given, for the caller to tell.
template<class Record>
bool makeRunRowCurrent(data::Session &session, const QString &sql, const QVariantMap &values,
                       data::Result *failed = nullptr)
{
    data::Statement statement(session, sql);
    statement.bind(values);
    data::Result r = statement.exec();
    if (r && statement.next() && (r = statement.readInto(session.record<Record>())))
        return true;
    session.access<Record>().clearBuffer();
    if (failed && !r)
        *failed = r;
    return false;
}

// Makes the current animal's owner and the owner's place current (each
// buffer cleared when there is none); false when the owner is missing. A
// failed read leaves the engine's answer in `failed`, when given.
template<class Animal, class Owner, class Place>
bool makeRunOwnerAndPlaceCurrent(data::Session &session, data::Result *failed = nullptr)
{
    const QString owner = session.record<Animal>().SH_VLASNIKA;
    if (makeRunRowCurrent<Owner>(session, QStringLiteral("SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :o"),
                                 {{QStringLiteral("o"), owner}}, failed))
        return makeRunRowCurrent<Place>(session, QStringLiteral("SELECT * FROM {MESTA} WHERE SH_MESTA = :m"),
                                        {{QStringLiteral("m"), session.record<Owner>().SH_MESTA}}, failed);
    session.access<Place>().clearBuffer();
    return false;
}

// What a certificate left out of a run for a failed read tells: the animal
// `id`, what was not read ("o vlasniku"), what to do, the engine's words after.
inline QString unreadRunRowText(const QString &id, const QString &what, const data::Result &failed)
{
    return QStringLiteral("Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci %2, pa ništa nije "
                          "odštampano niti upisano u datoteku. Proverite vezu sa bazom, pa pokušajte ponovo.\n")
               .arg(id.trimmed(), what)
           + failed.error().engineWords();
}

// Makes the current animal's owner and place current for a run's certificate;
// why it is not to be made when a read failed, empty when both were read (or
// are not there).
template<class Animal, class Owner, class Place>
QString readRunOwnerAndPlace(data::Session &session)
{
    data::Result failed;
    if (makeRunOwnerAndPlaceCurrent<Animal, Owner, Place>(session, &failed) || failed)
        return QString();
    return unreadRunRowText(session.record<Animal>().IDG, QStringLiteral("o vlasniku i mestu"), failed);
}

} // namespace common
