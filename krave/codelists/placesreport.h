#pragma once
// The places report "SPISAK MESTA": every place with its regional
// organisation, in the order chosen before it starts.
#include "platform/ui/procedure.h"

class QWidget;
namespace data { class Session; }
namespace report { class PageSink; }

namespace krave {

enum class PlacesOrder { ByCode, ByName, ByRegionalOrganisation };

// The texts of the sort-choice window, in PlacesOrder's order.
QStringList placesOrderNames();

// Prints the report; to `output` when given (no chooser, no preview: tests and
// batch runs), else through the program's output chooser and preview.
ui::ResponseCode printPlaces(data::Session &session, PlacesOrder order, const QString &organisationName,
                             report::PageSink *output = nullptr, QWidget *parent = nullptr);

} // namespace krave
