#pragma once
// What Goveda's commission-record prints share: their sheet, the organisation's
// settings and a value as trimmed text (their frames, headings and signatures
// are the family's, families/cattle/shows/commissionprintparts.h).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace report { struct PageSetup; }

namespace goveda::printparts {

// Landscape A4 with bands 275 mm wide from 6 mm: the page header (48 mm) from 6 mm, the
// body from 54 mm down to the page footer (6 mm) at 188 mm.
void commissionSheet(report::PageSetup &page);

QString setting(const char *name);
QString trimmed(const QVariant &value);

} // namespace goveda::printparts
