// Ovce's extract orders in a frame, written once with the other small-ruminant
// program's (families/flock/tests/extracts/flockordercases.h): its numbering
// steps (0 after 5 takes 6), the first lambings' button and the one mark it
// clears, the supplement's.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/extracts/extractprocedures.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/tests/extracts/flockordercases.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

using namespace Qt::StringLiterals;

struct OvceOrders : ovcetest::ProgramTraits
{

    static void registerExtracts(ui::ProcedureRegistry &registry) { ovce::registerExtractProcedures(registry); }

    static constexpr flockextracttest::OrderStep orderSteps[] = {
        {u"0", false, true, 0, true},   // 1: the active sheep owners with a known place
        {u"5", true, false, 7, true},   // 5: those of office 7
        {u"5", true, false, 7, false},  // taken
        {u"0", true, true, 7, true},    // 6: both ticked, no lines
        {u"0", false, false, 0, true},  // 7: neither
    };
    static inline const QStringList numberedOrders{u"1|Izvod"_s, u"5|Izvod"_s, u"6|Izvod"_s, u"7|Izvod"_s};
    static inline const QStringList numberedLines{u"1|0001|||0|0|0|0|0"_s, u"1|0002|||0|0|0|0|0"_s, u"1|0005|||0|0|0|0|0"_s,
                                                  u"5|0001|||0|0|0|0|0"_s, u"5|0002|||0|0|0|0|0"_s};
    static inline const QString firstBirthsButton = u"PRVOJAGNJENKE"_s;
    static constexpr flockextracttest::ClearedMark clearedMarks[] = {
        {u"PonistiSpisakZaDopunu", u"FLAG1", u"Ukloni oznaku za dopunu izvoda kod svih grla", u"UKLONI OZNAKU DOPUNA IZVODA",
         u"Uklonjena je oznaka za dopune izvoda kod svih grla."},
    };
};

class OvceOrderTest : public flockextracttest::OrderCases<OvceOrders>
{
};

FLOCK_EXTRACT_ORDER_TESTS(OvceOrderTest);

} // namespace
