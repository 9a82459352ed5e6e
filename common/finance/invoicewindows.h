#pragma once
// The finance windows of a program, typed on its record types: the services
// catalogue with its form, the invoices of one owner and of all owners with
// their forms, and the lines of an invoice with their form. A program names
// its types and profile in a traits struct:
//
//     struct GovedaFinance {
//         using Fakture = goveda::Fakture;   // and StavkeF, Usluge, VLASNICI
//         static const common::FinanceProfile &profile();
//     };
//
// (The invoice's and the line's forms over the same traits are invoiceforms.h's.)
// A new invoice without a number takes the greatest number plus one when it is saved (the next one
// when another workstation saved that number a moment before); a typed number that exists is refused.
// A profile whose numbers are typed (`typedInvoiceNumbers`) needs one, refused by the key when it
// exists; one that keeps no postings shows neither "KNJIŽENJE" nor the posted mark. A line is priced
// from its service and saved with its invoice's totals in one transaction; the totals are written
// again when the lines' list closes. "KNJIŽENJE" posts the highlighted invoice or takes its posting
// back; a posted invoice and its lines are view-only until its posting is taken back.

#include "financeengine.h"
#include "financetraits.h"

#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace Internal {

// Unposted invoices stand in red, also under the selection bar; posted ones
// carry a mark (the invoice's field `posted`).
void colourByPosting(ui::ListDeclaration &d, int posted);
// The highlighted invoice (`number` once it is loaded) posted, or its posting
// taken back; a failure is told.
void togglePosting(ui::ListWindow &list, const FinanceProfile &profile, const std::function<qint32(data::Session &)> &number);
// A change to posted invoice `number` (`request` other than viewing) is told and
// refused: the posting carries its total until the posting is taken back. The
// invoice's own form (`invoiceForm`) tells a deletion as one; a line's form
// tells any request as a change of its invoice.
bool refusePostedChange(data::Session &session, const FinanceProfile &profile, qint32 number, ui::RequestCode request,
                        bool invoiceForm = false);
// The invoice's print, its lines and the proforma slip; "KNJIŽENJE" where
// the profile keeps postings (`number`: the highlighted invoice's).
void invoiceActions(ui::ListDeclaration &d, const FinanceProfile &profile, const QString &printText, const QString &linesText,
                    const std::function<qint32(data::Session &)> &number);
// The list print of every owner's invoices (where the profile has one), their query, tab and menu order.
void allInvoicesQuery(ui::ListDeclaration &d, const FinanceProfile &profile);
// The lines' totals under their columns.
void lineTotals(ui::ListDeclaration &d);
// The invoice's number and its owner's name above its lines.
void addInvoiceCaption(ui::ListWindow &lines, const FinanceProfile &profile, qint32 number, const QString &owner);
// The owner's name above his invoices; an invoice form's buyer name in bold (answers `level`).
void addOwnerCaption(ui::ListWindow &invoices, const FinanceProfile &profile, const QString &owner);
int buyerInBold(ui::FormField *owner, int level);
// The invoice's totals stored from its lines, unless it is posted; a failure is told.
void storeTotalsOnClose(data::Session &session, const FinanceProfile &profile, qint32 number);
// A new invoice's number: a typed one kept (the form's `save`) unless another
// invoice has it; 0 takes the greatest plus one, the next when another
// workstation saved that number a moment before (`insert` writes the row).
// False keeps the form open.
bool insertNumbered(ui::FormWindow &form, const FinanceProfile &profile, qint32 &number, const std::function<bool()> &save,
                    const std::function<data::Result()> &insert,
                    const std::function<void(const QString &title, const QString &text)> &showError);
// The line form's record saved with its invoice's totals in one transaction; a
// save the server stored while the lost connection took its answer is found by
// the line's key (left for the form to tell).
bool saveLine(ui::FormWindow &form, const FinanceProfile &profile, qint32 number,
              const std::function<void(const QString &title, const QString &text)> &showError);

} // namespace Internal

