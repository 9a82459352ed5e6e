#include "ovceprocedures.h"

#include "ovceshellrecords.h"

#include "ovce_dict/tables/OOOSIFRE.h"

#include "families/flock/frame/flockshellprocedures.h"

namespace ovce {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFlockShellProcedures<ShellRecords>(registry, common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_O>(),
                                                       QStringLiteral("DOZVOLI_O"));
}

} // namespace ovce
