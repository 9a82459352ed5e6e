// The period dialogs OdDoDatuma and OdDoDatumaRasa ("ODREDI PERIOD"; Cancel
// answers cancelled and keeps what was typed for the next dialog; the breed
// looked up in Rase and picked in BrowseRase) and the copies dialog IzborBrojaKopija (a cancel offers 1).

#include "registryprocedures.h"

#include "koze_dict/tables/Rase.h"

#include "families/flock/frame/flockperioddialogs.h"

namespace koze {

// A typed breed's lookup leaves the breeds' table open; Cancel keeps the dates typed.
void registerRegistryDialogs(ui::ProcedureRegistry &registry)
{
    flock::registerFlockPeriodDialogs<Rase>(registry, {.cancelKeepsTyped = true, .buttonTips = true});
}

} // namespace koze
