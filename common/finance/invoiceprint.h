#pragma once
// The print of invoices with their lines on a program's finance tables (the
// profile's labels resolved in the session's dictionary): the organisation's
// and the buyer's data, the title by the invoice's date (from the profile's
// switch day "PRILOG UZ FAKTURU" with "OVO NIJE FISKALNI RAČUN"), the lines,
// and the totals summed from the stored lines with the VAT of each of the
// profile's rates on a line of its own. One invoice, or a range of numbers
// dated in a period (the batch: a fixed title, a page group per invoice).

#include "financeprofile.h"

#include "platform/report/viewreport.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>

#include <memory>

namespace data {
class Session;
}

namespace common {

// The organisation as the invoice heads and foots its pages.
struct FinanceOrganisation
{
    QString name, address, place, phones, taxNumber, registrationNumber, account;
    QString vatNumber;         // EPPDV
    bool inVatSystem = true;   // false: the foot says the firm is outside the VAT system
    QString accountSetting = QStringLiteral("TEKUCI RACUN");   // the setting of `account`, as its list names it
};

// The organisation from the settings rows 2, 3, 4, 7, 8, 1, 10 and 9 (name,
// address, place, phones, PIB, registration number, account, EPPDV); outside the
// VAT system without an EPPDV number.
FinanceOrganisation settingsFinanceOrganisation();

// Whether invoice `number` has any line to print (an invoice without lines
// would print a blank page).
bool invoiceHasLines(data::Session &session, const FinanceProfile &profile, qint32 number);
// What a print of an invoice without lines says instead.
QString invoiceWithoutLinesText(qint32 number);
// Before a print of invoice `number`: true (and the user told so) when it has no line.
inline bool refuseInvoiceWithoutLines(data::Session &session, const FinanceProfile &profile, qint32 number,
                                      QWidget *parent)
{
    if (invoiceHasLines(session, profile, number))
        return false;
    ui::MessageBox::show(invoiceWithoutLinesText(number), QStringLiteral("ISPIS FAKTURE"), ui::MessageIcon::Information,
                         QStringLiteral("&OK"), 1, false, parent);
    return true;
}

// "PIB:…" or "JMBG:…", and "BPG:…" or "MATIČNI BROJ:…" (a firm's number, under 12 digits), of a buyer.
QString buyerTaxLine(const QString &pib, const QString &jmbg);
QString buyerHoldingLine(const QString &jmbg, const QString &bpg, bool padded = false);
// The invoice's number of `field` in `digits` digits with leading zeros and `suffix` after it.
report::Item invoiceNumberItem(double x, double y, int digits, const QString &suffix,
                               const QString &field = QStringLiteral("STA:BROJ"));

// A text in `font`, made smaller by half points until it is at most `width` mm long.
report::Item fittedText(double x, double y, const QString &text, report::FontSpec font, double width);

class InvoicePrint
{
public:
    // Invoice `number` alone.
    InvoicePrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                 qint32 number);
    // The invoices numbered `from` to `to` and dated `fromDay` to `toDay`.
    InvoicePrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                 qint32 from, qint32 to, qint32 fromDay, qint32 toDay);
    ~InvoicePrint();

    report::ViewReport &print() { return *m_print; }

private:
    void build(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation, bool batch,
               qint32 from, qint32 to, qint32 fromDay, qint32 toDay);

    std::unique_ptr<report::ViewReport> m_print;
};

// The list of invoices dated `from` to `to` (`SpisakVFaktura`: one owner's,
// a page group for him, with his name and address; `IspisSpiskaFaktura`:
// everyone's, with the buyer on each line), with the sums of VAT and totals.
class InvoiceListPrint
{
public:
    InvoiceListPrint(data::Session &session, const FinanceProfile &profile, const QString &organisationName,
                     const QString &owner, qint32 from, qint32 to);
    ~InvoiceListPrint();

    report::ViewReport &print() { return *m_print; }

private:
    std::unique_ptr<report::ViewReport> m_print;
};

} // namespace common
