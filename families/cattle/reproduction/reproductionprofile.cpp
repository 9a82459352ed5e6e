/*
 * Turns table definitions and field indexes into the names an SQL text needs, and checks
 * beforehand that a profile has filled the roles. `column` indexes the field array directly, so
 * its index must be in range.
 */
#include "families/cattle/reproduction/reproductionprofile.h"

#include "platform/data/tabledef.h"

namespace cattle {

QString Internal::braced(const data::TableDef &table)
{
    return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
}

QString Internal::column(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].column);
}

QString Internal::column(const QString &alias, const data::TableDef &table, int field)
{
    return alias + QLatin1Char('.') + column(table, field);
}

data::Result missingRole(const char *what, const data::TableDef *table, std::initializer_list<Role> roles)
{
    if (!table)
        return data::Error(-1, QStringLiteral("%1: no table is named").arg(QLatin1String(what)));
    for (const Role &role : roles) {
        // An index past the last field is refused like -1, and the first such role in list order
        // is the one named.
        if (role.field < 0 || role.field >= table->fieldCount)
            return data::Error(-1, QStringLiteral("%1 (%2): no field plays %3")
                                       .arg(QLatin1String(what), QLatin1String(table->label), QLatin1String(role.name)));
    }
    return {};
}

} // namespace cattle
