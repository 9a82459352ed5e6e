#pragma once
// What the plans' prints share: a field's name in a report row, a setting,
// the page footer with the time of printing.

#include "platform/report/item.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
struct TableDef;
}

namespace flock::matingplans::Internal {

// A field's name in a report row: its table's prefix and its name, upper case.
QString named(const data::TableDef &table, int field);
// A field of the primary table by its name alone, upper case.
QString plain(const data::TableDef &table, int field);
QString setting(const QString &name);
// "Date:" today, "Time:" the time of printing, the page number.
QList<report::Item> printedAt(const QString &pageWord);

} // namespace flock::matingplans::Internal
