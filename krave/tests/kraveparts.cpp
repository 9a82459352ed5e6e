#include "kraveparts.h"

#include "krave/codelists/procedures.h"
#include "krave/registry/procedures.h"
#include "krave/registry/reviews/procedures.h"

#include "krave/admin/procedures.h"
#include "krave/frame/kraveprocedures.h"
#include "krave/frame/kraveprofile.h"

#include "platform/ui/procedureregistry.h"

namespace kravetest {

void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (locked periods, version check) read the program's profile.
    common::setProfile(krave::profile());
    krave::registerProcedures(registry);
    krave::registerAdminProcedures(registry);
    krave::registerCodeListProcedures(registry);
    krave::registerRegistryProcedures(registry);
    krave::registerReviewProcedures(registry);
}

} // namespace kravetest
