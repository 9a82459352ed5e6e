#pragma once
// The SQL names the sheet engines write their statements with: a field's
// column and a table's label, from the program's dictionary.

#include "platform/data/tabledef.h"

#include <QtCore/QString>

namespace common::Internal {

// The field `name` of `table`, or -1 (also for an empty name or no table).
inline int fieldOf(const data::TableDef *table, const QString &name)
{
    return table && !name.isEmpty() ? table->fieldIndex(name.toLatin1().constData()) : -1;
}

// The SQL column of the field `name` (the name itself when the table has none).
inline QString columnOf(const data::TableDef &table, const QString &name)
{
    const int f = fieldOf(&table, name);
    return f < 0 ? name : QString::fromLatin1(table.fields[f].column);
}

// The table as a statement names it: "{Label}".
inline QString labelOf(const data::TableDef &table) { return u'{' + QString::fromLatin1(table.label) + u'}'; }

} // namespace common::Internal
