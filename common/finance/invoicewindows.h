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
//     r.add(ui::FormWindow::procedure<common::InvoiceForm<GovedaFinance>>(u"UpdateFakture"_s));
//
// A new invoice without a number takes the greatest number plus one when it
// is saved (the next one when another workstation saved that number a moment
// before); a typed number that exists is refused. A profile whose numbers are
// typed (`typedInvoiceNumbers`) needs one, refused by the key when it exists;
// one that keeps no postings shows neither "KNJIŽENJE" nor the posted mark. A line is priced from its
// service and saved with its invoice's totals in one transaction; the totals
// are written again when the lines' list closes. "KNJIŽENJE" posts the
// highlighted invoice or takes its posting back; a posted invoice and its
// lines are view-only until its posting is taken back.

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

// Attempts at the next free number when another workstation takes it first.
inline constexpr int kNumberingAttempts = 5;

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
    d.column(QStringLiteral("JM"), Usluge::Field::JM, QStringLiteral("@s3"));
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

namespace Internal {

// Unposted invoices stand in red, also under the selection bar; posted ones carry a mark.
template<class R>
void colourByPosting(ui::ListDeclaration &d)
{
    using Fakture = typename R::Fakture;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, Fakture::Field::PROKNJIZENO).toInt() == 0)
            c.text = c.selectedBackground = QColor(Qt::red);
        return c;
    };
    ui::ListColumn &mark = d.column(QStringLiteral(" "), Fakture::Field::PROKNJIZENO, QStringLiteral("@s1"));
    mark.icon = [](const QVariant &v) {
        return v.toInt() != 0 ? QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon();
    };
    mark.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(QString()); };
}

// The highlighted invoice posted, or its posting taken back; a failure is told.
template<class R>
void togglePosting(ui::ListWindow &list)
{
    if (!list.list()->loadCurrent())
        return;
    const qint32 number = list.session()->record<typename R::Fakture>().BROJ;
    const data::Result r = FinanceEngine(*list.session(), R::profile()).togglePosting(number);
    if (!r)
        ui::MessageBox::show(financeFailureText(QStringLiteral("Knjiženje fakture %1 nije uspelo: faktura i kartica vlasnika su ostale "
                                                               "kakve su bile.\nProverite vezu sa bazom i pritisnite KNJIŽENJE ponovo.")
                                                    .arg(number, 7, 10, QChar(u'0')),
                                                r),
                             QStringLiteral("KNJIŽENJE"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true,
                             list.window());
    list.list()->refresh();
    list.list()->table()->setFocus();
}

// A change to posted invoice `number` (`request` other than viewing) is told and
// refused: the posting carries its total until the posting is taken back.
template<class R>
bool refusePostedChange(data::Session &session, qint32 number, ui::RequestCode request)
{
    if (request == ui::RequestCode::View || request == ui::RequestCode::Select || request == ui::RequestCode::None || number == 0)
        return false;
    bool posted = false;
    if (!FinanceEngine(session, R::profile()).isPosted(number, &posted) || !posted)
        return false;
    ui::MessageBox::show(postedInvoiceText(number), QStringLiteral("FAKTURE"), ui::MessageIcon::Exclamation);
    return true;
}

template<class R>
void invoiceActions(ui::ListDeclaration &d, const QString &printText, const QString &linesText)
{
    d.action({.name = QStringLiteral("printInvoice"), .text = printText, .procedure = QStringLiteral("IspisFakture"),
              .withCurrentRow = true});
    d.action({.name = QStringLiteral("lines"), .text = linesText, .procedure = QStringLiteral("BrowseStavkeFBySTA:Po_Broju"),
              .withCurrentRow = true});
    d.action({.name = QStringLiteral("proformaSlip"), .text = QStringLiteral("FAKTURA I &UPLATNICA"),
              .procedure = QStringLiteral("FakturaUplatnica"), .withCurrentRow = true});
    if (!R::profile().invoicePostings)
        return;
    ui::ListAction &post = d.action(QStringLiteral("KNJIŽENJE"), [](ui::ListWindow &list, const data::FilterExpression &) {
        togglePosting<R>(list);
    });
    post.name = QStringLiteral("posting");
    post.rereadAfter = false;
}

} // namespace Internal

