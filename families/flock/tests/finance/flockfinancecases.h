#pragma once
// The finance tests the two small-ruminant programs share, written once over a
// program's traits (flockfinancecasebase.h) and kept by subject: the ledger
// (flockledgercases.h), the invoices (flockinvoicecases.h) and the payment
// slips (flockslipcases.h). Each program's test file names its fixtures after
// FinanceCases or SlipsCases and declares the cases below for them, so every
// test runs in the program's own executable over its own tables; the goldens
// are the program's own (HERDBOOK_TEST_DATA).

#include "flockslipcases.h"

// The finance tests both programs run alike, declared for a program's suite
// over FinanceCases (FLOCK_LEDGER_CASES, FLOCK_INVOICE_CASES) or SlipsCases
// (FLOCK_SLIP_CASES); each program's own tests stand beside them.
#define FLOCK_FINANCE_CASE(Suite, Name, body) \
    TEST_P(Suite, Name)                       \
    {                                         \
        body();                               \
    }

#define FLOCK_LEDGER_CASES(Suite)                                                                   \
    FLOCK_FINANCE_CASE(Suite, ALineChargedByHeadsIsCutToItsThirtyCharacters,                        \
                       aLineChargedByHeadsIsCutToItsThirtyCharacters)                               \
    FLOCK_FINANCE_CASE(Suite, AnOrderPostsThePaymentsOfItsInvoiceRange, anOrderPostsThePaymentsOfItsInvoiceRange) \
    FLOCK_FINANCE_CASE(Suite, ViewingAnOrderWithItsBoxTickedPostsItsPayments, viewingAnOrderWithItsBoxTickedPostsItsPayments) \
    FLOCK_FINANCE_CASE(Suite, ACardLooksItsOwnerUpAndMakesItsOrderOnce, aCardLooksItsOwnerUpAndMakesItsOrderOnce) \
    FLOCK_FINANCE_CASE(Suite, TwoStationsTypingTheFirstCardLineBothSaveIt, twoStationsTypingTheFirstCardLineBothSaveIt) \
    FLOCK_FINANCE_CASE(Suite, TheOwnersListAsksThePeriodAndOpensTheCard, theOwnersListAsksThePeriodAndOpensTheCard) \
    FLOCK_FINANCE_CASE(Suite, TheCardsTotalsEndWithTheBalance, theCardsTotalsEndWithTheBalance)   \
    FLOCK_FINANCE_CASE(Suite, BalancesWithDebtorsAndLettersMerged, balancesWithDebtorsAndLettersMerged) \
    FLOCK_FINANCE_CASE(Suite, ALetterThatCannotBeMadeIsTold, aLetterThatCannotBeMadeIsTold)         \
    FLOCK_FINANCE_CASE(Suite, TheBalancesAreSummedUnderTheirProgressWindow, theBalancesAreSummedUnderTheirProgressWindow) \
    FLOCK_FINANCE_CASE(Suite, BalancesOfTheWorkTable, balancesOfTheWorkTable)                       \
    FLOCK_FINANCE_CASE(Suite, OpeningBalanceCarriesTheNetBalanceOnce, openingBalanceCarriesTheNetBalanceOnce) \
    FLOCK_FINANCE_CASE(Suite, AnOpeningDateThatDoesNotReadIsRefusedByItsField, anOpeningDateThatDoesNotReadIsRefusedByItsField) \
    FLOCK_FINANCE_CASE(Suite, TheOpeningBalanceShowsItsFourSteps, theOpeningBalanceShowsItsFourSteps) \
    FLOCK_FINANCE_CASE(Suite, LedgerPrintsAsText, ledgerPrintsAsText)

#define FLOCK_INVOICE_CASES(Suite)                                                                  \
    FLOCK_FINANCE_CASE(Suite, NewInvoicesAreNumberedAndATakenNumberRefused,                         \
                       newInvoicesAreNumberedAndATakenNumberRefused)                                \
    FLOCK_FINANCE_CASE(Suite, LinesPricedFromTheGrossPriceAndAPostedInvoiceViewOnly,                \
                       linesPricedFromTheGrossPriceAndAPostedInvoiceViewOnly)                       \
    FLOCK_FINANCE_CASE(Suite, ALineIsPricedOnlyWhenItsServiceIsLeftOrPicked,                        \
                       aLineIsPricedOnlyWhenItsServiceIsLeftOrPicked)                               \
    FLOCK_FINANCE_CASE(Suite, AFailedPostingChangesNothingAndIsTold, aFailedPostingChangesNothingAndIsTold) \
    FLOCK_FINANCE_CASE(Suite, InvoicePrintsAsText, invoicePrintsAsText)                             \
    FLOCK_FINANCE_CASE(Suite, InvoiceListsAsText, invoiceListsAsText)                               \
    FLOCK_FINANCE_CASE(Suite, InvoiceListDeclaresItsColumnsButtonsAndQuery,                         \
                       invoiceListDeclaresItsColumnsButtonsAndQuery)                                \
    FLOCK_FINANCE_CASE(Suite, ADueDateBeforeTheDateIsRefused, aDueDateBeforeTheDateIsRefused)

#define FLOCK_SLIP_CASES(Suite)                                                                     \
    FLOCK_FINANCE_CASE(Suite, LiveAnimalsOfActiveOwnersAreCharged, liveAnimalsOfActiveOwnersAreCharged) \
    FLOCK_FINANCE_CASE(Suite, ChargesPostedOnceUnderTheOrdersNumber, chargesPostedOnceUnderTheOrdersNumber) \
    FLOCK_FINANCE_CASE(Suite, AnOrderAboveFourDigitsIsNotPosted, anOrderAboveFourDigitsIsNotPosted) \
    FLOCK_FINANCE_CASE(Suite, SlipListDeclaresItsColumnsAndButtons, slipListDeclaresItsColumnsAndButtons) \
    FLOCK_FINANCE_CASE(Suite, ALockedOrderRefusesItsSlipsAndItsPosting, aLockedOrderRefusesItsSlipsAndItsPosting) \
    FLOCK_FINANCE_CASE(Suite, TheSlipFormCountsCowsAndHeifersByName, theSlipFormCountsCowsAndHeifersByName) \
    FLOCK_FINANCE_CASE(Suite, SlipsPrintAsText, slipsPrintAsText)                               \
    FLOCK_FINANCE_CASE(Suite, TheSlipListAndFormTakeTheirPictures, theSlipListAndFormTakeTheirPictures) \
    FLOCK_FINANCE_CASE(Suite, AChargeAtPriceZeroWhoseSlipsCannotBeCountedStops,                 \
                       aChargeAtPriceZeroWhoseSlipsCannotBeCountedStops)
