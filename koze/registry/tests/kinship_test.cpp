// Koze's kinship checks of a buck on every engine, written once with the
// other small-ruminant program's (families/flock/tests/registry/flockkinshipcases.h):
// Koze's flock has a doe, an animal with the buck's dam at a sire's position
// (which lists nothing) and one related through a great-grandsire (listed
// without a red cell); an empty buck is refused by ID, and its prints are
// compared with its own renderings.

#include "koze/registry/kozekinship.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/tests/registry/flockkinshipcases.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

using namespace Qt::StringLiterals;

struct KozeKinshipTraits : kozetest::ProgramTraits
{

    static inline const QString ini = u"Koze.INI"_s;
    static inline const QString female = u"DOE"_s;
    static inline const QString missingMale = u"Jarac nije unet!"_s;
    static constexpr flockregistrytest::KinshipInput emptyMaleInputs[] = {{"TetovirSrodstvoID", "SrodstvoOvceID"}};

    static void registerProcedures(ui::ProcedureRegistry &registry) { koze::registerKinshipProcedures(registry); }
    static const flock::KinshipCheckDeclaration &checks() { return koze::goatKinshipChecks(); }
    static QList<std::pair<QString, flockregistrytest::KinshipFields>> moreAnimals()
    {
        // The buck's dam at a sire's position only; the buck a great-grandsire.
        return {{u"DAMASSIRE"_s, {{"TETOVIR", "L8"}, {"SH_VLASNIKA", "A001"}, {"O_ID", "D"}, {"TETOVIR_O", "TD"}}},
                {u"GREAT"_s, {{"TETOVIR", "L9"}, {"SH_VLASNIKA", "A001"}, {"OMO_ID", flockregistrytest::kinshipMale}, {"OMO", "R1"}}}};
    }
    static QStringList byIdRows()
    {
        return {u"DOE"_s, u"GRANDDAUGHTER"_s, u"GRANDSON"_s, u"GREAT"_s, u"HALF"_s, u"NAMESAKE"_s, u"SON"_s};
    }
    // A typed text narrows the buck picker to the tattoos that hold it.
    static constexpr bool pickerNarrows = true;
    // The list's pop-up menu, in its order.
    static QStringList menu() { return {u"&JARENJA"_s, u"&ISPIS"_s, u"&MATIČNI LIST"_s}; }
    // The buttons in sight: the list's, then the male picker's.
    static QStringList listButtons()
    {
        return {u"&View"_s,  u"&Insert"_s,  u"&Change"_s, u"&Delete"_s, u"IS&PIS"_s,
                u"&MATIČNI LIST"_s, u"&JARENJA"_s, u"&UPIT"_s, u"C&lose"_s, u"&Help"_s};
    }
    static QStringList pickerButtons() { return {u"&Select"_s, u"&View"_s, u"&Close"_s, u"&Help"_s}; }
    static QStringList byTattooRows() { return {u"E1"_s, u"L1"_s, u"L3"_s, u"L4"_s, u"L9"_s, u"L2"_s}; }
};

FLOCK_KINSHIP_TESTS(KozeKinship, KozeKinshipTraits);

} // namespace
