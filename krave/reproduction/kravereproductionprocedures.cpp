/*
 * Single entry point that registers the reproduction lists, forms, prints and checks by calling
 * each group's own function on the same registry.
 */
#include "kravereproductionprocedures.h"

#include "reproductionprocedures_p.h"

namespace krave {

void registerReproductionProcedures(ui::ProcedureRegistry &registry)
{
    reproduction::registerInseminations(registry);
    reproduction::registerInseminators(registry);
    reproduction::registerTreatments(registry);
    reproduction::registerInseminationPrints(registry);
    reproduction::registerCards(registry);
    reproduction::registerInseminationChecks(registry);
}

} // namespace krave
