#pragma once
// Ovce's pedigree certificate orders, registered by the names the menu and
// the other parts call: the orders' list, the sheep picker of an owner
// (IzaberiOvcuVID), the hand-over and the central request's view.

#include <QtCore/QString>

namespace ui {
class ProcedureRegistry;
struct ListDeclaration;
} // namespace ui

namespace ovce {

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry);

// "IZABERI GRLO": the sheep of `owner`, culled ones too, by identifier and
// by tattoo, each with a locator that finds its text anywhere in the field;
// yearlings green, culled sheep grey.
ui::ListDeclaration ownersSheepPicker(const QString &owner);

} // namespace ovce
