#include "kraveparts.h"

#include "krave/codelists/procedures.h"
#include "krave/registry/procedures.h"
#include "krave/registry/reviews/procedures.h"

#if __has_include("krave/frame/kraveprocedures.h")
#include "krave/frame/kraveprocedures.h"
#define KRAVE_TEST_FRAME 1
#endif
#if __has_include("krave/admin/procedures.h")
#include "krave/admin/procedures.h"
#define KRAVE_TEST_ADMIN 1
#endif

#include "platform/ui/procedureregistry.h"

namespace kravetest {

void registerEverything(ui::ProcedureRegistry &registry)
{
#ifdef KRAVE_TEST_FRAME
    krave::registerProcedures(registry);
#endif
#ifdef KRAVE_TEST_ADMIN
    krave::registerAdminProcedures(registry);
#endif
    krave::registerCodeListProcedures(registry);
    krave::registerRegistryProcedures(registry);
    krave::registerReviewProcedures(registry);
}

} // namespace kravetest
