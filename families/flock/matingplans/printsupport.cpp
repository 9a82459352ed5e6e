/*
 * Supplies the prints with field names for report rows, trimmed settings and the items of a footer
 * line.
 */
#include "printsupport.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"

namespace flock::matingplans::Internal {

using report::Item;

// Prefix AN and name Sex give AN:SEX; the prefix tells apart fields of the same name in joined
// tables.
QString named(const data::TableDef &table, int field)
{
    return (QString::fromLatin1(table.prefix) + QLatin1Char(':') + QString::fromLatin1(table.fields[field].name)).toUpper();
}

QString plain(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].name).toUpper();
}

QString setting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// An empty page word leaves out just the word, not the page number. Date and time are read from
// the clock when the items are built, not when a page is drawn.
QList<Item> printedAt(const QString &pageWord)
{
    const core::Clock &clock = core::Clock::current();
    QList<Item> items{Item::text(0, 2, QStringLiteral("Date:")),
                      Item::text(12, 2, core::Picture::cached(QStringLiteral("@D17")).format(clock.today())),
                      Item::text(50, 2, QStringLiteral("Time:")),
                      Item::text(62, 2, core::Picture::cached(QStringLiteral("@T7")).format(clock.clockNow()))};
    if (!pageWord.isEmpty())
        items << Item::text(168, 2, pageWord);
    items << Item::pageNumber(180, 2);
    return items;
}

} // namespace flock::matingplans::Internal
