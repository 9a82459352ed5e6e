/*
 * Declares the lists of services, of one owner's invoices, of all invoices and of one invoice's
 * lines, and carries out posting from the invoice lists. The two invoice lists share helpers for
 * their common columns, colours and actions, while forms and prints are reached by procedure name.
 * The session's invoice record links the steps: posting takes its number from there after loading
 * the row, and the lines window reads it both when it is declared and when it closes.
 */
#include "invoicelists.h"

#include "invoiceprints.h"
#include "kravefinance.h"

#include "common/finance/financeengine.h"

#include "common/owners/ownerquery.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using J = data::View::Join;

// Unposted invoices stand in red, also under the selection bar.
void colourByPosting(ui::ListDeclaration &d)
{
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // PROKNJIZENO is read from table 0, the list's main table, and not from a join. A value
        // that does not convert to a number gives 0, so such an invoice counts as unposted and
        // turns red.
        if (list.view().value(row, 0, Fakture::Field::PROKNJIZENO).toInt() == 0)
            c.text = c.selectedBackground = QColor(Qt::red);
        return c;
    };
    // The mark is appended after the columns declared so far. Callers must therefore run this
    // before their loop that turns editing off, or the mark would miss it.
    ui::ListColumn &mark = d.column(QString(), Fakture::Field::PROKNJIZENO, u"@s1"_s);
    mark.icon = [](const QVariant &v) {
        return v.toInt() != 0 ? QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon();
    };
    // The cell's text is blanked so that the tick stands alone, without the stored number beside
    // it.
    mark.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(QString()); };
}

// The highlighted invoice posted, or its posting taken back; a failure is told.
void togglePosting(ui::ListWindow &list)
{
    // The row must be loaded first, because the number below comes from the session's record and
    // not from the list. When no row can be loaded nothing is posted and nothing is told.
    if (!list.list()->loadCurrent())
        return;
    const qint32 number = list.session()->record<Fakture>().BROJ;
    const data::Result r = common::FinanceEngine(*list.session(), financeProfile()).togglePosting(number);
    // The number is padded to seven digits, so invoice 123 is told as 0000123, in line with the
    // @n07 picture of the lists.
    if (!r)
        ui::MessageBox::show(u"Knjiženje fakture %1 nije uspelo:\n%2"_s.arg(number, 7, 10, QChar(u'0')).arg(r.text()),
                             u"KNJIŽENJE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, list.window());
    // Runs after a failure too, so the colours and marks show what is stored and not what was
    // attempted.
    list.list()->refresh();
    list.list()->table()->setFocus();
}

// The captions are parameters because each list words them differently and places its own shortcut
// letters; the procedures behind them are the same for both.
void invoiceActions(ui::ListDeclaration &d, const QString &printText, const QString &linesText)
{
    ui::ListAction print{.name = u"printInvoice"_s, .text = printText, .procedure = u"IspisFakture"_s,
                         .withCurrentRow = true};
    d.action(print);
    ui::ListAction lines{.name = u"lines"_s, .text = linesText, .procedure = u"BrowseStavkeFBySTA:Po_Broju"_s,
                         .withCurrentRow = true};
    d.action(lines);
    d.action({.name = u"proformaSlip"_s, .text = u"FAKTURA I &UPLATNICA"_s, .procedure = u"FakturaUplatnica"_s,
              .withCurrentRow = true});
    ui::ListAction &post = d.action(u"KNJIŽENJE"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        togglePosting(list);
    });
    post.name = u"posting"_s;
    // togglePosting refreshes the list itself, so a second reading after the action is not wanted.
    post.rereadAfter = false;
}

void invoiceColumns(ui::ListDeclaration &d)
{
    d.column(u"Opis"_s, Fakture::Field::OPIS, u"@s20"_s);
    d.column(u"Datum"_s, Fakture::Field::DATUM, u"@d5"_s);
}

} // namespace

