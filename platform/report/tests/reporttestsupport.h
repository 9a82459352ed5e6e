#pragma once
// Fixtures of the report tests: expected-text comparison and two sample reports.

#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace report::testing {

// Compares `actual` with tests/data/<name>. On a mismatch the test fails with
// a unified diff and the command that regenerates the reference; with
// HERDBOOK_UPDATE_GOLDEN=1 in the environment the reference is rewritten.
void expectMatchesGolden(const QString &actual, const QString &name);

// The output of an external tool; nullopt (and a skip message) when missing.
bool toolAvailable(const QString &program);
QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr);

// A list of places grouped by regional organisation, with counts per group,
// page and report, a sum of animals, and page numbers in the footer (A5).
ReportDefinition placesList();
QList<Row> placesRows();

// The Cyrillic list of culled cows on landscape A4: boxed column titles, some
// turned by 90 degrees, a row number kept by the report, a page footer with
// the send code and a closing band after the last row.
ReportDefinition culledCowsForm();
QList<Row> culledCowsRows();

} // namespace report::testing
