#pragma once
// What the registry's procedures share among themselves (not for other parts).

#include "platform/ui/list/listdeclaration.h"

namespace data {
class Condition;
class Session;
} // namespace data
class QWidget;
namespace ui { class WindowController; }

namespace krave {

// The forty fields of the animal list's query-by-example.
QList<ui::QueryField> animalQueryFields();

// Asks for the export file's name and writes the animals that `filter` lets
// through, with a progress window (EksportGrla).
ui::ResponseCode runAnimalExport(ui::WindowController &caller, const data::Condition &filter);

// Runs one of the registry's list prints after the order choice (none for pens).
ui::ResponseCode runListPrint(data::Session &session, int kind, const QString &query, QWidget *parent);

// The name chosen in the export file dialog (IzaberiDatoteku2), kept while the program runs.
QString &exportFileName();

} // namespace krave
