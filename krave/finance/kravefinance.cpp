#include "kravefinance.h"

#include "families/cattle/finance/financefills.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"

namespace krave {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p = cattle::financeProfile<GRLA, VLASNICI>();
        p.qrSlip = true;
        // A line of quantity 0 is kept, its amounts 0: the invoice's totals stay as they were.
        p.zeroQuantityLinesRefused = false;
        p.postingWindowsKeysOnly = true;
        // The balances' pop-up menu offers the ledger card alone.
        p.balancesPrintInMenu = false;
        // The list of an order's charges has its foot at 280 mm from the top of the sheet.
        p.slipListFooterTop = 280;
        // A balance letter not made (its template holds no text, or its row was
        // not read) is told: "Kreiraj pismo" never ends without a word.
        p.reportFailedLetters = true;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    return cattle::financeOrganisation(
        {"NAZIVFIRME", "Adresa", "Mesto", "Telefoni", "MaticniBrojOOO", "TekuciRacun"});
}

} // namespace krave
