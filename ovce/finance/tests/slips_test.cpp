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

INSTANTIATE_TEST_SUITE_P(Engines, OvceSlipsTest, HB_ENGINES);

} // namespace
