// Ovce's payment slips on each engine, written once with the other
// small-ruminant program's (families/flock/tests/finance/flockfinancecases.h): the
// live sheep of every active owner charged (yearlings only when asked), the
// purpose lines byte for byte, the charges posted once under the order's Z
// number, the order numbers that cannot be posted, a locked order, the form's
// head-count words and the slip prints as text.

#include "financecases.h"

#include <gtest/gtest.h>

namespace {

class OvceSlipsTest : public flockfinancetest::SlipsCases<ovcetest::FinanceCasesTraits>
{
};

FLOCK_SLIP_CASES(OvceSlipsTest)

// The slips on plain paper: one 99 mm band a slip, 2 mm in, over the picture of
// the form (a frame where the picture is missing), the payer, purpose and
// recipient lines with the order and the receipt's copy of payer and purpose.
TEST_P(OvceSlipsTest, PlainPaperSlipsStandWhereTheDrawnFormHasThem)
{
    using namespace Qt::StringLiterals;
    storeOrder(12);
    exec(u"INSERT INTO {STUPLAT} (BROJ, UPL1, UPL2, UPL3, SVRH1, SVRH2, SVRH3, PRIM1, PRIM2, PRIM3, SH, VAL, IZNOS, RACUN, MODEL, "
         u"POZIV, VLASNIK, SH_VLASNIKA, SH_MESTA, MESTO, BRGRLA, BRJUNICA, CENA, RBR) VALUES (12, 'Petrović Petar', 'Glavna 1', "
         u"'21000 Novi Sad', 'Selekcija', 'po ugovoru br. U-12', 'ovaca:   8', 'Savez', 'Trg 1', 'Novi Sad', "
         u"'189', 'RSD', 1200, '160-1234-60', '97', '00012/0017', 'Petrović Petar', '0017', '21000', 'Novi Sad', 8, 0, 150, 3)"_s);
    report::testing::expectMatchesGolden(render(common::SlipPrintKind::PlainA4), QStringLiteral(HERDBOOK_TEST_DATA "/slipsa4.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSlipsTest, HB_ENGINES);

} // namespace
