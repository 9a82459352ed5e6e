#include "flockfinance.h"

#include "common/finance/balanceswindows.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace flock {
using namespace ::common;

FinanceProfile flockFinanceProfile(const FlockAnimals &animals)
{
    FinanceProfile p;
    p.ledgerCard = true;
    p.qrSlip = false;
    p.animals.table = animals.table;
    p.animals.owner = animals.owner;
    p.animals.young = animals.yearling;
    p.culledDay = animals.culledDay;
    p.everyActiveOwnerCharged = true;
    p.adultWord = QStringLiteral("krava");
    p.youngWord = QStringLiteral("junica");
    p.purposeAdultWord = QStringLiteral("ovaca");
    p.purposeYoungWord = QStringLiteral("siljezadi");
    p.slipCountPicture = QStringLiteral("@n-7");
    p.slipListAmountPicture = QStringLiteral("@n10.2b");
    p.slipFormAmountPicture = QStringLiteral("@n10.2b");
    p.slipTotalsCountPicture = QStringLiteral("@n-7");
    p.slipTotalsAmountPicture = QStringLiteral("@n14.2");
    p.cardOwnerPicker = QStringLiteral("BrowseVLASNICI");
    // The ledger card's totals: the debit, the credit, then the balance.
    p.cardBalanceLast = true;
    p.periodDialog = QStringLiteral("OdDoDatuma");
    p.reportFailedLetters = true;
    // A debtor's row in the balances is red, its selection bar too.
    p.debtorSelectionRed = true;
    // Typing on the balances' name tab moves to the name, as on the code tab.
    p.balancesNameTypedAhead = true;
    p.balancesKeepOrder = true;
    p.invoiceWithSlipIsInvoice = true;
    p.invoiceLogoBesideSeller = true;
    // The query names the amounts as the list's columns do.
    p.invoiceQueryTotalTitle = QStringLiteral("UKUPNO");
    p.invoiceQueryVatTitle = QStringLiteral("IZNOS PDVa");
    return p;
}

void nameFlockBalancesTable(data::Session &session, const data::TableDef &balances)
{
    session.setName(data::NameVar{balances.nameVariable}, QString::fromLatin1(kBalancesTable));
}

} // namespace flock
