#include "ovceperioddialogs.h"

#include "ovce_dict/tables/Rase.h"

#include "families/flock/frame/flockperioddialogs.h"

namespace ovce {

// Cancel keeps the dates typed; a typed breed's lookup closes the breeds' table after it.
void registerPeriodDialogs(ui::ProcedureRegistry &registry)
{
    common::registerFlockPeriodDialogs<Rase>(registry, {.cancelKeepsTyped = true, .closeBreedsAfterLookup = true});
}

} // namespace ovce
