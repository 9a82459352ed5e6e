// Breeds (Rase), linked to the central cattle-breed list, and culling reasons (RIZL).

#include "codelistprocedures.h"

#include "families/cattle/codelists/codelistfills.h"

#include "krave_dict/tables/RASE_GOVEDA.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Rase.h"

namespace krave::Internal {

void registerBreeds(ui::ProcedureRegistry &registry)
{
    cattle::registerBreedLists(registry, cattle::breedListTables<Rase, RASE_GOVEDA, RIZL>(), {.centralTitle = QStringLiteral("RASE GOVEDA")});
}

} // namespace krave::Internal
