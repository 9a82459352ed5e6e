#pragma once
// The SQL names the pedigree sheets' blocks write their statements with (a field's
// column, a table's label) and what kind of value a field holds, from the
// program's dictionary.

#include "platform/data/tabledef.h"

#include <QtCore/QString>

namespace flock::tablecolumns {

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

// Whether the field holds a text (blank when empty) rather than a number.
inline bool isTextField(const data::TableDef &table, int field)
{
    const data::FieldType type = table.fields[field].type;
    return type == data::FieldType::String || type == data::FieldType::CString || type == data::FieldType::PString
           || type == data::FieldType::Memo;
}

// The table as a statement names it: "{Label}".
inline QString labelOf(const data::TableDef &table) { return u'{' + QString::fromLatin1(table.label) + u'}'; }

} // namespace flock::tablecolumns
