#pragma once
// The places report "SPISAK MESTA": every place with its regional
// organisation, in one of three orders the user picks before it starts.

#include <QtCore/QStringList>

namespace data { class Session; }
namespace report {
class PageSink;
class ReportDefinition;
} // namespace report

namespace krave {

enum class PlacesOrder { ByCode, ByName, ByOrganisation };

// The texts of the order choice, in the order of PlacesOrder.
QStringList placesOrderNames();

// The report's layout.
report::ReportDefinition placesReportDefinition();

// Prints the places in `order` to `output` (no window, no preview); false when
// the rows could not be read.
bool printPlaces(data::Session &session, PlacesOrder order, report::PageSink &output);

} // namespace krave
