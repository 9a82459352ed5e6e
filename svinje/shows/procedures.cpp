#include "procedures.h"

#include "platform/ui/procedureregistry.h"

namespace svinje {

void registerShowsProcedures(ui::ProcedureRegistry &)
{
}

} // namespace svinje
