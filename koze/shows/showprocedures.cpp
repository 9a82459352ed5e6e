// Koze's shows: the central database's shows by office and owner with their
// take into the goat register, the commission records and the owner's sheet
// from the register, over the flock show windows of common/shows.

#include "showprocedures.h"
#include "showtraits_p.h"

#include "families/flock/shows/flockrecordwindows.h"
#include "families/flock/shows/flockregistrywindows.h"
#include "families/flock/shows/flocksheetprint.h"

namespace koze {

void registerShowProcedures(ui::ProcedureRegistry &registry)
{
    flock::shows::registerFlockRegistryProcedures<KozeShows>(registry);
    flock::shows::registerFlockRecordProcedures<KozeShows>(registry);
    flock::shows::registerFlockChosenHolding<KozeShows>(registry);
    flock::shows::registerFlockSheet<KozeShows>(registry);
}

} // namespace koze
