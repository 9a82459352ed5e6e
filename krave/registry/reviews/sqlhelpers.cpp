/*
 * Turns table definitions into column lists for hand-written SQL, and opens and drops work tables
 * whose actual name is held in a session variable.
 */
#include "sqlhelpers.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace krave::reviews::Internal {

QStringList columns(const data::TableDef &table)
{
    QStringList out;
    // A field without a column name of its own is listed under its field name.
    for (int i = 0; i < table.fieldCount; ++i)
        out << QString::fromUtf8(table.fields[i].column ? table.fields[i].column : table.fields[i].name);
    return out;
}

data::Result openWorkTable(data::Session &session, const data::TableDef &table, const QString &name)
{
    // The name is set before the table is opened under it.
    session.setName(data::NameVar{table.nameVariable}, name);
    return session.access(table).open();
}

void dropWorkTable(data::Session &session, const data::TableDef &table)
{
    // A failed drop is only logged, so callers get no result to check.
    if (const data::Result r = session.access(table).drop(); !r)
        qWarning("%s was not dropped: %s", table.label, qPrintable(r.text()));
}

} // namespace krave::reviews::Internal
