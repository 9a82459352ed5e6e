/*
 * Gathers the registrations of the separate code lists into one call, so that a caller needs only
 * the registry they share.
 */
#include "procedures.h"

#include "codelistentries.h"

namespace krave {

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    Internal::registerBreeds(registry);
    Internal::registerCullingReasons(registry);
    Internal::registerRegionalOrganisations(registry);
    Internal::registerPlaces(registry);
    Internal::registerPlacesReport(registry);
    Internal::registerContracts(registry);
}

} // namespace krave
