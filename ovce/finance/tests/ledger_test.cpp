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

TEST_P(OvceLedgerTest, ALineChargedByHeadsIsCutToItsThirtyCharacters)
{
    aLineChargedByHeadsIsCutToItsThirtyCharacters();
}

TEST_P(OvceLedgerTest, AnOrderPostsThePaymentsOfItsInvoiceRange)
{
    anOrderPostsThePaymentsOfItsInvoiceRange();
}

TEST_P(OvceLedgerTest, ACardLooksItsOwnerUpAndMakesItsOrderOnce)
{
    aCardLooksItsOwnerUpAndMakesItsOrderOnce();
}

TEST_P(OvceLedgerTest, TheOwnersListAsksThePeriodAndOpensTheCard)
{
    theOwnersListAsksThePeriodAndOpensTheCard();
}

TEST_P(OvceLedgerTest, BalancesWithDebtorsAndLettersMergedAsWholeWords)
{
    balancesWithDebtorsAndLettersMerged();
}

TEST_P(OvceLedgerTest, ALetterThatCannotBeMadeIsTold)
{
    aLetterThatCannotBeMadeIsTold();
}

TEST_P(OvceLedgerTest, BalancesOfTheWorkTable)
{
    balancesOfTheWorkTable();
}

TEST_P(OvceLedgerTest, OpeningBalanceCarriesTheNetBalanceOnce)
{
    openingBalanceCarriesTheNetBalanceOnce();
}

TEST_P(OvceLedgerTest, LedgerPrintsAsText)
{
    ledgerPrintsAsText();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceLedgerTest, HB_ENGINES);

} // namespace
