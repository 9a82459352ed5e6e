/*
 * Describes the lambing register to the shared flock register engine and registers its windows;
 * the register and the breed entry are built here, and the engine's windows reach them through the
 * declaration passed at registration.
 */
#include "closedregister.h"

#include "families/flock/calvingregister/breedregisterwindows.h"

using namespace Qt::StringLiterals;

namespace ovce {

const flock::birthregister::BreedRegister &lambingRegister()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and callers share one register.
    static const flock::birthregister::BreedRegister r = flock::flockLayoutBreedRegister(
        {.births = u"PJAG"_s, .animals = u"Ovce"_s, .excludedMarks = {u"X"_s}, .tattooedMarks = {u"+"_s}});
    return r;
}

common::RegisterBooks breedEntry()
{
    return flock::flockLayoutBreedEntry(u"Rase"_s, u"BrowseRase"_s);
}

void registerClosedRegisterWindows(ui::ProcedureRegistry &registry)
{
    // The register goes in as a function, so registration does not build it; the breed entry is
    // made at once and passed by value.
    flock::registerBreedRegisterWindows(
        registry, {.reg = [] { return lambingRegister(); },
                   .breeds = breedEntry(),
                   .texts = {.closingTitle = u"ZAKLJUČIVANJE REGISTRA JAGNJENJA"_s,
                             .deletionTitle = u"BRISANJE REGISTRA JAGNJENJA"_s,
                             .copyText = u"Upis brojeva registra u matičnu evidenciju ovaca"_s,
                             .copiedMessage = u"Upisani su brojevi registara u maticnu evidenciju iz registra jagnjenja."_s,
                             .tattooTitle = u"DODELA TETOVIR BROJEVA (OVCE)"_s,
                             .lastNumberPicture = u"@n_5"_s}});
}

} // namespace ovce
