// Ovce's ledger on each engine, written once with the other small-ruminant
// program's (families/flock/tests/finance/flockfinancecases.h): a line charged by
// heads, the invoice payments of an order's range, the ledger card (its owner
// looked up, the order "ZZ" made once) and the owners' list that opens it, the
// balances with their debtors and letters merged with the markers as whole
// words, and the opening balance.

#include "financecases.h"

#include <gtest/gtest.h>

namespace {

class OvceLedgerTest : public flockfinancetest::FinanceCases<ovcetest::FinanceCasesTraits>
{
};

FLOCK_LEDGER_CASES(OvceLedgerTest)

INSTANTIATE_TEST_SUITE_P(Engines, OvceLedgerTest, HB_ENGINES);

} // namespace