ui::ListDeclaration servicesDeclaration()
{
    ui::ListDeclaration d;
    d.table<Usluge>();
    d.title = u"SPISAK USLUGA"_s;
    d.form = u"UpdateUsluge"_s;
    d.storeSortOrder = true;
    d.order(u"&1) Sifra"_s, Usluge::Key::Po_Artiklu);
    d.order(u"&2) Naziv"_s, Usluge::Key::Po_Nazivu);
    d.column(u"Sifra"_s, Usluge::Field::ARTIKAL, u"@s5"_s);
    d.column(u"NAZIV"_s, Usluge::Field::NAZIV, u"@s30"_s);
    d.column(u"JM"_s, Usluge::Field::JM, u"@s3"_s);
    d.column(u"CENA"_s, Usluge::Field::CENA, u"@n-12.2"_s);
    d.column(u"Stopa PDVa"_s, Usluge::Field::STOPA, u"@n2"_s);
    // This must stay below the last column: one declared after the loop would keep its default
    // editing setting.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisUsluga"_s, .needsRows = false});
    return d;
}

ui::ListDeclaration ownerInvoicesDeclaration(const QString &owner)
{
    ui::ListDeclaration d;
    d.table<Fakture>();
    d.title = u"SPISAK FAKTURA"_s;
    d.form = u"UpdateFakture"_s;
    d.order(u"&1) Vlasnik"_s, Fakture::Key::Po_Vlasniku);
    // The owner is captured by value, because the declaration is used after the caller's string
    // may be gone. The name VLASNIK is what the filter below refers to, so the two must change
    // together.
    d.value(u"VLASNIK"_s, [owner] { return owner; });
    d.filter = u"FAK:SH_VLASNIKA = VLASNIK"_s;
    d.column(u"Broj"_s, Fakture::Field::BROJ, u"@n07"_s);
    invoiceColumns(d);
    d.column(u"Iznos PDV"_s, Fakture::Field::IZNOSPDV, u"@n-12.2"_s);
    d.column(u"Iznos fakture"_s, Fakture::Field::IZNOS, u"@n-12.2"_s);
    colourByPosting(d);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    invoiceActions(d, u"ISPIS &FAKTURE"_s, u"STAVKE FAKTURE"_s);
    d.action({.name = u"list"_s, .text = u"SPISAK FAKTURA"_s, .procedure = u"SpisakVFaktura"_s, .withCurrentRow = true});
    return d;
}