// The invoices of `owner` (`BrowseFakture`, from the owners' register).
template<class R>
ui::ListDeclaration ownerInvoicesDeclaration(const QString &owner)
{
    using Fakture = typename R::Fakture;
    ui::ListDeclaration d;
    d.table<Fakture>();
    d.title = QStringLiteral("SPISAK FAKTURA");
    d.form = QStringLiteral("UpdateFakture");
    d.order(QStringLiteral("&1) Vlasnik"), Fakture::Key::Po_Vlasniku);
    d.value(QStringLiteral("VLASNIK"), [owner] { return owner; });
    d.filter = QStringLiteral("FAK:SH_VLASNIKA = VLASNIK");
    d.column(QStringLiteral("Broj"), Fakture::Field::BROJ, QStringLiteral("@n07"));
    d.column(QStringLiteral("Opis"), Fakture::Field::OPIS, QStringLiteral("@s20"));
    d.column(QStringLiteral("Datum"), Fakture::Field::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("Iznos PDV"), Fakture::Field::IZNOSPDV, QStringLiteral("@n-12.2"));
    d.column(QStringLiteral("Iznos fakture"), Fakture::Field::IZNOS, QStringLiteral("@n-12.2"));
    Internal::colourByPosting<R>(d);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    Internal::invoiceActions<R>(d, QStringLiteral("ISPIS &FAKTURE"), QStringLiteral("STAVKE FAKTURE"));
    d.action({.name = QStringLiteral("list"), .text = QStringLiteral("SPISAK FAKTURA"),
              .procedure = QStringLiteral("SpisakVFaktura"), .withCurrentRow = true});
    return d;
}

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
        Internal::colourByPosting<R>(d);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    Internal::invoiceActions<R>(d, QStringLiteral("&FAKTURA"), QStringLiteral("&STAVKE FAKTURE"));
    d.action({.name = QStringLiteral("printInvoices"), .text = QStringLiteral("&ISPIS FAKTURA"),
              .procedure = QStringLiteral("IspisFaktura")});
    if (profile.invoiceListPrint) {
        // The list's query goes with the print and serves it only.
        ui::ListAction &list = d.action(QStringLiteral("&SPISAK FAKTURA"), [](ui::ListWindow &w, const data::FilterExpression &query) {
            w.callProcedure(QStringLiteral("IspisSpiskaFaktura"), {.query = query.text()});
            w.list()->table()->setFocus();
        });
        list.name = QStringLiteral("list");
    }
    d.query(QStringLiteral("BrowseSveFakture"),
            {{QStringLiteral("BROJ"), QStringLiteral("UPPER(FAK:Broj)"), QStringLiteral("@n07")},
             {QStringLiteral("SIFRA"), QStringLiteral("UPPER(FAK:Sh_Vlasnika)"), QStringLiteral("@s4")},
             {QStringLiteral("PREZIME I IME"), QStringLiteral("UPPER(VLA:Ime)"), QStringLiteral("@s25")},
             {QStringLiteral("OPIS"), QStringLiteral("UPPER(FAK:Opis)"), QStringLiteral("@s20")},
             {QStringLiteral("DATUM"), QStringLiteral("UPPER(FAK:DATUM)"), QStringLiteral("@d5")},
             {QStringLiteral("VALUTA"), QStringLiteral("UPPER(FAK:Valuta)"), QStringLiteral("@d5b")},
             {QStringLiteral("IZNOS"), QStringLiteral("UPPER(FAK:Iznos)"), QStringLiteral("@n-12.2")},
             {QStringLiteral("IZNOS SA PDVom"), QStringLiteral("UPPER(FAK:IznosPDV)"), QStringLiteral("@n-12.2")}});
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
        // Under their columns, captioned as the columns are.
        const struct { const char *name, *expression, *caption; } sums[] = {
            {"UKPDV", "STA:IZNOSPDV", "Iznos PDVa:"}, {"UKIZNOS", "STA:IZNOS", "Iznos:"},
            {"UKUPNO", "STA:IZNOSSAPDV", "Ukupno:"}};
        for (const auto &sum : sums) {
            ui::ListTotal &t = d.total(QString::fromLatin1(sum.name), ui::ListTotal::Sum, QString::fromLatin1(sum.expression));
            t.caption = QString::fromLatin1(sum.caption);
            t.places = 2;
        }
        d.showTotals(QStringLiteral("@n-12.2"), QString(), false);
        if (R::profile().invoiceLinesPrint)
            d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("IspisFakture")});
    }

    // The invoice's number and its owner's name above the lines.
    void afterOpen() override
    {
        ListWindow::afterOpen();
        const auto &invoice = session()->template record<typename R::Fakture>();
        QString name;
        {
            data::Statement read(*session(), QStringLiteral("SELECT IME FROM {%1} WHERE SH_VLASNIKA = :v").arg(R::profile().owners));
            read.bind(QStringLiteral("v"), invoice.SH_VLASNIKA.trimmed());
            if (read.exec() && read.next())
                name = read.value(0).toString().trimmed();
        }
        auto *caption = new QLabel(QString::number(invoice.BROJ).rightJustified(7, u'0') + QStringLiteral("   ") + name);
        caption->setObjectName(QStringLiteral("invoice"));
        topArea()->insertWidget(0, caption);
    }

    // The invoice's totals are the sums of its lines as they stand when the
    // list closes; a posted invoice keeps those of its posting.
    void shutdown() override
    {
        const qint32 number = session()->template record<typename R::Fakture>().BROJ;
        const FinanceEngine engine(*session(), R::profile());
        bool posted = false;
        data::Result r = engine.isPosted(number, &posted);
        if (r && !posted)
            r = engine.storeInvoiceTotals(number);
        if (!r)
            ui::MessageBox::show(financeFailureText(invoiceTotalsNotStoredText(number), r), QStringLiteral("STAVKE FAKTURE"),
                                 ui::MessageIcon::Exclamation);
        ListWindow::shutdown();
    }
};

} // namespace common

#include "invoiceforms_p.h"

namespace common {

} // namespace common
