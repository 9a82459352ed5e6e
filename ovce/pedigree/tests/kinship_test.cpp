// The kinship checks of a ram on every engine, written once with the other
// small-ruminant program's (families/flock/tests/registry/flockkinshipcases.h):
// Ovce's flock has an ewe, both inputs refuse an empty ram, and its prints
// are compared with its own renderings.

#include "ovce/pedigree/pedigreelinks.h"
#include "ovce/pedigree/pedigreeprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/tests/registry/flockkinshipcases.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

using namespace Qt::StringLiterals;

struct OvceKinshipTraits : ovcetest::ProgramTraits
{

    static inline const QString ini = u"Ovce.INI"_s;
    static inline const QString female = u"EWE"_s;
    static inline const QString missingMale = u"Ovan nije unet!"_s;
    static constexpr flockregistrytest::KinshipInput emptyMaleInputs[] = {{"TetovirSrodstvoID", "SrodstvoOvceID"},
                                                                          {"TetovirSrodstvo", "SrodstvoOvce"}};

    static void registerProcedures(ui::ProcedureRegistry &registry) { ovce::registerPedigreeProcedures(registry); }
    static const flock::KinshipCheckDeclaration &checks() { return ovce::sheepKinshipChecks(); }
    static QList<std::pair<QString, flockregistrytest::KinshipFields>> moreAnimals() { return {}; }
    static QStringList byIdRows()
    {
        return {u"EWE"_s, u"GRANDDAUGHTER"_s, u"GRANDSON"_s, u"HALF"_s, u"NAMESAKE"_s, u"SON"_s};
    }
    // A typed text moves the ram picker to the first tattoo at or after it.
    static constexpr bool pickerNarrows = false;
    // The list's pop-up menu, in its order.
    static QStringList menu() { return {u"&ISPIS"_s, u"&MATIČNI LIST"_s, u"&JAGNJENJA"_s}; }
    // The buttons in sight: the list's, then the male picker's.
    static QStringList listButtons() { return {u"&ISPIS"_s, u"&MATIČNI LIST"_s, u"&JAGNJENJA"_s, u"&UPIT"_s}; }
    static QStringList pickerButtons() { return {}; }
    static QStringList byTattooRows() { return {u"E1"_s, u"L1"_s, u"L3"_s, u"L4"_s, u"L2"_s}; }
};

FLOCK_KINSHIP_TESTS(OvceKinship, OvceKinshipTraits);

} // namespace
