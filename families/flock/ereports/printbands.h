#pragma once
// Bands the e-report prints share: the page footer with the date, the time
// and the page number, and the three organisations' signature blocks.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace report {
struct Band;
class ReportDefinition;
}

namespace flock::ereports {

// A value as a picture shows it.
QString printedAs(const char16_t *picture, const QVariant &value);

// "Date:" today, "Time:" now and "Page <n>" (the clock's day and time).
void addDatedPageFooter(report::ReportDefinition &definition, double pageNumberX = 250);

// The basic, the regional and the main organisation side by side from `y`,
// each with a line to sign on and "M.P." for the stamp.
void addSignatureBlocks(report::Band &band, double y, double spacing = 90, double points = 8);

} // namespace flock::ereports
