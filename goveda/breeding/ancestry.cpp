/*
 * Looks up one record by its key in one of three tables, each public function giving the shared
 * template its own query. An empty result means not found, blank key or failed read; `failed`
 * tells the last apart.
 */
#include "ancestry.h"

#include "platform/data/statement.h"

namespace goveda {

namespace {

template<class Record>
std::optional<Record> firstRow(data::Session &session, const QString &sql, const QString &key, data::Result *failed)
{
    if (key.trimmed().isEmpty())
        return std::nullopt;
    const auto fail = [failed](const data::Result &r) {
        // A failure already held is not replaced, so one Result can be passed through several
        // lookups and still report the first.
        if (failed && *failed)
            *failed = r;
        return std::nullopt;
    };
    data::Statement statement(session, sql);
    statement.bind(QStringLiteral("k"), key.trimmed());
    if (data::Result r = statement.exec(); !r)
        return fail(r);
    if (!statement.next()) {
        // next() answers false both at the end of the rows and on a read error; readResult() tells
        // which.
        if (data::Result r = statement.readResult(); !r)
            return fail(r);
        return std::nullopt;
    }
    Record record;
    if (data::Result r = statement.readInto(record); !r)
        return fail(r);   // a number its field cannot hold: as a failed query
    return record;
}

} // namespace

std::optional<GRLA> registerAnimal(data::Session &session, const QString &id, data::Result *failed)
{
    return firstRow<GRLA>(session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :k"), id, failed);
}

std::optional<BIKOVI> registerBull(data::Session &session, const QString &herdBook, data::Result *failed)
{
    return firstRow<BIKOVI>(session, QStringLiteral("SELECT * FROM {BIKOVI} WHERE HB = :k"), herdBook, failed);
}

std::optional<MAJPOR> outsideAncestor(data::Session &session, const QString &id, data::Result *failed)
{
    return firstRow<MAJPOR>(session, QStringLiteral("SELECT * FROM {MAJPOR} WHERE IDG = :k"), id, failed);
}

} // namespace goveda
