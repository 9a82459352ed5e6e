#include "flockfinance.h"

namespace common {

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
    p.cardOwnerPicker = QStringLiteral("BrowseVLASNICI");
    p.periodDialog = QStringLiteral("OdDoDatuma");
    p.reportFailedLetters = true;
    p.invoiceWithSlipIsInvoice = true;
    return p;
}

} // namespace common
