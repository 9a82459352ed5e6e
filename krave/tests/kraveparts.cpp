#include "kraveparts.h"

#include "krave/admin/procedures.h"
#include "krave/frame/kraveprofile.h"
#include "krave/parts.h"

#include "platform/ui/procedureregistry.h"

namespace kravetest {

void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (locked periods, version check) read the program's profile.
    common::Profile profile = krave::profile();
    krave::addAdministration(profile);
    common::setProfile(profile);
    krave::registerParts(registry);
}

} // namespace kravetest
