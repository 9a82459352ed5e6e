#pragma once
// The sheep register's prints and XML export, over common/registry's flock
// prints and export: IspisSveOvce (the register, or the part the list's query
// selects), IspisOvceVlasnika (the flock of the owner in the VLASNICI
// buffer, in Cyrillic) and ExportOvceXML (that owner's sheep into the data
// root's XML folder). Each takes the query a list handed over, once.

#include "families/flock/registry/flockexport.h"
#include "families/flock/registry/flockprints.h"

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

// The sheep register's tables and fields as the flock engines read them.
flock::FlockPrintTables sheepPrintTables();
flock::FlockOwnerPrintLayout flockPrintLayout();
flock::FlockRegisterPrintLayout registerPrintLayout();
flock::FlockXmlLayout sheepXmlLayout();

void registerRegistryPrints(ui::ProcedureRegistry &registry);

} // namespace ovce
