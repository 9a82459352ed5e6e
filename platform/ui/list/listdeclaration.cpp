/*
 * Completes a list declaration from the table definitions it refers to. The column builders pass
 * each new column through fillFromField before appending it, and queryFromColumns later turns the
 * finished columns into query fields. Both skip a column whose table or field number does not
 * resolve, such as a computed one with field -1.
 */
#include "listdeclaration.h"

#include "platform/data/tabledef.h"

namespace ui {

namespace {

const data::TableDef *tableOf(const ListDeclaration &d, int table)
{
    // Joined tables count from 1, so table 2 is joins[1]; a number past the joins gives null.
    if (table == 0)
        return d.primary;
    return table > 0 && size_t(table) <= d.joins.size() ? d.joins[size_t(table - 1)].table : nullptr;
}

} // namespace

// A field declares its header and picture once; a column states only what differs.
void ListDeclaration::fillFromField(ListColumn &column) const
{
    const data::TableDef *def = tableOf(*this, column.table);
    if (!def || column.field < 0 || column.field >= def->fieldCount)
        return;
    const data::FieldDef &f = def->fields[column.field];
    if (column.header.isEmpty())
        column.header = QString::fromUtf8(f.header ? f.header : f.name);
    if (column.picture.isEmpty() && f.picture)
        column.picture = QString::fromUtf8(f.picture);
}

void ListDeclaration::queryFromColumns(const QString &family)
{
    queryFamily = family;
    // Earlier query fields are replaced, and only columns declared so far are seen, so call this
    // after the last column and its overrides.
    queryFields.clear();
    for (const ListColumn &c : std::as_const(columns)) {
        const data::TableDef *def = tableOf(*this, c.table);
        if (!def || c.field < 0 || c.field >= def->fieldCount)
            continue;
        queryFields.append({c.header,
                            QString::fromUtf8(def->prefix) + QLatin1Char(':') + QString::fromUtf8(def->fields[c.field].name),
                            c.picture});
    }
}

} // namespace ui
