// Koze's payment slips on each engine, written once with the other
// small-ruminant program's (families/flock/tests/finance/flockfinancecases.h): the
// live goats of every active owner charged (yearlings only when asked), the
// purpose lines byte for byte, the charges posted once under the order's Z
// number, the order numbers that cannot be posted, a locked order, the form's
// head-count words, a debit corrected by hand and the slip prints as text.

#include "financecases.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ui::RequestCode;

class KozeSlipsTest : public flockfinancetest::SlipsCases<kozetest::FinanceCasesTraits>
{
};

FLOCK_SLIP_CASES(KozeSlipsTest)

// A debit corrected by hand: its price follows the amount over the heads, and
// with no heads left it keeps the price it had.
TEST_P(KozeSlipsTest, ACorrectedDebitIsPricedByItsHeads)
{
    ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
    const auto correct = [this](int adults, int young, double amount) {
        STUPLAT &slip = windows->record<STUPLAT>();
        slip.BROJ = 12;
        slip.SH_VLASNIKA = u"0017"_s;
        EXPECT_TRUE(windows->access<STUPLAT>().open().ok());
        EXPECT_TRUE(windows->access<STUPLAT>().fetch(STUPLAT::Key::PO_BROJU).ok());
        bool saved = false;
        run<ui::FormWindow>(u"UpdateSTUPLAT"_s, RequestCode::Change, [&](ui::FormWindow &f) {
            f.field(STUPLAT::Field::BRGRLA)->setEditValue(adults);
            f.field(STUPLAT::Field::BRJUNICA)->setEditValue(young);
            f.field(STUPLAT::Field::IZNOS)->setEditValue(amount);
            saved = f.pressOk();
        });
        EXPECT_TRUE(saved) << messageTexts().join(u'|').toStdString();
        return rows(u"SELECT BRGRLA, BRJUNICA, IZNOS, CENA FROM {STUPLAT} WHERE BROJ = 12 AND SH_VLASNIKA = '0017'"_s);
    };
    EXPECT_EQ(correct(5, 1, 600), QStringList{u"5|1|600|100"_s});
    EXPECT_EQ(correct(0, 0, 600), QStringList{u"0|0|600|100"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeSlipsTest, HB_ENGINES);

} // namespace
