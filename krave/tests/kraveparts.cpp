#include "kraveparts.h"

#include "krave/admin/kraveadminprocedures.h"
#include "krave/frame/kraveprofile.h"
#include "krave/parts.h"

#include "common/frame/runprogram.h"
#include "platform/ui/procedureregistry.h"

namespace kravetest {

void registerEverything(ui::ProcedureRegistry &registry)
{
    // Through the start the program's main runs: the profile made the
    // program's (the shell's windows read it) and what the prints need installed.
    common::Profile profile = krave::profile();
    krave::addAdministration(profile);
    common::registerProgram(profile, registry, &krave::registerParts);
}

} // namespace kravetest
