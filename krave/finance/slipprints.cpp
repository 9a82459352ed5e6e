#include "slipprints.h"

#include "invoiceprints.h"
#include "kravefinance.h"

#include "common/finance/financeengine.h"
#include "common/finance/slips.h"
#include "common/owners/ownerquery.h"

#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/NUPLAT.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QImage>

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace krave {

namespace {

using J = data::View::Join;

// Amounts on the slips: ten places, two decimals, a decimal comma, blank when zero.
const QString kSlipAmount = u"@n_13`2b"_s;
const QString kPurpose = u"Troškovi selekcije"_s;

QString slipSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

// The blank payment order, from the working folder; a frame where it is missing.
Item formPicture(double x, double y, double w, double h)
{
    const QImage picture(u"uplatnica.jpg"_s);
    return picture.isNull() ? Item::box(x, y, w, h, 0.1) : Item::image(x, y, w, h, picture);
}

// Where a slip's items stand in its band.
struct SlipLayout
{
    struct At
    {
        double x = -1, y = -1;
    };
    At payer[3], purpose[3], recipient[3], code, currency, amount, account, model, reference;
    // The receipt part (x < 0: none).
    At rCode, rCurrency, rAmount, rAccount, rModel, rReference, rPayer[3], rPurpose[3];
};

const SlipLayout &plainA4Layout()
{
    static const SlipLayout l{{{8, 16}, {8, 22}, {8, 27}}, {{8, 40}, {8, 46}, {8, 51}}, {{8, 63}, {8, 68}, {8, 74}},
                              {73, 15}, {73, 25}, {109, 15}, {88, 25}, {73, 35}, {89, 35},
                              {142, 15}, {142, 25}, {178, 15}, {157, 25}, {143, 35}, {157, 35},
                              {{140, 49}, {140, 53}, {140, 58}}, {{140, 68}, {140, 72}, {140, 76}}};
    return l;
}

const SlipLayout &prePrintedLayout()
{
    static const SlipLayout l{{{10, 10}, {10, 14}, {10, 18}}, {{10, 32}, {10, 36}, {10, 40}}, {{10, 51}, {10, 55}, {10, 59}},
                              {111, 14}, {128, 14}, {173, 14}, {114, 26}, {111, 40}, {130, 40},
                              {}, {}, {}, {}, {}, {}, {}, {}};
    return l;
}

const SlipLayout &invoiceSlipLayout()
{
    static const SlipLayout l{{{5, 15}, {5, 19}, {5, 23}}, {{5, 37}, {5, 41}, {5, 45}}, {{5, 59}, {5, 63}, {5, 67}},
                              {68, 12}, {68, 22}, {105, 12}, {83, 22}, {69, 31}, {83, 31},
                              {135, 12}, {135, 22}, {172, 12}, {150, 22}, {135, 31}, {150, 31},
                              {{131, 45}, {131, 49}, {131, 53}}, {{131, 63}, {131, 67}, {131, 71}}};
    return l;
}

// The items of a slip row's slip, moved by (dx, dy).
QList<Item> slipItems(const SlipLayout &l, double dx, double dy)
{
    QList<Item> items;
    const auto put = [&](const SlipLayout::At &at, const QString &field, const QString &picture) {
        if (at.x >= 0)
            items.append(Item::field(at.x + dx, at.y + dy, field, picture));
    };
    for (int i = 0; i < 3; ++i) {
        put(l.payer[i], u"STU:UPL%1"_s.arg(i + 1), u"@s30"_s);
        put(l.purpose[i], u"STU:SVRH%1"_s.arg(i + 1), u"@s30"_s);
        put(l.recipient[i], u"STU:PRIM%1"_s.arg(i + 1), u"@s30"_s);
        put(l.rPayer[i], u"STU:UPL%1"_s.arg(i + 1), u"@s30"_s);
        put(l.rPurpose[i], u"STU:SVRH%1"_s.arg(i + 1), u"@s30"_s);
    }
    put(l.code, u"STU:SH"_s, u"@s3"_s);
    put(l.currency, u"STU:VAL"_s, u"@s3"_s);
    put(l.amount, u"STU:IZNOS"_s, kSlipAmount);
    put(l.account, u"STU:RACUN"_s, u"@s22"_s);
    put(l.model, u"STU:MODEL"_s, u"@s2"_s);
    put(l.reference, u"STU:POZIV"_s, u"@s20"_s);
    put(l.rCode, u"STU:SH"_s, u"@s3"_s);
    put(l.rCurrency, u"STU:VAL"_s, u"@s3"_s);
    put(l.rAmount, u"STU:IZNOS"_s, kSlipAmount);
    put(l.rAccount, u"STU:RACUN"_s, u"@s22"_s);
    put(l.rModel, u"STU:MODEL"_s, u"@s2"_s);
    put(l.rReference, u"STU:POZIV"_s, u"@s20"_s);
    return items;
}

// Slips three to a page: the band of 99 mm from the sheet's top-left corner.
report::ReportDefinition slipsDefinition(bool plain)
{
    report::ReportDefinition r(plain ? u"IspisUplatA4"_s : u"IspisUplatnica"_s);
    r.page.margins = {0, 0, 0, 0};
    Band &slip = r.addBand(Band::detail(99));
    slip.x = plain ? 2 : 0;
    if (plain)
        slip.add(formPicture(6, 6, 194, 85));
    for (Item &i : slipItems(plain ? plainA4Layout() : prePrintedLayout(), 0, 0))
        slip.add(std::move(i));
    return r;
}

// The organisation's block, the title and the buyer of a slip's or a proforma invoice.
void invoiceHeader(Band &header, bool proforma)
{
    header.items = {
        Item::field(3, 4, u"NAZIVFIRME"_s, u"@s40"_s).bold(), Item::field(3, 9, u"ADRESA"_s, u"@s40"_s),
        Item::field(3, 14, u"MESTO"_s, u"@s40"_s), Item::field(3, 19, u"TELEFONI"_s, u"@s40"_s),
        Item::text(3, 26, u"TEKUĆI RAČUN:"_s), Item::field(29, 26, proforma ? u"RACUN"_s : u"STU:RACUN"_s, u"@s25"_s),
        Item::text(3, 31, u"PIB:"_s), Item::field(11, 31, u"PIB"_s, u"@s9"_s),
        Item::text(3, 36, u"MATIČNI BROJ:"_s), Item::field(29, 36, u"MATBROJ"_s, u"@s10"_s),
        Item::text(3, proforma ? 42 : 41, u"EPPDV:"_s), Item::field(18, proforma ? 42 : 41, u"EPPDV"_s, u"@s20"_s),
        Item::field(125, 58, u"VLA:IME"_s, u"@s25"_s).bold(), Item::field(125, 64, u"VLA:ADRESA"_s, u"@s25"_s),
        Item::field(125, 71, u"MES:PTT"_s, u"@s5"_s), Item::field(139, 71, u"MES:NAZIV"_s, u"@s25"_s),
        Item::field(138, 82, u"PIBJMBG"_s, u"@s18"_s), Item::field(138, 87, u"BPGMAT"_s, u"@s25"_s),
        Item::box(0, 94, 194, 6),
    };
    const struct { const char *title; double x; } titles[] = {
        {"Šifra", 1}, {"Opis", 15}, {"Kolčina", 48}, {"J.M.", 64}, {"Cena", 80}, {"Iznos", 104},
        {"Iznos PDVa", 126}, {"Cena sa PDVom", 148}, {"Ukupno", 178}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 95, QString::fromUtf8(t.title)).bold());
}

// The totals block of an invoice of the sums of `net`, `vat` and `gross` and the account to pay to.
QList<Item> invoiceTotals(const QString &group, const QString &net, const QString &vat10, const QString &vat20,
                          const QString &gross, const QString &account)
{
    const auto sum = [&group](double x, double y, const QString &field) {
        return Item::total(x, y, report::TotalKind::Sum, field, u"@n_13`2"_s).over(report::TotalScope::Group, group);
    };
    QList<Item> items{Item::text(148, 2, u"Ukupno"_s), sum(163, 2, net), Item::text(146, 6, u"PDV 10%"_s)};
    if (!vat10.isEmpty())
        items.append(sum(163, 6, vat10));
    return items + QList<Item>{
            Item::text(146, 10, u"PDV 20%"_s), sum(163, 10, vat20),
            Item::line(130, 14, 194, 14),
            Item::text(131, 16, u"Ukupno za naplatu"_s).bold(), sum(171, 16, gross).bold(),
            Item::text(4, 19, u"Uplatu izvršiti bezgotovinski na tekući račun broj"_s), Item::field(79, 19, account, u"@s25"_s),
            Item::field(4, 25, u"USISTEMU"_s, u"@s60"_s),
            Item::text(4, 30, u"Napomena o poreskom oslobođenju: NEMA"_s),
            Item::text(4, 35, u"Reklamacije primamo u roku od tri dana. Za sve sporove nadležan je sud u mestu isporučioca robe i usluga."_s),
            Item::text(18, 41, u"IZDAO:"_s), Item::line(3, 50, 43, 50)};
}

// The invoice of each slip row, a page per owner, the slip at (6, 200) of the page.
report::ReportDefinition slipInvoicesDefinition(bool single)
{
    report::ReportDefinition r(single ? u"Ispis1FaktUpl"_s : u"IspisFaktUpl"_s);
    r.page.margins = {6, 6, 6, 0};
    r.addGroup({.name = u"owner"_s, .fields = {u"STU:SH_VLASNIKA"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(100));
    header.holdUntilFirstBand = true;
    invoiceHeader(header, false);
    const QString number = u"NUMBER"_s;
    if (single) {
        header.add(Item::field(0, 56, u"NAZIVISPISA"_s, u"@s20"_s).points(12).bold());
        header.add(Item::field(64, 56, number, u"@s11"_s).points(12).bold());
        header.add(Item::field(53, 45, u"TEKSTUPOZORENJA"_s, u"@s25"_s).bold());
    } else {
        header.add(Item::text(30, 51, u"FAKTURA"_s).points(12).bold());
        header.add(Item::field(57, 51, number, u"@s11"_s).points(12).bold());
    }
    header.add(Item::text(4, 67, u"BROJ FI:"_s));
    header.add(Item::line(24, 71, 100, 71));
    header.add(Item::text(4, 72, u"OBAVEZA ZA PERIOD:"_s));
    header.add(Item::field(39, 72, u"NUP:PERIOD"_s, u"@s30"_s));
    header.add(Item::text(4, 77, u"DATUM I MESTO IZDAVANJA RAČUNA:"_s));
    header.add(Item::field(63, 77, u"DMESTO"_s, u"@s40"_s));
    header.add(Item::text(4, 82, u"DATUM I MESTO PROMETA DOBARA I USLUGA:"_s));
    header.add(Item::field(76, 82, u"DMESTO"_s, u"@s40"_s));
    header.add(Item::text(4, 87, u"ROK ZA PLAĆANJE:"_s));
    header.add(Item::field(35, 87, u"VALUTA"_s, u"@d6."_s));
    Band &line = r.addBand(Band::detail(6));
    line.items = {Item::box(0, 0, 194, 6, 0.1), Item::text(5, 1, u"TS"_s), Item::text(15, 1, kPurpose),
                  Item::field(50, 1, u"KOLICINA"_s, u"@n5"_s), Item::text(66, 1, u"kom"_s),
                  Item::field(72, 1, u"CENA"_s, u"@n_12`2"_s), Item::field(96, 1, u"OSNOVICA"_s, u"@n_12`2"_s),
                  Item::field(122, 1, u"IZNOSPDVA"_s, u"@n_12`2"_s), Item::field(146, 1, u"STU:CENA"_s, u"@n_12`2"_s),
                  Item::field(170, 1, u"STU:IZNOS"_s, u"@n_12`2"_s)};
    // The totals and then the slip at its fixed place: the header (100) and the line (6) stand above.
    Band &totals = r.addBand(Band::groupFooter(u"owner"_s, 176));
    totals.items = invoiceTotals(u"owner"_s, u"OSNOVICA"_s, QString(), u"IZNOSPDVA"_s, u"STU:IZNOS"_s, u"NUP:RACUN"_s);
    const double slipTop = 200 - 6 - 106;
    totals.add(formPicture(3, slipTop + 3, 188, 81));
    for (Item &i : slipItems(invoiceSlipLayout(), 0, slipTop))
        totals.add(std::move(i));
    return r;
}

report::ReportDefinition slipListDefinition()
{
    report::ReportDefinition r(u"IspisSpisakUpl"_s);
    r.page.margins = {6, 6, 6, 6};
    Band &header = r.addBand(Band::pageHeader(30));
    header.items = {Item::field(3, 2, u"NAZIVFIRME"_s, u"@s45"_s).bold(),
                    Item::text(46, 10, u"SPISAK ZADUŽENJA PO NALOGU BROJ"_s).bold(),
                    Item::field(112, 10, u"NUP:BROJ"_s, u"@n05"_s).bold(), Item::text(125, 10, u"OD"_s),
                    Item::field(133, 10, u"NUP:DATUM"_s, u"@d5"_s), Item::field(68, 16, u"NUP:PERIOD"_s, u"@s30"_s),
                    Item::box(0, 24, 194, 6)};
    const struct { const char *title; double x; } titles[] = {
        {"Red.br.", 2}, {"Šifra", 17}, {"Vlasnik", 28}, {"Mesto", 77}, {"Krava", 142}, {"Junica", 158}, {"Iznos", 178}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 25, QString::fromUtf8(t.title)).bold());
    Band &line = r.addBand(Band::detail(6));
    line.items = {Item::line(0, 6, 194, 6, 0.1),
                  Item::total(2, 1, report::TotalKind::Count, u"STU:SH_VLASNIKA"_s, u"@n5"_s),
                  Item::field(17, 1, u"STU:SH_VLASNIKA"_s, u"@s4"_s), Item::field(28, 1, u"VLA:IME"_s, u"@s25"_s),
                  Item::field(77, 1, u"MES:NAZIV"_s, u"@s25"_s), Item::field(142, 1, u"STU:BRGRLA"_s, u"@n5"_s),
                  Item::field(158, 1, u"STU:BRJUNICA"_s, u"@n5"_s), Item::field(168, 1, u"STU:IZNOS"_s, u"@n-14.2b"_s)};
    r.addBand(Band::reportFooter(9)).items = {
        Item::line(130, 1, 194, 1),
        Item::total(142, 2, report::TotalKind::Sum, u"STU:BRGRLA"_s, u"@n5"_s),
        Item::total(158, 2, report::TotalKind::Sum, u"STU:BRJUNICA"_s, u"@n5"_s),
        Item::total(168, 2, report::TotalKind::Sum, u"STU:IZNOS"_s, u"@n-14.2"_s)};
    r.addBand(Band::pageFooter(8)).items = {Item::text(160, 1, u"Strana "_s), Item::pageNumber(174, 1)};
    return r;
}

report::ViewReport::StartValues organisationValues()
{
    const QString firm = slipSetting("NAZIVFIRME");
    return {{u"NAZIVFIRME"_s, firm},
            {u"ADRESA"_s, slipSetting("Adresa")},
            {u"MESTO"_s, slipSetting("Mesto")},
            {u"TELEFONI"_s, slipSetting("Telefoni")},
            {u"PIB"_s, slipSetting("PIB")},
            {u"MATBROJ"_s, slipSetting("MaticniBrojOOO")},
            {u"EPPDV"_s, slipSetting("EPPDV")},
            {u"RACUN"_s, slipSetting("TekuciRacun")},
            {u"USISTEMU"_s, slipSetting("EPPDV").isEmpty() ? firm + u" nije u sistemu PDVa."_s : QString()}};
}

// The date and place of issue: "30.04.2022, Mesto".
QString issuePlace(qint32 day)
{
    return core::Picture::cached(u"@d6."_s).format(day).trimmed() + u", "_s + slipSetting("Mesto");
}

struct SlipsPrint
{
    SlipsPrint(data::Session &session, SlipPrint kind, qint32 order, const QString &owner)
        : print(session, STUPLAT::def(),
                kind == SlipPrint::List                                            ? slipListDefinition()
                : kind == SlipPrint::Invoices || kind == SlipPrint::OneInvoice    ? slipInvoicesDefinition(kind == SlipPrint::OneInvoice)
                                                                                   : slipsDefinition(kind == SlipPrint::PlainA4))
    {
        data::View &v = print.view();
        const int ownerTable = v.join(VLASNICI::def(), J::LeftOuter, {{STUPLAT::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, ownerTable);
        v.join(NUPLAT::def(), J::LeftOuter, {{STUPLAT::Field::BROJ, NUPLAT::Field::BROJ}});
        v.orderByKey(STUPLAT::Key::Po_Mestu);
        data::Condition filter = data::Condition::compare(0, STUPLAT::Field::BROJ, data::Condition::Op::Equal, order);
        if (!owner.isEmpty())
            filter = filter && data::Condition::compare(0, STUPLAT::Field::SH_VLASNIKA, data::Condition::Op::Equal, owner);
        print.setBaseFilter(filter);
        print.setStartValues(organisationValues());
        const bool inVat = !slipSetting("EPPDV").isEmpty();
        const qint32 switchDay = financeProfile().titleSwitchDay;
        print.onRecord([inVat, switchDay](report::ReportEngine &e, const report::Row &row) {
            const common::SlipInvoiceAmounts a = common::slipInvoiceAmounts(
                common::money(row.value(u"STU:IZNOS"_s).toDouble()), common::money(row.value(u"STU:CENA"_s).toDouble(), 4), inVat);
            e.setValue(u"OSNOVICA"_s, a.net.toDouble());
            e.setValue(u"IZNOSPDVA"_s, a.vat.toDouble());
            e.setValue(u"CENA"_s, a.netPrice.toDouble());
            const qint32 day = row.value(u"NUP:DATUM"_s).toInt();
            e.setValue(u"DMESTO"_s, issuePlace(day));
            e.setValue(u"VALUTA"_s, day + 15);
            e.setValue(u"KOLICINA"_s, row.value(u"STU:BRGRLA"_s).toInt() + row.value(u"STU:BRJUNICA"_s).toInt());
            e.setValue(u"PIBJMBG"_s, slipBuyerTaxLine(row.value(u"VLA:PIB"_s).toString(), row.value(u"VLA:JMBG"_s).toString()));
            e.setValue(u"BPGMAT"_s, buyerHoldingLine(row.value(u"VLA:JMBG"_s).toString(), row.value(u"VLA:BPG"_s).toString()));
            e.setValue(u"NUMBER"_s, QString::number(row.value(u"STU:RBR"_s).toInt()).rightJustified(5, u' ') + u'/'
                                        + QString::number(row.value(u"STU:BROJ"_s).toInt()).rightJustified(5, u'0'));
            const bool newTitle = switchDay > 0 && day >= switchDay;
            e.setValue(u"NAZIVISPISA"_s, newTitle ? u"PRILOG UZ FAKTURU"_s : u"FAKTURA"_s);
            e.setValue(u"TEKSTUPOZORENJA"_s, newTitle ? u"OVO NIJE FISKALNI RAČUN"_s : QString());
        });
    }
    report::ViewReport print;
};

report::ReportDefinition proformaDefinition()
{
    report::ReportDefinition r(u"FakturaUplatnica"_s);
    r.page.margins = {6, 6, 6, 0};
    r.addGroup({.name = u"invoice"_s, .fields = {u"STA:BROJ"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(100));
    header.holdUntilFirstBand = true;
    invoiceHeader(header, true);
    header.add(Item::text(20, 58, u"PROFAKTURA"_s).points(12).bold());
    header.add(Item::field(59, 58, u"STA:BROJ"_s, u"@n07"_s).points(12).bold());
    header.add(Item::text(12, 49, u"============== OVO NIJE FISKALNI RAČUN ==============="_s));
    header.add(Item::text(4, 77, u"DATUM I MESTO:"_s));
    header.add(Item::field(30, 77, u"DMESTO"_s, u"@s40"_s));
    header.add(Item::text(4, 87, u"ROK ZA PLAĆANJE:"_s));
    header.add(Item::field(35, 87, u"FAK:VALUTA"_s, u"@d6.b"_s));
    r.addBand(Band::detail(6)).items = {
        Item::box(0, 0, 194, 6, 0.1), Item::field(1, 1, u"STA:ARTIKAL"_s, u"@s5"_s), Item::field(11, 1, u"USL:NAZIV"_s, u"@s25"_s),
        Item::field(56, 1, u"STA:KOLICINA"_s, u"@n_10`2"_s), Item::field(82, 1, u"USL:JM"_s, u"@s3"_s),
        Item::field(86, 1, u"STA:CENA"_s, u"@n_12`2"_s), Item::field(104, 1, u"STA:IZNOS"_s, u"@n_12`2"_s),
        Item::field(125, 1, u"STA:IZNOSPDV"_s, u"@n_12`2"_s), Item::field(148, 1, u"STA:CENAPDV"_s, u"@n_12`2"_s),
        Item::field(168, 1, u"STA:IZNOSSAPDV"_s, u"@n_12`2"_s)};
    // The totals of the invoice per rate, then the slip with the invoice's total at its fixed place.
    Band &totals = r.addBand(Band::groupFooter(u"invoice"_s, 176));
    // The VAT of each rate on its own line.
    totals.items = invoiceTotals(u"invoice"_s, u"STA:IZNOS"_s, u"VAT10"_s, u"VAT20"_s, u"STA:IZNOSSAPDV"_s, u"RACUN"_s);
    const double slipTop = 200 - 6 - 106;
    const auto sum = [](double x, double y) {
        return Item::total(x, y, report::TotalKind::Sum, u"STA:IZNOSSAPDV"_s, kSlipAmount).over(report::TotalScope::Group, u"invoice"_s);
    };
    totals.add(formPicture(3, slipTop + 3, 188, 81));
    totals.items << Item::field(5, slipTop + 15, u"VLA:IME"_s, u"@s30"_s) << Item::field(5, slipTop + 19, u"VLA:ADRESA"_s, u"@s30"_s)
                 << Item::field(5, slipTop + 23, u"MES:NAZIV"_s, u"@s30"_s)
                 << sum(105, slipTop + 12) << sum(172, slipTop + 12)
                 << Item::text(67, slipTop + 22, u"RSD"_s) << Item::text(133, slipTop + 22, u"RSD"_s)
                 << Item::field(83, slipTop + 22, u"RACUN"_s, u"@s22"_s) << Item::field(150, slipTop + 22, u"RACUN"_s, u"@s22"_s)
                 << Item::field(83, slipTop + 31, u"STA:BROJ"_s, u"@n07"_s) << Item::field(150, slipTop + 31, u"STA:BROJ"_s, u"@n07"_s)
                 << Item::field(5, slipTop + 41, u"SVRHAUPLATE"_s, u"@s28"_s) << Item::field(131, slipTop + 67, u"SVRHAUPLATE"_s, u"@s28"_s)
                 << Item::field(131, slipTop + 45, u"VLA:IME"_s, u"@s30"_s) << Item::field(131, slipTop + 49, u"VLA:ADRESA"_s, u"@s30"_s)
                 << Item::field(131, slipTop + 53, u"MES:NAZIV"_s, u"@s30"_s)
                 << Item::field(5, slipTop + 59, u"NAZIVFIRME"_s, u"@s30"_s) << Item::field(5, slipTop + 63, u"ADRESA"_s, u"@s30"_s)
                 << Item::field(5, slipTop + 67, u"MESTO"_s, u"@s30"_s);
    return r;
}

struct ProformaPrint
{
    ProformaPrint(data::Session &session, qint32 number) : print(session, StavkeF::def(), proformaDefinition())
    {
        data::View &v = print.view();
        v.join(Usluge::def(), J::LeftOuter, {{StavkeF::Field::ARTIKAL, Usluge::Field::ARTIKAL}});
        const int invoice = v.join(Fakture::def(), J::Inner, {{StavkeF::Field::BROJ, Fakture::Field::BROJ}});
        const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{Fakture::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, invoice);
        v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
        v.orderByKey(StavkeF::Key::Po_Broju);
        print.setBaseFilter(data::Condition::compare(0, StavkeF::Field::BROJ, data::Condition::Op::Equal, number));
        print.setStartValues(organisationValues());
        print.onRecord([](report::ReportEngine &e, const report::Row &row) {
            e.setValue(u"DMESTO"_s, issuePlace(row.value(u"FAK:DATUM"_s).toInt()));
            e.setValue(u"PIBJMBG"_s, buyerTaxLine(row.value(u"VLA:PIB"_s).toString(), row.value(u"VLA:JMBG"_s).toString()));
            e.setValue(u"BPGMAT"_s, buyerHoldingLine(row.value(u"VLA:JMBG"_s).toString(), row.value(u"VLA:BPG"_s).toString()));
            const QString text = row.value(u"FAK:OPIS"_s).toString().trimmed();
            e.setValue(u"SVRHAUPLATE"_s, !text.isEmpty() ? text
                                                         : u"Uplata po profakturi "_s
                                                               + QString::number(row.value(u"FAK:BROJ"_s).toInt()).rightJustified(7, u'0'));
            const int rate = qRound(row.value(u"STA:STOPA"_s).toDouble());
            const double vat = row.value(u"STA:IZNOSPDV"_s).toDouble();
            e.setValue(u"VAT10"_s, rate == 10 ? vat : 0.0);
            e.setValue(u"VAT20"_s, rate == 20 ? vat : 0.0);
        });
    }
    report::ViewReport print;
};

report::ReportDefinition qrSlipDefinition()
{
    report::ReportDefinition r(u"IspisUplatniceRL"_s);
    r.page.margins = {0, 0, 0, 0};
    Band &slip = r.addBand(Band::detail(99));
    slip.items = {formPicture(6, 6, 197, 85),
                  Item::field(8, 16, u"VLA:IME"_s, u"@s30"_s), Item::field(8, 22, u"VLA:ADRESA"_s, u"@s30"_s),
                  Item::field(8, 27, u"MES:NAZIV"_s, u"@s30"_s),
                  Item::text(8, 40, kPurpose).width(49),
                  Item::field(8, 63, u"NAZIVFIRME"_s, u"@s30"_s), Item::field(8, 68, u"ADRESA"_s, u"@s30"_s),
                  Item::field(8, 74, u"MESTO"_s, u"@s30"_s),
                  Item::text(73, 25, u"RSD"_s), Item::field(88, 25, u"RACUN"_s, u"@s25"_s),
                  Item::field(89, 35, u"VLA:SH_VLASNIKA"_s, u"@s4"_s),
                  Item::qrCode(87, 42, 30, u"QRTEXT"_s),
                  Item::text(143, 25, u"RSD"_s), Item::field(160, 25, u"RACUN"_s, u"@s25"_s).width(53),
                  Item::field(160, 35, u"VLA:SH_VLASNIKA"_s, u"@s4"_s),
                  Item::field(140, 49, u"VLA:IME"_s, u"@s30"_s), Item::field(140, 53, u"VLA:ADRESA"_s, u"@s30"_s),
                  Item::field(140, 58, u"MES:NAZIV"_s, u"@s30"_s),
                  Item::text(140, 70, kPurpose).size(53, 5)};
    return r;
}

struct QrSlipPrint
{
    QrSlipPrint(data::Session &session, const QString &owner, const QString &payload)
        : print(session, VLASNICI::def(), qrSlipDefinition())
    {
        data::View &v = print.view();
        v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
        v.orderByKey(VLASNICI::Key::Po_ShVlasnika);
        print.setBaseFilter(data::Condition::compare(0, VLASNICI::Field::SH_VLASNIKA, data::Condition::Op::Equal, owner));
        report::ViewReport::StartValues values = organisationValues();
        // The payload as UTF-8 bytes, made for this print alone.
        values.append({u"QRTEXT"_s, payload.toUtf8()});
        print.setStartValues(values);
    }
    report::ViewReport print;
};

// The QR text of the organisation's slip; empty (and `refusal`) when the account cannot be paid to.
QString organisationQrText(QString *refusal)
{
    const QString text = common::paymentQrText(slipSetting("TekuciRacun"), slipSetting("NAZIVFIRME"), slipSetting("Mesto"), kPurpose);
    if (text.isEmpty() && refusal)
        *refusal = u"Podešavanje \"TEKUCI RACUN\" nije ispravan broj računa: uplatnica sa QR kodom se ne štampa."_s;
    return text;
}

ui::ResponseCode runSlips(const ui::ProcedureCall &call, SlipPrint kind, bool withQuery)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = withQuery ? common::takeListQuery(*call.session) : QString();
    const QString owner = kind == SlipPrint::OneInvoice ? call.session->record<STUPLAT>().SH_VLASNIKA.trimmed() : QString();
    SlipsPrint slips(*call.session, kind, call.session->record<NUPLAT>().BROJ, owner);
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(slips.print.controller(), request, call.caller);
}

} // namespace

QString slipBuyerTaxLine(const QString &pib, const QString &jmbg)
{
    if (!pib.trimmed().isEmpty())
        return u"PIB:"_s + pib.trimmed();
    return u"JMBG:"_s + QString::number(jmbg.trimmed().toLongLong()).rightJustified(13, u'0');
}

bool printSlips(data::Session &session, SlipPrint kind, qint32 order, const QString &owner, const QString &query,
                report::PageSink &output)
{
    SlipsPrint slips(session, kind, order, owner);
    report::ReportRequest request{.pendingFilter = query};
    return slips.print.runTo(output, request) == report::ReportOutcome::Completed;
}

bool printProformaSlip(data::Session &session, qint32 number, report::PageSink &output)
{
    ProformaPrint proforma(session, number);
    return proforma.print.runTo(output) == report::ReportOutcome::Completed;
}

bool printQrSlip(data::Session &session, const QString &owner, report::PageSink &output, QString *refusal)
{
    const QString payload = organisationQrText(refusal);
    if (payload.isEmpty())
        return false;
    QrSlipPrint slip(session, owner, payload);
    return slip.print.runTo(output) == report::ReportOutcome::Completed;
}

ui::ResponseCode ispisUplatnica(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::PrePrinted, true);
}

ui::ResponseCode ispisUplatA4(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::PlainA4, true);
}

ui::ResponseCode ispisFaktUpl(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::Invoices, true);
}

ui::ResponseCode ispis1FaktUpl(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::OneInvoice, false);
}

ui::ResponseCode ispisSpisakUpl(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::List, false);
}

ui::ResponseCode fakturaUplatnica(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    ProformaPrint proforma(*call.session, call.session->record<Fakture>().BROJ);
    return reportui::runReport(proforma.print.controller(), proforma.print.request(), call.caller);
}

ui::ResponseCode ispisUplatniceRL(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    QString refusal;
    const QString payload = organisationQrText(&refusal);
    if (payload.isEmpty()) {
        ui::MessageBox::show(refusal, u"ISPIS UPLATNICE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    QrSlipPrint slip(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA.trimmed(), payload);
    return reportui::runReport(slip.print.controller(), slip.print.request(), call.caller);
}

} // namespace krave
