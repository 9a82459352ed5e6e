#pragma once
// What the commission record prints of both cattle programs draw alike on a
// landscape sheet: the framed heading row of the record's table, a column's
// heading lines, and the closing band with the count, the commission's three
// signature lines and the two stamps.

#include "platform/report/reportdefinition.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace cattle {

// The heading row's frame, 18 mm high at `top` across the sheet's 275 mm: a
// line at each inner column edge of `x`.
void addCommissionHeadingFrame(report::Band &band, const QList<double> &x, double top);
// A column's heading lines at its left edge `at`, in 7 points, `step` mm apart.
void addCommissionHeading(report::Band &band, double at, double top, const QStringList &lines, double step = 4);
// "Укупно грла:" with the count, "КОМИСИЈА У САСТАВУ:" with three lines (the
// value `office` under the first, the organisation's name under the second)
// and two stamps with the organisation's name and `office` under them; the
// organisation's name printed with `organisationPicture`.
void addCommissionSignatures(report::Band &band, const QString &office, const QString &organisationPicture);

} // namespace cattle
