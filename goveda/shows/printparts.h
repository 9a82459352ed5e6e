#pragma once
// What the commission-record prints share: the organisation's settings, a
// value as trimmed text, and the closing band of a record: the count, the
// commission's three signature lines and the two stamps.

#include "platform/report/reportdefinition.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace goveda::printparts {

QString setting(const char *name);
QString trimmed(const QVariant &value);
// "Укупно грла:" with the count, "КОМИСИЈА У САСТАВУ:" with three lines (the
// value `office` under the first, the organisation under the second) and two
// stamps with the organisation and `office` under them.
void addSignatures(report::Band &band, const QString &office);
// The framed heading row of a record's table, 18 mm high at `top`: a line at
// each inner column edge of `x`.
void addHeadingFrame(report::Band &band, const QList<double> &x, double top);
// A column's heading lines at its left edge `at`, 7 points, 4 mm apart.
void addHeading(report::Band &band, double at, double top, const QStringList &lines);

} // namespace goveda::printparts
