#include "ancestry.h"

#include "platform/data/statement.h"

namespace goveda {

namespace {

template<class Record>
std::optional<Record> firstRow(data::Session &session, const QString &sql, const QString &key)
{
    if (key.trimmed().isEmpty())
        return std::nullopt;
    data::Statement statement(session, sql);
    statement.bind(QStringLiteral("k"), key.trimmed());
    if (!statement.exec() || !statement.next())
        return std::nullopt;
    Record record;
    if (!statement.readInto(record))
        return std::nullopt;   // a number its field cannot hold: as a failed query
    return record;
}

} // namespace

std::optional<GRLA> registerAnimal(data::Session &session, const QString &id)
{
    return firstRow<GRLA>(session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :k"), id);
}

std::optional<BIKOVI> registerBull(data::Session &session, const QString &herdBook)
{
    return firstRow<BIKOVI>(session, QStringLiteral("SELECT * FROM {BIKOVI} WHERE HB = :k"), herdBook);
}

std::optional<MAJPOR> outsideAncestor(data::Session &session, const QString &id)
{
    return firstRow<MAJPOR>(session, QStringLiteral("SELECT * FROM {MAJPOR} WHERE IDG = :k"), id);
}

} // namespace goveda
