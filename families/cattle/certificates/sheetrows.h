#pragma once
// Reading whole records for the record sheets and certificates, which gather
// their rows in memory: each statement is read to its end before the next is
// run, and every field of a record goes into the sheet's row under a prefix.

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace cattle {

// The first failure of the reads a sheet makes is kept in `failed` (when
// given), so that a sheet whose rows were not all read is not taken for whole.
inline void keepFirstFailure(data::Result *failed, const data::Result &r)
{
    if (failed && *failed && !r)
        *failed = r;
}

// The rows `sql` gives with `values` bound, each read into a `Record`; none
// when the statement fails or its read is cut short, and none when a value
// does not fit its field (as a failed query); the failure goes to `failed`.
template<class Record>
QList<Record> readRecords(data::Session &session, const QString &sql, const QVariantMap &values,
                          data::Result *failed = nullptr)
{
    QList<Record> out;
    data::Statement statement(session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        statement.bind(it.key(), it.value());
    if (data::Result r = statement.exec(); !r) {
        keepFirstFailure(failed, r);
        return out;
    }
    while (statement.next()) {
        Record record;
        if (data::Result r = statement.readInto(record); !r) {
            keepFirstFailure(failed, r);
            return {};
        }
        out.append(record);
    }
    if (data::Result r = statement.readResult(); !r) {
        keepFirstFailure(failed, r);
        return {};
    }
    return out;
}

// The rows of one animal: `:id` bound to its identifier, trimmed; none for a
// blank identifier.
template<class Record>
QList<Record> animalRecords(data::Session &session, const QString &sql, const QString &id,
                            data::Result *failed = nullptr)
{
    if (id.trimmed().isEmpty())
        return {};
    return readRecords<Record>(session, sql, {{QStringLiteral("id"), id.trimmed()}}, failed);
}

// Every field of `record` into `row` under its prefix ("GRL:IDG").
template<class Record>
void putRecordFields(report::Row &row, const Record &record, const QString &prefix)
{
    const data::TableDef &def = Record::def();
    for (int i = 0; i < def.fieldCount; ++i)
        row.set(prefix + u':' + QString::fromLatin1(def.fields[i].name), data::fieldValue(def, &record, i));
}

} // namespace cattle
