/*
 * Names each place in a pedigree by letters, O for sire and M for dam, read outwards from the
 * animal: OM is the sire's dam. The list of positions runs generation by generation, and the key
 * lookup relies on that, since a parent's key must be stored before its own parents are asked for.
 * The other functions turn a position into a lower-case path or a table's field index.
 */
#include "ancestorpositions.h"

#include "platform/data/tabledef.h"

using namespace Qt::StringLiterals;

namespace common::ancestry {

// Every generation is built from the one before, so the short ones are made even when from leaves
// them out. From 2 to 2 with the sire first gives OO, OM, MO, MM.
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

// Drops the first letter, the step to the parent: OMO becomes mo, and the parent itself a dot.
QString pathFromParent(const QString &position)
{
    return position.size() <= 1 ? QStringLiteral(".") : path(position.mid(1));
}

int fieldOf(const data::TableDef &table, const QString &position, const QString &suffix)
{
    return table.fieldIndex(fieldName(position, suffix).toLatin1().constData());
}

// Stops one generation early, as the last one's parents are not wanted. A key of 0 is never looked
// up, yet its places are still entered: with two generations, sire 5 and dam 0, only 5 is asked
// for, and MO and MM get the default keys.
QHash<QString, qint64> ancestorKeys(qint64 sire, qint64 dam, int generations, const ParentsOf &parentsOf,
                                    LetterOrder order)
{
    QHash<QString, qint64> keys;
    if (generations < 1)
        return keys;
    keys.insert(u"O"_s, sire);
    keys.insert(u"M"_s, dam);
    for (const QString &position : positions(1, generations - 1, order)) {
        ParentKeys parents;
        if (const qint64 key = keys.value(position); key != 0)
            parents = parentsOf(key).value_or(ParentKeys{});
        keys.insert(position + u'O', parents.sire);
        keys.insert(position + u'M', parents.dam);
    }
    return keys;
}

} // namespace common::ancestry
