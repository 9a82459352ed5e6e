#pragma once
// Fixtures of the report tests: expected-text comparison and two sample reports.

#include "platform/report/page.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"
#include "support/reportgolden.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace report::testing {

// expectMatchesGolden with a file of this folder's tests/data.
void expectMatchesData(const QString &actual, const QString &name);

// A list of places grouped by regional organisation, with counts per group,
// page and report, a sum of animals, and page numbers in the footer (A5).
ReportDefinition placesList();
QList<Row> placesRows();

// Lays the places list out on `sink`: true when every row and the end went
// through; the engine's error text in `error` otherwise.
bool runPlaces(PageSink &sink, QString *error);

// The Cyrillic list of culled cows on landscape A4: boxed column titles, some
// turned by 90 degrees, a row number kept by the report, a page footer with
// the send code and a closing band after the last row.
ReportDefinition culledCowsForm();
QList<Row> culledCowsRows();

} // namespace report::testing
