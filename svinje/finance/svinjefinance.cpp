#include "svinjefinance.h"

#include "common/finance/invoiceprint.h"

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
        // "FAKTURA:" 0000012/1, on the invoice with its slip 00012/1; the buyer from 123 mm, his holding in
        // twelve digits, no registration numbers.
        p.invoiceNumberSuffix = QStringLiteral("/1");
        // The print of a range of invoices names the older rates.
        p.rangeVatRates = {8, 18};
        p.slipInvoiceNumberDigits = 5;
        p.invoiceBuyerX = 123;
        p.paddedHoldingNumber = true;
        // The invoices on their full page, "FAKTURA:" under the logo, one VAT
        // total beside the second label for an invoice all at its rate (each
        // rate beside its own label otherwise); the range first 0 to 0.
        p.invoiceLayout = common::FinanceProfile::InvoiceLayout::FullPage;
        p.wholeVatOnLastLabel = true;
        p.invoiceRangeFirstTo = 0;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    return common::settingsFinanceOrganisation();
}

} // namespace svinje