ui::ListDeclaration allInvoicesDeclaration()
{
    ui::ListDeclaration d;
    d.table<Fakture>();
    d.title = u"FAKTURE"_s;
    d.form = u"UpdateSveFakture"_s;
    // A left outer join keeps an invoice whose owner code has no row in VLASNICI; it is listed
    // with an empty name. The returned number tells the name column which joined table to read.
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{Fakture::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.order(u"&1) Broj"_s, Fakture::Key::Po_Broju);
    d.order(u"&2) Vlasnik"_s, Fakture::Key::Po_Vlasniku);
    d.column(u"Broj"_s, Fakture::Field::BROJ, u"@n07"_s);
    d.column(u"Sifra"_s, Fakture::Field::SH_VLASNIKA, u"@s4"_s);
    d.column(u"Prezime i ime"_s, VLASNICI::Field::IME, u"@s25"_s, owner);
    invoiceColumns(d);
    d.column(u"Valuta"_s, Fakture::Field::VALUTA, u"@d5b"_s);
    d.column(u"Iznos PDVa"_s, Fakture::Field::IZNOSPDV, u"@n-12.2"_s);
    d.column(u"Ukupno"_s, Fakture::Field::IZNOS, u"@n-12.2"_s);
    colourByPosting(d);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    invoiceActions(d, u"&FAKTURA"_s, u"&STAVKE FAKTURE"_s);
    d.action({.name = u"printInvoices"_s, .text = u"&ISPIS FAKTURA"_s, .procedure = u"IspisFaktura"_s});
    // The list's query goes with the print.
    ui::ListAction &list = d.action(u"&SPISAK FAKTURA"_s, [](ui::ListWindow &w, const data::FilterExpression &query) {
        // The order matters: the query is handed over before the procedure is called, and taken
        // back afterwards so that a later print started elsewhere does not inherit this list's
        // filter.
        common::handListQuery(*w.session(), query.text());
        w.callProcedure(u"IspisSpiskaFaktura"_s);
        (void)common::takeListQuery(*w.session());   // serves one print only
        w.list()->table()->setFocus();
    });
    list.name = u"list"_s;
    // Each entry pairs a caption with the field expression to be searched and its picture. VLA:Ime
    // can be used here only because the owners are joined above.
    d.query(u"BrowseSveFakture"_s,
            {{u"BROJ"_s, u"UPPER(FAK:Broj)"_s, u"@n07"_s},
             {u"SIFRA"_s, u"UPPER(FAK:Sh_Vlasnika)"_s, u"@s4"_s},
             {u"PREZIME I IME"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
             {u"OPIS"_s, u"UPPER(FAK:Opis)"_s, u"@s20"_s},
             {u"DATUM"_s, u"UPPER(FAK:DATUM)"_s, u"@d5"_s},
             {u"VALUTA"_s, u"UPPER(FAK:Valuta)"_s, u"@d5b"_s},
             {u"IZNOS"_s, u"UPPER(FAK:Iznos)"_s, u"@n-12.2"_s},
             {u"IZNOS SA PDVom"_s, u"UPPER(FAK:IznosPDV)"_s, u"@n-12.2"_s}});
    return d;
}

void InvoiceLines::declare(ui::ListDeclaration &d)
{
    d.table<StavkeF>();
    d.title = u"STAVKE FAKTURE"_s;
    d.form = u"UpdateStavkeF"_s;
    // Name and unit come from the service, while the price comes from the line itself. A line
    // whose article is no longer among the services still appears, with those two cells empty.
    const int service = d.join(Usluge::def(), J::LeftOuter, {{StavkeF::Field::ARTIKAL, Usluge::Field::ARTIKAL}});
    d.order(u"&1) Broj"_s, StavkeF::Key::Po_Broju);
    // The number is copied while the list is being declared, so the session must already hold the
    // wanted invoice. The filter keeps to this copy even if the record changes later.
    d.value(u"FAKTURA"_s, [number = session()->record<Fakture>().BROJ] { return number; });
    d.filter = u"STA:BROJ = FAKTURA"_s;
    d.column(u"Artikal"_s, StavkeF::Field::ARTIKAL, u"@s5"_s);
    d.column(u"NAZIV"_s, Usluge::Field::NAZIV, u"@s30"_s, service);
    d.column(u"Kolicina"_s, StavkeF::Field::KOLICINA, u"@n-12.2"_s);
    d.column(u"JM"_s, Usluge::Field::JM, u"@s3"_s, service);
    d.column(u"CENA"_s, StavkeF::Field::CENA, u"@n-12.2"_s);
    d.column(u"Cena sa PDV-om"_s, StavkeF::Field::CENAPDV, u"@n-12.2"_s);
    d.column(u"Iznos PDVa"_s, StavkeF::Field::IZNOSPDV, u"@n-12.2"_s);
    d.column(u"Iznos"_s, StavkeF::Field::IZNOS, u"@n-12.2"_s);
    d.column(u"Iznos Sa PDV"_s, StavkeF::Field::IZNOSSAPDV, u"@n-12.2"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // These three sums are for display, at two decimals: lines of 100.00 and 50.50 in IZNOS show
    // 150.50 under UKIZNOS. The amounts stored on the invoice are set separately in shutdown.
    d.total(u"UKPDV"_s, ui::ListTotal::Sum, u"STA:IZNOSPDV"_s, QString()).places = 2;
    d.total(u"UKIZNOS"_s, ui::ListTotal::Sum, u"STA:IZNOS"_s, QString()).places = 2;
    d.total(u"UKUPNO"_s, ui::ListTotal::Sum, u"STA:IZNOSSAPDV"_s, QString()).places = 2;
    d.showTotals(u"@n-12.2"_s, QString(), false);
}

// The invoice's totals are the sums of its lines as they stand when the list closes.
void InvoiceLines::shutdown()
{
    // The number is read again from the session, so the record must still hold the invoice whose
    // lines were shown; the totals are stored for whichever number stands there now.
    const qint32 number = session()->record<Fakture>().BROJ;
    const data::Result r = common::FinanceEngine(*session(), financeProfile()).storeInvoiceTotals(number);
    // A failure is told but does not keep the window open: the base shutdown below runs either
    // way.
    if (!r)
        ui::MessageBox::show(u"Iznos fakture nije upisan:\n"_s + r.text(), u"STAVKE FAKTURE"_s,
                             ui::MessageIcon::Exclamation);
    ListWindow::shutdown();
}

} // namespace krave
