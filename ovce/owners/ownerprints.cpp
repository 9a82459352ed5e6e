/*
 * Registers the shared owner lists and forms over Ovce's tables, and finds the place to print,
 * offering the session's current MESTA code to the shared lookup.
 */
#include "ownerprints.h"

#include "ovceowners.h"

#include "families/flock/owners/flockownerforms.h"
#include "families/flock/owners/flockownerprints.h"

#include "ovce_dict/tables/MESTA.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

QString listedPlace(const ui::ProcedureCall &call)
{
    return common::listedPlace(call, call.session->record<MESTA>().SH_MESTA);
}

void registerOwnerPrints(ui::ProcedureRegistry &r)
{
    common::registerFlockOwnerLists<OwnerTables>(r);
    common::registerFlockOwnerForms<OwnerTables>(r);
}

} // namespace ovce
