#pragma once
// What a laid-out page shows wrongly, as a reader of the paper would find it:
// a text running off the sheet or into another text, a line or box outside the
// sheet. Texts are measured in the font they print in; a turned text and rich
// text are not measured. The window tests look at every preview with it.

#include "platform/report/page.h"

#include <QtCore/QRectF>
#include <QtCore/QStringList>

namespace report {

// The width (mm) of one line of `text` in `font`, as a page measures it.
double textWidthMm(const QString &text, const FontSpec &font);

// Where a text's letters fall on the sheet (mm); empty for a text that is
// blank, turned or not a text.
QRectF inkOf(const PlacedItem &item);

// One line per fault: "Strana 2: "Ukupno:" prelazi preko "1.500,00"".
QStringList layoutFaults(const Page &page);

} // namespace report
