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

TEST_P(OvceSlipsTest, LiveSheepOfActiveOwnersAreCharged)
{
    liveAnimalsOfActiveOwnersAreCharged();
}

TEST_P(OvceSlipsTest, ChargesPostedOnceUnderTheOrdersNumber)
{
    chargesPostedOnceUnderTheOrdersNumber();
}

TEST_P(OvceSlipsTest, AnOrderAboveFourDigitsIsNotPosted)
{
    anOrderAboveFourDigitsIsNotPosted();
}

TEST_P(OvceSlipsTest, ALockedOrderRefusesItsSlipsAndItsPosting)
{
    aLockedOrderRefusesItsSlipsAndItsPosting();
}

TEST_P(OvceSlipsTest, TheSlipFormCountsCowsAndHeifersByName)
{
    theSlipFormCountsCowsAndHeifersByName();
}

TEST_P(OvceSlipsTest, SlipsPrintAsText)
{
    slipsPrintAsText();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSlipsTest, HB_ENGINES);

} // namespace