template<class R>
ui::ListDeclaration servicesDeclaration()
{
    using Usluge = typename R::Usluge;
    ui::ListDeclaration d;
    d.table<Usluge>();
    d.title = QStringLiteral("SPISAK USLUGA");
    d.form = QStringLiteral("UpdateUsluge");
    d.storeSortOrder = true;
    d.order(QStringLiteral("&1) Sifra"), Usluge::Key::Po_Artiklu);
    d.order(QStringLiteral("&2) Naziv"), Usluge::Key::Po_Nazivu);
    d.column(QStringLiteral("Sifra"), Usluge::Field::ARTIKAL, QStringLiteral("@s5"));
    d.column(QStringLiteral("NAZIV"), Usluge::Field::NAZIV, QStringLiteral("@s30"));
    ui::ListColumn &unit = d.column(QStringLiteral("JM"), Usluge::Field::JM, QStringLiteral("@s3"));
    if constexpr (servicesUnitCentred<R>())
        unit.alignment = Qt::AlignHCenter;
    d.column(QStringLiteral("CENA"), Usluge::Field::CENA, QStringLiteral("@n-12.2"));
    d.column(QStringLiteral("Stopa PDVa"), Usluge::Field::STOPA, QStringLiteral("@n2"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    if constexpr (servicesPrint<R>())
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("IspisUsluga"),
                  .needsRows = false});
    return d;
}

template<class R>
class ServiceForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        using Usluge = typename R::Usluge;
        setTable<Usluge>(QStringLiteral("Form Usluge"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Sifra"), Usluge::Field::ARTIKAL, QStringLiteral("@s5")).required();
        entry(QStringLiteral("NAZIV"), Usluge::Field::NAZIV, QStringLiteral("@s30"));
        entry(QStringLiteral("JM"), Usluge::Field::JM, QStringLiteral("@s3"));
        entry(QStringLiteral("CENA"), Usluge::Field::CENA, QStringLiteral("@n-12.2"));
        entry(QStringLiteral("Stopa"), Usluge::Field::STOPA, QStringLiteral("@n2"));
    }
};

// The invoices of `owner` (`BrowseFakture`, from the owners' register); typing finds an invoice by its number.
template<class R>
ui::ListDeclaration ownerInvoicesDeclaration(const QString &owner)
{
    using Fakture = typename R::Fakture;
    ui::ListDeclaration d;
    d.table<Fakture>();
    d.title = QStringLiteral("SPISAK FAKTURA");
    d.form = QStringLiteral("UpdateFakture");
    d.order(QStringLiteral("&1) Vlasnik"), Fakture::Key::Po_Vlasniku).locatorField = Fakture::Field::BROJ;
    d.value(QStringLiteral("VLASNIK"), [owner] { return owner; });
    d.filter = QStringLiteral("FAK:SH_VLASNIKA = VLASNIK");
    d.column(QStringLiteral("Broj"), Fakture::Field::BROJ, QStringLiteral("@n07"));
    d.column(QStringLiteral("Opis"), Fakture::Field::OPIS, QStringLiteral("@s20"));
    d.column(QStringLiteral("Datum"), Fakture::Field::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("Iznos PDV"), Fakture::Field::IZNOSPDV, QStringLiteral("@n-12.2"));
    d.column(QStringLiteral("Iznos fakture"), Fakture::Field::IZNOS, QStringLiteral("@n-12.2"));
    Internal::colourByPosting(d, Fakture::Field::PROKNJIZENO);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    Internal::invoiceActions(d, R::profile(), QStringLiteral("ISPIS &FAKTURE"), QStringLiteral("STAVKE FAKTURE"),
                             [](data::Session &s) { return s.record<Fakture>().BROJ; });
    d.action({.name = QStringLiteral("list"), .text = QStringLiteral("SPISAK FAKTURA"),
              .procedure = QStringLiteral("SpisakVFaktura"), .withCurrentRow = true});
    return d;
}

// The invoices of the owner in the caller's owner buffer (`BrowseFakture`,
// "FAKTURE" of the owners' register), his name above them.
template<class R>
class OwnerInvoices : public ui::ListWindow
{
public:
    explicit OwnerInvoices(const ui::ProcedureCall &call)
        : ListWindow(call, ownerInvoicesDeclaration<R>(ownerOf(call))), m_owner(ownerOf(call))
    {
    }

protected:
    void afterOpen() override
    {
        ListWindow::afterOpen();
        Internal::addOwnerCaption(*this, R::profile(), m_owner);
    }

private:
    static QString ownerOf(const ui::ProcedureCall &call)
    {
        return call.session ? call.session->template record<typename R::VLASNICI>().SH_VLASNIKA : QString();
    }

    QString m_owner;
};

