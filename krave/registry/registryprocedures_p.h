#pragma once
// What the registry's procedures share among themselves (not for other parts).

#include "platform/ui/list/listdeclaration.h"

namespace data { class Condition; }
namespace ui { class WindowController; }

namespace krave {

// The forty fields of the animal list's query-by-example.
QList<ui::QueryField> animalQueryFields();

// Asks for the export file's name and writes the animals that `filter` lets
// through, with a progress window (EksportGrla).
ui::ResponseCode runAnimalExport(ui::WindowController &caller, const data::Condition &filter);

// The name chosen in the export file dialog (IzaberiDatoteku2), kept while the program runs.
QString &exportFileName();

} // namespace krave
