// Breeds (Rase), linked to the central cattle-breed list, and culling reasons (RIZL).

#include "codelistprocedures.h"

#include "common/codelists/breedlists.h"

#include "krave_dict/tables/RASE_GOVEDA.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Rase.h"

namespace krave::Internal {

void registerBreeds(ui::ProcedureRegistry &registry)
{
    common::registerBreedLists<Rase, RASE_GOVEDA, RIZL>(registry, {.centralTitle = QStringLiteral("RASE GOVEDA")});
}

} // namespace krave::Internal
