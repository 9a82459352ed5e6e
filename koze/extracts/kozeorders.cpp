/*
 * Connects Koze's order description to the shared order windows: the template takes its tables and
 * words from KozeOrders.
 */
#include "kozeorders.h"
#include "kozeextractprofile.h"

#include "families/flock/extracts/flockorders.h"

namespace koze::extracts {

const common::extracts::ExtractProfile &KozeOrders::profile()
{
    return extractProfile();
}

void registerOrders(ui::ProcedureRegistry &registry)
{
    common::extracts::registerFlockOrders<KozeOrders>(registry);
}

} // namespace koze::extracts
