/*
 * Registers the flock shell's procedures, bound to the goats' record types and the DOZVOLI_K view
 * switch, then the old-file migration's procedures in the same registry.
 */
#include "kozeprocedures.h"

#include "kozemigration.h"
#include "kozeshellrecords.h"

#include "koze_dict/tables/OOOSIFRE.h"

#include "families/flock/frame/flockshellprocedures.h"

namespace koze {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockShellProcedures<ShellRecords>(registry, common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_K>(),
                                                       QStringLiteral("DOZVOLI_K"));
    registerMigrationProcedures(registry);
}

} // namespace koze
