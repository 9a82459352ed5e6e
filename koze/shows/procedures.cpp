// Koze's shows: the central database's shows by office and owner with their
// take into the goat register, and the commission records, over the flock
// show windows of common/shows.

#include "procedures.h"
#include "showtraits_p.h"

#include "common/shows/flockrecordwindows.h"
#include "common/shows/flockregistrywindows.h"

namespace koze {

void registerShowProcedures(ui::ProcedureRegistry &registry)
{
    common::shows::flock::registerFlockRegistryProcedures<KozeShows>(registry);
    common::shows::flock::registerFlockRecordProcedures<KozeShows>(registry);
    common::shows::flock::registerFlockChosenHolding<KozeShows>(registry);
}

} // namespace koze
