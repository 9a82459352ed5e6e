#include "ancestorpositions.h"

#include "platform/data/tabledef.h"

namespace common::ancestry {

QStringList positions(int from, int to)
{
    QStringList out;
    QStringList generation = {QString()};
    for (int length = 1; length <= to; ++length) {
        QStringList next;
        for (const QString &path : generation)
            next << path + QLatin1Char('O') << path + QLatin1Char('M');
        generation = next;
        if (length >= from)
            out << generation;
    }
    return out;
}

int fieldOf(const data::TableDef &table, const QString &position, const QString &suffix)
{
    return table.fieldIndex(fieldName(position, suffix).toLatin1().constData());
}

} // namespace common::ancestry
