/*
 * Builds SQL text and column lists for filling request lines. The helpers wrap one SQL expression
 * in another, so their results can be nested.
 */
#include "lineprofile.h"

#include "platform/data/dialect.h"
#include "platform/data/tabledef.h"

#include <algorithm>

namespace common::requests {

QString textOrBlank(const QString &e)
{
    return QStringLiteral("COALESCE(%1, '')").arg(e);
}

QString numberOrZero(const QString &e)
{
    return QStringLiteral("COALESCE(%1, 0)").arg(e);
}

// Puts width blanks in front and cuts width characters from length + 1. For '42' in width 5 the
// padded text has 7 characters, and the cut from 3 gives three blanks and 42. A longer text loses
// its beginning, whereas leftAligned drops its end.
QString rightAligned(const data::Dialect &d, const QString &text, int width)
{
    const QString padded = d.concat({QStringLiteral("'%1'").arg(QString(width, QLatin1Char(' '))), text});
    return d.substring(padded, d.length(text) + QStringLiteral(" + 1"), QString::number(width));
}

QString leftAligned(const data::Dialect &d, const QString &text, int width)
{
    return d.substring(d.concat({text, QStringLiteral("'%1'").arg(QString(width, QLatin1Char(' ')))}),
                       QStringLiteral("1"), QString::number(width));
}

QList<LineColumn> lineColumnsInOrder(const QList<LineColumn> &named, const data::TableDef &lines,
                                     const data::TableDef &animals, const QString &animalAlias)
{
    QList<LineColumn> out;
    for (int i = 0; i < lines.fieldCount; ++i) {
        const QString name = QString::fromLatin1(lines.fields[i].name);
        // A declared column wins over the animals' same-named one, and the first of duplicates
        // counts. A named entry the line table lacks is left out.
        auto it = std::find_if(named.cbegin(), named.cend(), [&](const LineColumn &c) { return c.column == name; });
        if (it != named.cend())
            out << *it;
        else if (animals.fieldIndex(lines.fields[i].name) >= 0)
            out << LineColumn{name, animalAlias + QLatin1Char('.') + name, true};
    }
    return out;
}

} // namespace common::requests
