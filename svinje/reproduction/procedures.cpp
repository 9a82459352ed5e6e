/*
 * Registers the litter forms first, then the litter lists, in the caller's registry.
 */
#include "procedures.h"

#include "litterform.h"
#include "litterlists.h"

namespace svinje {

void registerReproductionProcedures(ui::ProcedureRegistry &registry)
{
    registerLitterForms(registry);
    registerLitterLists(registry);
}

} // namespace svinje
