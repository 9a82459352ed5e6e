/*
 * Registers the shared flock order windows with `OvceOrders` as the source of their tables, texts
 * and profile.
 */
#include "ovceorders.h"
#include "ovceextractprofile.h"

#include "families/flock/extracts/flockorders.h"

namespace ovce::extracts {

const common::extracts::ExtractProfile &OvceOrders::profile()
{
    return extractProfile();
}

void registerOrders(ui::ProcedureRegistry &registry)
{
    common::extracts::registerFlockOrders<OvceOrders>(registry);
}

} // namespace ovce::extracts
