#include "registerprofile.h"

#include "goveda_dict/tables/Knjige.h"

#include "goveda/registry/animalprofile.h"

#include "common/calvingregister/registerwindows.h"

namespace goveda {

namespace br = common::birthregister;

br::RegisterProfile calvingRegisterProfile()
{
    br::RegisterProfile p;
    p.books = {{QStringLiteral("A"), QStringLiteral("ANGUS - ")},
               {QStringLiteral("U"), QStringLiteral("BUŠA - ")},
               {QStringLiteral("B"), QStringLiteral("BEL. PLAVO - ")},
               {QStringLiteral("Š"), QStringLiteral("ŠAROLE - ")},
               {QStringLiteral("R"), QStringLiteral("SALERS - ")},
               {QStringLiteral("H"), QStringLiteral("HEREFORD - ")},
               {QStringLiteral("L"), QStringLiteral("LIMUZIN - ")},
               {QStringLiteral("P"), QStringLiteral("PODOLAC - ")},
               {QStringLiteral("M"), QStringLiteral("MELEZ - ")},
               {QStringLiteral("T"), QStringLiteral("TOVNI SIM - ")},
               {QStringLiteral("D"), QStringLiteral("D. BIVO - ")}};
    p.bookNameWidth = 31;
    // A clearing of tattoos takes the books of these nine letters only.
    p.tattooLetters = {QStringLiteral("Š"), QStringLiteral("H"), QStringLiteral("B"), QStringLiteral("M"),
                       QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("U"), QStringLiteral("P"),
                       QStringLiteral("T")};
    p.tattoosAsNumbers = true;
    return p;
}

br::HeiferRules heiferRules()
{
    br::HeiferRules rules;
    rules.numberAfterHighest = true;
    rules.beefFields = true;
    rules.kindRenames = {{QStringLiteral("Dojilje"), QStringLiteral("Tovne")}};
    return rules;
}

void registerRegisterWindows(ui::ProcedureRegistry &registry)
{
    const common::RegisterWindows windows{.profile = &calvingRegisterProfile,
                                          .books = common::registerBooksOf<Knjige>(),
                                          .tattoosAllOrNothing = true,
                                          .animals = &animalProfile,
                                          .heifers = heiferRules()};
    common::registerClosingWindows(registry, windows);
    common::registerHeiferWindows(registry, windows);
}

} // namespace goveda
