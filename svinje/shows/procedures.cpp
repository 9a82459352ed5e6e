/*
 * Hands the one registry to the orders, lines, line forms and pig picker.
 */
#include "procedures.h"

#include "windows.h"

namespace svinje {

void registerShowsProcedures(ui::ProcedureRegistry &registry)
{
    registerOrders(registry);
    registerLines(registry);
    registerLineForms(registry);
    registerPigPicker(registry);
}

} // namespace svinje
