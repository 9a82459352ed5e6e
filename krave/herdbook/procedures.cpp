/*
 * Passes the registry it is given on to registerRequestWindows, nothing more.
 */
#include "procedures.h"

#include "requestwindows.h"

namespace krave {

void registerHerdBookProcedures(ui::ProcedureRegistry &registry)
{
    herdbook::registerRequestWindows(registry);
}

} // namespace krave
