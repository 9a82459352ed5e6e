// The period dialogs OdDoDatuma and OdDoDatumaRasa ("ODREDI PERIOD", a
// period kept only on OK; the breed looked up in Rase and picked in
// BrowseRase) and the copies dialog IzborBrojaKopija (a cancel offers 1).

#include "registryprocedures.h"

#include "koze_dict/tables/Rase.h"

#include "families/flock/frame/flockperioddialogs.h"

namespace koze {

// A typed breed's lookup leaves the breeds' table open; Cancel forgets the dates typed.
void registerRegistryDialogs(ui::ProcedureRegistry &registry)
{
    flock::registerFlockPeriodDialogs<Rase>(registry, {});
}

} // namespace koze
