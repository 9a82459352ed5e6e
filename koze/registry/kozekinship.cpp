// Koze's kinship checks of a buck (families/flock/registry/flockkinship.h): by
// ID (SrodstvoOvceID, TetovirSrodstvoID) and by tattoo (SrodstvoOvce,
// TetovirSrodstvo), the buck picker IzaberiOvcuSrodstvo and the print
// IspisSrodstvaO, over the goat register and its second buffer AOVCE.

#include "kozekinship.h"

#include "families/flock/registry/flockkinship.h"
#include "koze/dictionary/kozetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

const flock::KinshipCheckDeclaration &goatKinshipChecks()
{
    static const flock::KinshipCheckDeclaration declaration = [] {
        flock::KinshipCheckDeclaration d = flock::sharedFlockKinshipChecks<Ovce, AOVCE, VLASNICI, MESTA, Sluzbe>(
            {.missingMale = u"Jarac nije unet!"_s,
             .listTitle = u"SRODSTVO (KOZE)"_s,
             .pickerTitle = u"IZABERI JARCA"_s,
             .maleById = u"ID JARCA:"_s,
             .maleByTattoo = u"TETOVIR JARCA:"_s,
             .birthsButton = u"&JARENJA"_s,
             .printTitle = u"PROVERA SRODSTVA (KOZE)"_s});
        // The print names the related goats' parents and grandparents by
        // their tattoos whichever check started it.
        d.printsTattoosOfIdCheck = true;
        // The pop-up menu: "&JARENJA", "&ISPIS", "&MATIČNI LIST".
        d.birthsFirstInMenu = true;
        // Typing in the buck picker narrows it to the tattoos that hold the text.
        d.pickerLocator = ui::LocatorKind::Contains;
        return d;
    }();
    return declaration;
}

void registerKinshipProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerKinshipChecks(registry, goatKinshipChecks());
}

} // namespace koze
