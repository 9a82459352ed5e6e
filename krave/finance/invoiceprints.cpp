#include "invoiceprints.h"

#include "kravefinance.h"

#include "common/finance/financeengine.h"

#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace krave {

namespace {

QString organisation(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

report::ReportDefinition invoiceDefinition(const QList<int> &rates)
{
    report::ReportDefinition r(u"IspisFakture"_s);
    r.addGroup({.name = u"invoice"_s, .fields = {u"STA:BROJ"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(62));
    header.items = {
        Item::field(0, 0, u"NAZIVFIRME"_s, u"@s30"_s).bold(),
        Item::field(0, 4, u"ADRESA"_s, u"@s30"_s),
        Item::field(0, 8, u"MESTO"_s, u"@s30"_s),
        Item::field(0, 12, u"TELEFONI"_s, u"@s35"_s),
        Item::text(0, 16, u"PIB:"_s), Item::field(12, 16, u"PIB"_s, u"@s9"_s),
        Item::text(0, 20, u"MATIČNI BROJ:"_s), Item::field(24, 20, u"MATBROJ"_s, u"@s10"_s),
        Item::field(70, 0, u"TEKSTUPOZORENJA"_s, u"@s25"_s).bold(),
        Item::field(0, 30, u"NAZIVISPISA"_s, u"@s20"_s).points(12).bold(),
        Item::field(45, 30, u"STA:BROJ"_s, u"@n07"_s).points(12).bold(),
        Item::text(0, 38, u"Datum:"_s), Item::field(15, 38, u"FAK:DATUM"_s, u"@d5"_s),
        Item::text(0, 42, u"Valuta:"_s), Item::field(15, 42, u"FAK:VALUTA"_s, u"@d5b"_s),
        Item::field(110, 24, u"VLA:IME"_s, u"@s25"_s).bold(),
        Item::field(110, 28, u"VLA:ADRESA"_s, u"@s25"_s),
        Item::field(110, 32, u"MES:PTT"_s, u"@s5"_s), Item::field(122, 32, u"MES:NAZIV"_s, u"@s25"_s),
        Item::field(110, 36, u"PIBJMBG"_s, u"@s20"_s),
        Item::field(110, 40, u"BPGMAT"_s, u"@s25"_s),
        Item::field(110, 44, u"VLA:SHKVIRN"_s, u"@n06b"_s),
        Item::box(0, 54, 190, 7),
    };
    const struct { const char *title; double x; } titles[] = {
        {"Šifra", 1}, {"Opis", 12}, {"Količina", 62}, {"Cena", 80}, {"PDV %", 97}, {"Cena sa PDVom", 107},
        {"Iznos", 132}, {"PDV", 152}, {"Ukupno", 172}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 56, QString::fromUtf8(t.title)).bold());
    r.addBand(Band::detail(5)).items = {
        Item::field(1, 0, u"STA:ARTIKAL"_s, u"@s5"_s),
        Item::field(12, 0, u"USL:NAZIV"_s, u"@s30"_s),
        Item::field(60, 0, u"STA:KOLICINA"_s, u"@n-12.2"_s),
        Item::field(76, 0, u"STA:CENA"_s, u"@n-12.2"_s),
        Item::field(97, 0, u"STA:STOPA"_s, u"@n2"_s),
        Item::field(108, 0, u"STA:CENAPDV"_s, u"@n-12.2"_s),
        Item::field(128, 0, u"STA:IZNOS"_s, u"@n-12.2"_s),
        Item::field(148, 0, u"STA:IZNOSPDV"_s, u"@n-12.2"_s),
        Item::field(168, 0, u"STA:IZNOSSAPDV"_s, u"@n-12.2"_s),
    };
    Band &totals = r.addBand(Band::groupFooter(u"invoice"_s, 14 + 4 * rates.size()));
    totals.add(Item::text(110, 2, u"UKUPNO"_s).bold());
    totals.add(Item::field(168, 2, u"UKNETO"_s, u"@n-12.2"_s));
    double y = 6;
    // The VAT of each rate on a line of its own.
    for (int rate : rates) {
        totals.add(Item::text(110, y, u"PDV %1%"_s.arg(rate)));
        totals.add(Item::field(168, y, u"PDV%1"_s.arg(rate), u"@n-12.2b"_s));
        y += 4;
    }
    totals.add(Item::line(110, y + 1, 190, y + 1));
    totals.add(Item::text(110, y + 2, u"UKUPNO ZA NAPLATU"_s).bold());
    totals.add(Item::field(168, y + 2, u"UKUPNO"_s, u"@n-12.2"_s).bold());
    r.addBand(Band::pageFooter(30)).items = {
        Item::text(0, 0, u"Uplatu izvršiti bezgotovinski na tekući račun broj"_s),
        Item::field(85, 0, u"RACUN"_s, u"@s25"_s),
        Item::text(0, 5, u"NAPOMENA O PORESKOM OSLOBOĐENJENJU: "_s + QString(71, u'*')),
        Item::field(0, 10, u"USISTEMU"_s, u"@s60"_s),
        Item::text(0, 15, u"Reklamacije primamo o roku od 3 dana. Za sve sporove nadležan je sud u mestu isporučioca robe."_s),
        Item::text(0, 20, u"Račun je izrađen na računaru i punovažan je bez potpisa i pečata."_s),
        Item::text(165, 25, u"Strana"_s), Item::pageNumber(178, 25),
    };
    return r;
}

struct InvoicePrint
{
    InvoicePrint(data::Session &session, qint32 number)
        : print(session, StavkeF::def(), invoiceDefinition(financeProfile().vatRates))
    {
        data::View &v = print.view();
        v.join(Usluge::def(), data::View::Join::LeftOuter, {{StavkeF::Field::ARTIKAL, Usluge::Field::ARTIKAL}});
        const int invoice = v.join(Fakture::def(), data::View::Join::Inner, {{StavkeF::Field::BROJ, Fakture::Field::BROJ}});
        const int owner = v.join(VLASNICI::def(), data::View::Join::LeftOuter,
                                 {{Fakture::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, invoice);
        v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
        v.orderByKey(StavkeF::Key::Po_Broju);
        print.setBaseFilter(data::Condition::compare(0, StavkeF::Field::BROJ, data::Condition::Op::Equal, number));

        // Totals summed from the stored lines, the VAT of each rate apart.
        common::InvoiceTotals totals;
        (void)common::FinanceEngine(session, financeProfile()).invoiceTotals(number, &totals);
        const qint32 day = session.record<Fakture>().DATUM;
        const bool newTitle = financeProfile().titleSwitchDay > 0 && day >= financeProfile().titleSwitchDay;
        const QString firm = organisation("NAZIVFIRME");
        report::ViewReport::StartValues values{
            {u"NAZIVFIRME"_s, firm},
            {u"ADRESA"_s, organisation("Adresa")},
            {u"MESTO"_s, organisation("Mesto")},
            {u"TELEFONI"_s, organisation("Telefoni")},
            {u"PIB"_s, organisation("PIB")},
            {u"MATBROJ"_s, organisation("MaticniBrojOOO")},
            {u"RACUN"_s, organisation("TekuciRacun")},
            {u"USISTEMU"_s, organisation("EPPDV").isEmpty() ? firm + u" NIJE U SISTEMU PDVa!"_s : QString()},
            {u"NAZIVISPISA"_s, newTitle ? u"PRILOG UZ FAKTURU"_s : u"FAKTURA"_s},
            {u"TEKSTUPOZORENJA"_s, newTitle ? u"OVO NIJE FISKALNI RAČUN"_s : QString()},
            {u"UKNETO"_s, totals.net.rounded(2).toString()},
            {u"UKUPNO"_s, totals.gross.rounded(2).toString()},
        };
        for (int rate : financeProfile().vatRates)
            values.append({u"PDV%1"_s.arg(rate), totals.byRate.value(core::Decimal(rate)).vat.rounded(2).toString()});
        print.setStartValues(values);
        print.onRecord([](report::ReportEngine &e, const report::Row &row) {
            e.setValue(u"PIBJMBG"_s, buyerTaxLine(row.value(u"VLA:PIB"_s).toString(), row.value(u"VLA:JMBG"_s).toString()));
            e.setValue(u"BPGMAT"_s, buyerHoldingLine(row.value(u"VLA:JMBG"_s).toString(), row.value(u"VLA:BPG"_s).toString()));
        });
    }
    report::ViewReport print;
};

} // namespace

QString buyerTaxLine(const QString &pib, const QString &jmbg)
{
    return pib.trimmed().isEmpty() ? u"JMBG:"_s + jmbg.trimmed() : u"PIB:"_s + pib.trimmed();
}

QString buyerHoldingLine(const QString &jmbg, const QString &bpg)
{
    const QString id = jmbg.trimmed();
    // A personal number has 13 digits; a firm's registration number fewer.
    if (!id.isEmpty() && id.size() < 12)
        return u"MATIČNI BROJ:"_s + id;
    return u"BPG:"_s + bpg.trimmed();
}

bool printInvoice(data::Session &session, qint32 number, report::PageSink &output)
{
    InvoicePrint invoice(session, number);
    return invoice.print.runTo(output) == report::ReportOutcome::Completed;
}

ui::ResponseCode ispisFakture(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    InvoicePrint invoice(*call.session, call.session->record<Fakture>().BROJ);
    return reportui::runReport(invoice.print.controller(), invoice.print.request(), call.caller);
}

} // namespace krave
