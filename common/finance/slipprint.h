#pragma once
// The prints of an order's payment slips, the profile's labels resolved in
// the session's dictionary: slips three to a page (99 mm bands from the
// sheet's corner: onto pre-printed forms, or on plain paper with the form's
// picture, "uplatnica.jpg" of the working folder or a frame without it), an
// invoice with its slip per owner (`IspisFaktUpl`; `Ispis1FaktUpl` for one
// owner, titled by the order's date as the invoices are), and the list of the
// order's charges with its sums. A list's query narrows the
// rows through the report request's pending filter.

#include "financeengine.h"
#include "financeprofile.h"
#include "invoiceprint.h"

#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"

#include <functional>
#include <memory>

namespace common {

// Amounts on the slips: up to 999.999.999,99 with its points, two decimals, a decimal comma, blank when zero.
extern const QString kSlipAmount;
// The purpose the slips and their invoices name.
extern const QString kSlipPurpose;

// The slip under an invoice: its outline, the blank form's picture 3 mm inside it when there is one.
inline constexpr double kInvoiceSlipWidth = 194;
inline constexpr double kInvoiceSlipHeight = 87;
QList<report::Item> invoiceSlipFrame();
// A slip's amount from `x`, its last digit at `right` (the end of its box).
report::Item slipAmountItem(double x, double y, const QString &field, double right);

// The blank payment order, "uplatnica.jpg" of the working folder; a frame where it is missing.
report::Item slipFormPicture(double x, double y, double w, double h);
// The organisation's block, the buyer and the column titles of a slip's invoice
// (the account of the slip row) or of a proforma invoice (the organisation's account).
void slipInvoiceHeader(report::Band &header, bool proforma, bool registrationNumber = true);
// The totals of such an invoice over `group`: the sum of `net`, each rate's
// base and VAT beside its label (`totalsOf`: the invoice's totals) or, with
// `wholeVat`, the invoice's whole VAT beside the last label alone, the sum of
// `gross`, the account to pay to and the foot.
QList<report::Item> slipInvoiceTotals(const QString &group, const QString &net, const QString &gross, const QString &account,
                                      const QList<int> &labels, const std::function<InvoiceTotals(const report::ValueScope &)> &totalsOf,
                                      bool wholeVat = false);
// The height of that band.
double slipInvoiceTotalsHeight(bool wholeVat);

enum class SlipPrintKind { PrePrinted, PlainA4, Invoices, OneInvoice, List };

// The buyer's tax line of a slip's invoice: "PIB:" and the tax number, or
// "JMBG:" and the personal number in thirteen digits.
QString slipBuyerTaxLine(const QString &pib, const QString &jmbg);

class SlipPrint
{
public:
    // The slips of order `order`; of `owner` alone when given.
    SlipPrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
              SlipPrintKind kind, qint32 order, const QString &owner = QString());
    ~SlipPrint();

    report::ViewReport &print() { return *m_print; }
    // Why the slips are not printed (a slip row of the order without the
    // payee's account), empty when they are.
    const QString &refusal() const { return m_refusal; }

private:
    std::unique_ptr<report::ViewReport> m_print;
    QString m_refusal;
};

// Before a slip print: true (and the user told so) when `refusal` is not empty.
bool refuseSlipPrint(const QString &refusal, QWidget *parent);

// The proforma invoice `number` with its slip (FakturaUplatnica): its lines,
// their services, the buyer and the slip with the invoice's total (the
// invoice itself under the profile's `invoiceWithSlipIsInvoice`).
class ProformaPrint
{
public:
    ProformaPrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                  qint32 number);
    ~ProformaPrint();
    report::ViewReport &print() { return *m_print; }
    // Why the invoice's slip is not printed (no account of the organisation), empty when it is.
    const QString &refusal() const { return m_refusal; }

private:
    std::unique_ptr<report::ViewReport> m_print;
    QString m_refusal;
};

} // namespace common
