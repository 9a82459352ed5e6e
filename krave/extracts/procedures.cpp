/*
 * Fills the passed registry through two registrars, order windows first, then the small
 * procedures.
 */
#include "procedures.h"

#include "orderwindows.h"
#include "smallprocedures.h"

namespace krave {

void registerExtractProcedures(ui::ProcedureRegistry &registry)
{
    extracts::registerOrderWindows(registry);
    extracts::registerSmallProcedures(registry);
}

} // namespace krave
