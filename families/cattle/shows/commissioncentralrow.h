#pragma once
// The central row of one animal of a commission record as both cattle
// programs send it with the print (common/shows/commissionsend.h): the show
// line's own columns under their names, the holding's three columns when the
// print shows the holding, the dam's identifier the print worked out
// (IDMAJKE), the regional organisation's number, the owner's name, address,
// holding number and place, the organisation's name (its first 59
// characters) and the sending day. A program puts in what it sends besides.

#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace report {
class ReportEngine;
class Row;
} // namespace report

namespace cattle {

QVariantMap commissionCentralRow(const report::Row &row, const report::ReportEngine &engine, bool withHolding,
                                 const QString &organisation);

} // namespace cattle