// Every owner's invoices (`BrowseSveFakture`, Finansije > Fakture).
template<class R>
ui::ListDeclaration allInvoicesDeclaration()
{
    using Fakture = typename R::Fakture;
    using VLASNICI = typename R::VLASNICI;
    ui::ListDeclaration d;
    d.table<Fakture>();
    d.title = QStringLiteral("FAKTURE");
    d.form = QStringLiteral("UpdateSveFakture");
    const int owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter,
                             {{Fakture::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.order(QStringLiteral("&1) Broj"), Fakture::Key::Po_Broju);
    d.order(QStringLiteral("&2) Vlasnik"), Fakture::Key::Po_Vlasniku);
    d.column(QStringLiteral("Broj"), Fakture::Field::BROJ, QStringLiteral("@n07"));
    d.column(QStringLiteral("Sifra"), Fakture::Field::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("Prezime i ime"), VLASNICI::Field::IME, QStringLiteral("@s25"), owner);
    d.column(QStringLiteral("Opis"), Fakture::Field::OPIS, QStringLiteral("@s20"));
    d.column(QStringLiteral("Datum"), Fakture::Field::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("Valuta"), Fakture::Field::VALUTA, QStringLiteral("@d5b"));
    const FinanceProfile &profile = R::profile();
    // Where the VAT field holds the net total, it is the invoice's "Iznos" beside the total with VAT.
    d.column(profile.vatFieldHoldsNet ? QStringLiteral("Iznos") : QStringLiteral("Iznos PDVa"), Fakture::Field::IZNOSPDV,
             QStringLiteral("@n-12.2"));
    d.column(profile.vatFieldHoldsNet ? QStringLiteral("Iznos sa PDVom") : QStringLiteral("Ukupno"), Fakture::Field::IZNOS,
             QStringLiteral("@n-12.2"));
    if (profile.invoicePostings)
        Internal::colourByPosting(d, Fakture::Field::PROKNJIZENO);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    Internal::invoiceActions(d, profile, QStringLiteral("&FAKTURA"), QStringLiteral("&STAVKE FAKTURE"),
                             [](data::Session &s) { return s.record<Fakture>().BROJ; });
    Internal::allInvoicesQuery(d, profile);
    return d;
}

// The lines of the invoice in the session's invoice buffer (`BrowseStavkeFBySTA:Po_Broju`).
template<class R>
class InvoiceLines : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using StavkeF = typename R::StavkeF;
        using Usluge = typename R::Usluge;
        d.template table<StavkeF>();
        d.title = QStringLiteral("STAVKE FAKTURE");
        d.form = QStringLiteral("UpdateStavkeF");
        const int service = d.join(Usluge::def(), data::View::Join::LeftOuter, {{StavkeF::Field::ARTIKAL, Usluge::Field::ARTIKAL}});
        d.order(QStringLiteral("&1) Broj"), StavkeF::Key::Po_Broju);
        d.value(QStringLiteral("FAKTURA"), [number = session()->template record<typename R::Fakture>().BROJ] { return number; });
        d.filter = QStringLiteral("STA:BROJ = FAKTURA");
        d.column(QStringLiteral("Artikal"), StavkeF::Field::ARTIKAL, QStringLiteral("@s5"));
        d.column(QStringLiteral("NAZIV"), Usluge::Field::NAZIV, QStringLiteral("@s30"), service);
        d.column(QStringLiteral("Kolicina"), StavkeF::Field::KOLICINA, QStringLiteral("@n-12.2"));
        d.column(QStringLiteral("JM"), Usluge::Field::JM, QStringLiteral("@s3"), service);
        d.column(QStringLiteral("CENA"), StavkeF::Field::CENA, QStringLiteral("@n-12.2"));
        d.column(QStringLiteral("Cena sa PDV-om"), StavkeF::Field::CENAPDV, QStringLiteral("@n-12.2"));
        d.column(QStringLiteral("Iznos PDVa"), StavkeF::Field::IZNOSPDV, QStringLiteral("@n-12.2"));
        d.column(QStringLiteral("Iznos"), StavkeF::Field::IZNOS, QStringLiteral("@n-12.2"));
        d.column(QStringLiteral("Iznos Sa PDV"), StavkeF::Field::IZNOSSAPDV, QStringLiteral("@n-12.2"));
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        Internal::lineTotals(d);
        if (R::profile().invoiceLinesPrint)
            d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("IspisFakture")});
    }

    // The invoice's number and its owner's name above the lines.
    void afterOpen() override
    {
        ListWindow::afterOpen();
        const auto &invoice = session()->template record<typename R::Fakture>();
        Internal::addInvoiceCaption(*this, R::profile(), invoice.BROJ, invoice.SH_VLASNIKA);
    }

    // The invoice's totals are the sums of its lines as they stand when the
    // list closes; a posted invoice keeps those of its posting.
    void shutdown() override
    {
        Internal::storeTotalsOnClose(*session(), R::profile(), session()->template record<typename R::Fakture>().BROJ);
        ListWindow::shutdown();
    }
};

} // namespace common
