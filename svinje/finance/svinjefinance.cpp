#include "svinjefinance.h"

#include "common/finance/flockfinance.h"

namespace svinje {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p;
        p.vatFieldHoldsNet = true;
        p.typedInvoiceNumbers = true;
        p.invoicePostings = false;
        p.invoiceListPrint = false;
        p.invoiceLinesPrint = true;
        p.ledgerCard = false;
        p.qrSlip = false;
        // The invoice with its slip is an invoice, the slip carrying its total.
        p.invoiceWithSlipIsInvoice = true;
        p.invoiceWithSlipGroupsThousands = true;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    return common::settingsFinanceOrganisation();
}

} // namespace svinje
