/*
 * Describes the kidding register to the shared breed-register code by table names, remark marks
 * and Serbian texts, and registers the windows that work on it. The register's description is
 * built once and kept, while the breed entry is built at each call.
 */
#include "closedregister.h"

#include "families/flock/calvingregister/breedregisterwindows.h"

using namespace Qt::StringLiterals;

namespace koze {

const flock::birthregister::BreedRegister &kiddingRegister()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const flock::birthregister::BreedRegister r = flock::flockLayoutBreedRegister(
        {.births = u"PJAG"_s, .animals = u"Ovce"_s, .excludedMarks = {u"X"_s}, .tattooedMarks = {u"+"_s},
         .enteredFromBirth = u"SILJEZE"_s});
    return r;
}

common::RegisterBooks kiddingBreedEntry()
{
    return flock::flockLayoutBreedEntry(u"Rase"_s, u"BrowseRase"_s);
}

void registerClosedRegisterWindows(ui::ProcedureRegistry &registry)
{
    // The register is passed as a lambda, which hands out a copy of the kept description when
    // called; the breed entry is evaluated here, at registration.
    flock::registerBreedRegisterWindows(
        registry, {.reg = [] { return kiddingRegister(); },
                   .breeds = kiddingBreedEntry(),
                   .texts = {.closingTitle = u"ZAKLJUČIVANJE REGISTRA JARENJA"_s,
                             .deletionTitle = u"BRISANJE REGISTRA JARENJA"_s,
                             .copyText = u"Upis brojeva registra u matičnu evidenciju koza"_s,
                             .copiedMessage = u"Upisani su brojevi registara u maticnu evidenciju iz registra jarenja."_s,
                             .tattooTitle = u"DODELA TETOVIR BROJEVA (KOZE)"_s,
                             .tattoosCopiedMessage =
                                 u"Korigovani su tetovir brojevi u maticnoj evidenciju iz registra jarenja."_s,
                             .ownerHelpAsTip = true}});
}

} // namespace koze
