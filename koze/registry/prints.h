#pragma once
// The goat register's prints and XML export, over common/registry's flock
// prints and export: IspisSveOvce (the register, or the part the list's query
// selects), IspisOvceVlasnika (the goats of the owner in the VLASNICI buffer,
// in Cyrillic) and ExportOvceXML (that owner's goats into the data root's XML
// folder). Each takes the query a list handed over, once.

#include "families/flock/registry/flockexport.h"
#include "families/flock/registry/flockprints.h"

namespace ui {
class ProcedureRegistry;
}

namespace koze {

// The goat register's tables and fields as the flock engines read them.
flock::FlockPrintTables goatPrintTables();
flock::FlockOwnerPrintLayout ownerGoatsPrintLayout();
flock::FlockRegisterPrintLayout registerPrintLayout();
flock::FlockXmlLayout goatXmlLayout();

void registerRegistryPrints(ui::ProcedureRegistry &registry);

} // namespace koze
