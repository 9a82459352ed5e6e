/*
 * Runs a list's query over its view through a report row source and gathers one column's trimmed
 * values into the caller's set.
 */
#include "queriedrows.h"

#include "platform/data/view.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"

namespace common::extracts {

bool queriedKeys(data::View &view, const QString &query, const QString &key, QSet<QString> *keys, QString *error)
{
    report::ViewRowSource rows(view);
    if (!rows.open(error) || !rows.applyFilter(query, error))
        return false;
    report::Row row;
    while (rows.next(row))
        keys->insert(row.value(key).toString().trimmed());
    rows.close();
    // The loop itself does not tell a failed read from the last row, so the error is asked for
    // afterwards; keys gathered until then stay in the set.
    if (!rows.readError().isEmpty()) {
        if (error)
            *error = rows.readError();
        return false;
    }
    return true;
}

} // namespace common::extracts
