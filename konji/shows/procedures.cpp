#include "procedures.h"

namespace rudiv {

void registerShowProcedures(ui::ProcedureRegistry &)
{
}

} // namespace rudiv
