#include "ancestorpositions.h"

#include "platform/data/tabledef.h"

namespace common::ancestry {

QStringList positions(int from, int to, LetterOrder order)
{
    const QLatin1Char first(order == LetterOrder::SireFirst ? 'O' : 'M');
    const QLatin1Char second(order == LetterOrder::SireFirst ? 'M' : 'O');
    QStringList out;
    QStringList generation = {QString()};
    for (int length = 1; length <= to; ++length) {
        QStringList next;
        for (const QString &path : generation)
            next << path + first << path + second;
        generation = next;
        if (length >= from)
            out << generation;
    }
    return out;
}

QString path(const QString &position)
{
    return position.toLower();
}

QString pathFromParent(const QString &position)
{
    return position.size() <= 1 ? QStringLiteral(".") : path(position.mid(1));
}

int fieldOf(const data::TableDef &table, const QString &position, const QString &suffix)
{
    return table.fieldIndex(fieldName(position, suffix).toLatin1().constData());
}

} // namespace common::ancestry
