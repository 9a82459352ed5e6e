#pragma once
// The finance engine: money in decimals, never in floating point.
//
// An invoice line is priced by its unit price with VAT; its amounts are
// rounded to 0.01 half away from zero and its net unit price kept to four
// decimals: gross = quantity x price, net = gross / (1 + rate), VAT = gross - net.
// An invoice's totals are the sums of its stored lines. Posting an invoice
// writes its debit as one posting row under the order "FAK" and its number in
// seven digits (row "FFF-" and the order); unposting removes that row only,
// never rows typed under the same order.

#include "financeprofile.h"

#include "platform/core/decimal.h"
#include "platform/data/error.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace data {
class Session;
}

namespace common {

struct LineAmounts
{
    core::Decimal netPrice;   // unit price without VAT, four decimals
    core::Decimal net;        // amount without VAT
    core::Decimal vat;        // VAT amount
    core::Decimal gross;      // amount with VAT
};

// The amounts of `quantity` units at `grossPrice` (with VAT) and `rate` per cent.
LineAmounts lineAmounts(const core::Decimal &grossPrice, const core::Decimal &rate, const core::Decimal &quantity);

struct VatShare
{
    core::Decimal net;
    core::Decimal vat;
    core::Decimal gross;
};

struct InvoiceTotals
{
    core::Decimal net;
    core::Decimal vat;
    core::Decimal gross;
    QMap<core::Decimal, VatShare> byRate;   // rate per cent -> its share
};

// A stored REAL money field as a decimal of `places` decimals.
core::Decimal money(double stored, int places = 2);

// A new invoice line's identity: today's day number, the time of day in
// hundredths and a random part (the program's clock), so the lines of an
// invoice stand in the order they were entered.
QString invoiceLineIdentity();

// The text of a posting line charged by heads: the order's text without its
// trailing blanks, " (", the
// count, "X", the price and ")", cut to the line's 30 characters.
QString headChargeText(const QString &orderText, int heads, double price);

// "FAK0000123" for invoice 123.
QString invoicePostingOrder(qint32 number);
// "FFF-FAK0000123": the posting row's identity.
QString invoicePostingRecno(qint32 number);

// What an invoice line of quantity 0 is refused with.
inline constexpr char kZeroQuantityLine[] = "Količina stavke ne sme biti 0: takva stavka ne naplaćuje ništa.\nUpišite količinu ili odustanite od stavke.";

// What a new line is refused with when its price with VAT is still the one
// another service gave it (that service's code, then the code the line names).
inline constexpr char kLinePricedByAnotherService[] =
    "Cena sa PDV-om je cena usluge „%1“, a stavka je za uslugu „%2“.\n"
    "Napustite polje Artikal (Tab ili Enter) da stavka dobije cenu usluge „%2“, ili upišite cenu, pa pritisnite OK.";

// What a due date before the invoice's date is refused with (the due date, then the date, as typed).
inline constexpr char kDueBeforeDate[] = "Valuta %1 je pre datuma fakture %2: faktura ne može dospeti pre nego što je izdata.\n"
                                         "Upišite valutu od datuma fakture nadalje, pa pritisnite OK.";

// What a new invoice, and an invoice line, that could not be written are told with.
inline constexpr char kInvoiceNotSaved[] =
    "Faktura nije upisana.\nPodaci su ostali u obrascu: proverite vezu sa bazom i pritisnite OK ponovo.";
inline constexpr char kInvoiceLineNotSaved[] =
    "Stavka nije upisana, faktura i njen iznos su ostali kakvi su bili.\n"
    "Podaci su ostali u obrascu: proverite vezu sa bazom i pritisnite OK ponovo.";

// The refusal of a change to posted invoice `number`, or of its deletion.
QString postedInvoiceText(qint32 number, bool deleting = false);

// A failed write as the user is told it: `what` (what happened and what to
// do), then the engine's words and code (data::Error::engineWords) on the
// line after. A failure that carries a
// message of its own (a refused relation, a duplicate key, a posted invoice)
// is told by that message alone.
QString financeFailureText(const QString &what, const data::Result &failure);

// The totals of invoice `number` found no invoice: it was deleted meanwhile.
QString invoiceGoneText(qint32 number);

// Closing an invoice's lines could not write its totals (`number`).
QString invoiceTotalsNotStoredText(qint32 number);

class FinanceEngine
{
public:
    FinanceEngine(data::Session &session, const FinanceProfile &profile) : m_session(session), m_profile(profile) {}

    // One more than the greatest invoice number, or 1 for none.
    data::Result nextInvoiceNumber(qint32 *number) const;
    // The sums of the invoice's stored lines, per rate too.
    data::Result invoiceTotals(qint32 number, InvoiceTotals *totals) const;
    // Whether the invoice is posted (false for one that does not exist).
    data::Result isPosted(qint32 number, bool *posted) const;
    // Writes the sums of the invoice's lines into the invoice (call inside the line change's transaction).
    // A posted invoice is refused: its totals stay those of its posting.
    data::Result storeInvoiceTotals(qint32 number) const;
    // Posts the invoice's stored total as the owner's debit, or takes its own posting row back, in one
    // transaction with the invoice's flag. `posted` (when given) gets the new state.
    data::Result togglePosting(qint32 number, bool *posted = nullptr) const;
    data::Result post(qint32 number) const;
    data::Result unpost(qint32 number) const;
    // Debit minus credit of `owner` over the lines dated from `fromDay` to `toDay` (0: open end).
    data::Result ownerBalance(const QString &owner, qint32 fromDay, qint32 toDay, core::Decimal *balance) const;

private:
    QString table(const QString &label) const { return u'{' + label + u'}'; }

    data::Session &m_session;
    FinanceProfile m_profile;
};

} // namespace common
