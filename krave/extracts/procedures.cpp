#include "procedures.h"

#include "orderwindows.h"

namespace krave {

void registerExtractProcedures(ui::ProcedureRegistry &registry)
{
    extracts::registerOrderWindows(registry);
}

} // namespace krave
