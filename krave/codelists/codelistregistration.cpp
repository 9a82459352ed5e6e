/*
 * Passes one registry to the registration function of each code-list group in turn and keeps no
 * state itself.
 */
#include "codelistregistration.h"

#include "codelistprocedures.h"

namespace krave {

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    Internal::registerRegionalOrganisations(registry);
    Internal::registerBreeds(registry);
    Internal::registerPlaces(registry);
    Internal::registerOwnerCodeLists(registry);
}

} // namespace krave
