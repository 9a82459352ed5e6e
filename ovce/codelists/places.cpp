/*
 * Registers the place picker, a list window that the shared placePicker declares over MESTA.
 */
#include "places.h"

#include "ovce_dict/tables/MESTA.h"

#include "common/codelists/placelists.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce::Internal {

void registerPlacePicker(ui::ProcedureRegistry &registry)
{
    // On the caller's session the chosen place is left in the MESTA buffer that the caller reads.
    registry.add(u"SelectMESTA"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::placePicker<MESTA>()); });
}

} // namespace ovce::Internal
