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

// The items of `page` drawn past the margins its print declares (a printer
// leaves that strip blank or cuts it off): each text by its letters, a turned
// text, rich text, picture, code, check box and box by its rectangle, a line
// by its ends. One line per item: "Strana 1: "UKUPNO" prelazi desnu marginu
// (do 295,5 mm, margina na 287,0 mm)".
QStringList marginFaults(const Page &page);

// The logging category the engine says each page's margin faults on, one
// warning per fault, as "<report>: <fault>". It is off unless enabled
// ("herdbook.report.margins.warning=true"), and then each page costs the
// measuring of its texts; the test programs enable it and fail the test.
inline constexpr char kMarginCategory[] = "herdbook.report.margins";

} // namespace report
