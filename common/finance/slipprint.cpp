/*
 * Builds the prints of payment slips, of invoices with a slip and of the list of an order's
 * charges, as report definitions over the slips' or the invoice lines' table. A constructor checks
 * the payee's account where a slip is printed, builds the definition, joins the related tables,
 * sets the start values and, where needed, installs a record handler. The handler works out for a
 * row the values the definition's items name, such as NUMBER or DMESTO. A bad account is kept as a
 * refusal text, which refuseSlipPrint shows; the print object is built either way.
 */
#include "slipprint.h"

#include "financeengine.h"
#include "invoiceprint.h"
#include "slips.h"
#include "vatrows.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/report/reportengine.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QHash>
#include <QtGui/QImage>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace common {

// The leading `@n_` is what groupThousands looks for, so a slip's amounts follow the profile's
// choice of grouping; a picture written another way would stay as it is.
const QString kSlipAmount = u"@n_14`2b"_s;

namespace {

// The decimal comma's amounts of `definition` with the point between
// thousands: without the blank fill their pictures take it.
void groupThousands(report::ReportDefinition &definition)
{
    // Index 2 is the underscore: "@n_14`2b" becomes "@n14`2b", with width and decimals kept.
    // Pictures such as "@n5" or "@n-14.2b" do not match and are left alone.
    for (report::Band &band : definition.bands)
        for (report::Item &item : band.items)
            if (item.picture.startsWith(u"@n_"_s))
                item.picture.remove(2, 1);
}

// The document a PDF file of a slip print names, where the profile gives one.
void nameSlipDocument(report::ViewReport &print, const FinanceProfile &profile, bool chargeList)
{
    const FinanceProfile::SlipDocuments &d = profile.slipDocuments;
    // The subject is also the switch: without it no document information is set here, not even for
    // the charge list, whose own subject is the fixed `IspisSpisakUpl`.
    if (d.subject.isEmpty())
        return;
    report::PdfDocumentInfo info;
    info.subject = info.producer = chargeList ? u"IspisSpisakUpl"_s : d.subject;
    info.creator = chargeList ? d.listCreator : d.creator;
    print.controller().setDocumentInfo(info);
}

} // namespace
// The fixed description on the lines of the slip invoices; the proforma's lines take theirs from
// the joined service instead.
const QString kSlipPurpose = u"Troškovi selekcije"_s;

Item slipFormPicture(double x, double y, double w, double h)
{
    // The name has no directory, so the picture is looked for in the process's current directory.
    // One that does not load gives a null image, and a plain box of the same size takes its place,
    // so the fields over it keep their frame.
    const QImage picture(u"uplatnica.jpg"_s);
    return picture.isNull() ? Item::box(x, y, w, h, 0.1) : Item::image(x, y, w, h, picture);
}

QList<Item> invoiceSlipFrame()
{
    // Unlike slipFormPicture, the box is drawn in both cases and the picture goes inside it, 3 mm
    // in from each edge, hence the 6 taken off the width and the height. Callers append the slip's
    // fields after these items.
    QList<Item> items{Item::box(0, 0, kInvoiceSlipWidth, kInvoiceSlipHeight, 0.1)};
    const QImage picture(u"uplatnica.jpg"_s);
    if (!picture.isNull())
        items.append(Item::image(3, 3, kInvoiceSlipWidth - 6, kInvoiceSlipHeight - 6, picture));
    return items;
}

Item slipAmountItem(double x, double y, const QString &field, double right)
{
    // `right` is a position, not a width: x 109 with right 136 gives a field 27 mm wide whose last
    // digit stands at 136. It has to be greater than `x`.
    return Item::field(x, y, field, kSlipAmount).width(right - x).align(report::Align::Right);
}

void slipInvoiceHeader(Band &header, bool proforma, bool registrationNumber)
{
    // The assignment replaces whatever the band held, so callers add their own titles and dates
    // after this call. A proforma is read from invoice lines, which join no slip row, so its
    // account comes from the start value RACUN instead of STU:RACUN. The last box covers 94 to 100
    // mm, the bottom of the 100 mm band, so the table's heads touch its first line.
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
    // The pair is removed by position: eight items come before it, counted from 0 at NAZIVFIRME to
    // 7 at the PIB field. An item put in or taken out above it has to move this index too.
    if (!registrationNumber)
        header.items.remove(8, 2);   // "MATIČNI BROJ:" and its number
    // The heads stand at y 95, inside the box that starts at 94. Their places are set apart from
    // those of the line's fields, so a column moved in a detail band needs its head moved here,
    // for the slip invoices and the proforma alike.
    const struct { const char *title; double x; } titles[] = {
        {"Šifra", 1}, {"Opis", 15}, {"Kolčina", 48}, {"J.M.", 64}, {"Cena", 80}, {"Iznos", 104},
        {"Iznos PDVa", 126}, {"Cena sa PDVom", 148}, {"Ukupno", 178}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 95, QString::fromUtf8(t.title)).bold());
}

double slipInvoiceTotalsHeight(bool wholeVat)
{
    // The 54 mm hold the totals when the whole VAT stands on one line; otherwise 4 mm are added
    // for each of kUnlabelledVatRows. slipInvoiceTotals takes the same 54 off again to learn the
    // shift, so the two numbers must change together.
    return 54 + (wholeVat ? 0 : 4 * kUnlabelledVatRows);
}

QList<Item> slipInvoiceTotals(const QString &group, const QString &net, const QString &gross, const QString &account,
                              const QList<int> &labels, const std::function<InvoiceTotals(const report::ValueScope &)> &totalsOf,
                              bool wholeVat)
{
    // The net and gross sums are added up by the report itself over the rows of `group`, while the
    // VAT rows ask `totalsOf` when the band is printed. The two have to be fed from the same rows
    // for the footer to add up.
    const auto sum = [&group](double x, double y, const QString &field) {
        return Item::total(x, y, report::TotalKind::Sum, field, u"@n_14`2"_s).over(report::TotalScope::Group, group);
    };
    // The rates' lines under "Ukupno": each rate's base left of its label, its VAT right of it;
    // or the labels alone with the whole VAT beside the last.
    QList<Item> items{Item::text(148, 2, u"Ukupno"_s), sum(163, 2, net)};
    // Base and VAT stand on either side of the label, at 122 and 163. The first rate's row is at 6
    // mm, under the "Ukupno" line at 2.
    const VatRowLayout layout{.labelX = 146, .baseX = 122, .vatX = 163, .top = 6, .picture = u"@n_14`2b"_s};
    items << (wholeVat ? wholeVatItems(labels, layout, totalsOf) : vatRowItems(labels, layout, totalsOf));
    // What the extra VAT rows add to the height. Everything from the rule at 14 mm down moves by
    // it; with the whole VAT on one line it is 0.
    const double dy = slipInvoiceTotalsHeight(wholeVat) - 54;
    items << QList<Item>{
            Item::line(130, 14 + dy, 194, 14 + dy),
            // The bold total ends where the table does, at nine digits too.
            Item::text(131, 16 + dy, u"Ukupno za naplatu"_s).bold(),
            sum(171, 16 + dy, gross).bold().width(23).align(report::Align::Right),
            Item::text(4, 19 + dy, u"Uplatu izvršiti bezgotovinski na tekući račun broj"_s), Item::field(79, 19 + dy, account, u"@s25"_s),
            Item::field(4, 25 + dy, u"USISTEMU"_s, u"@s60"_s),
            Item::text(4, 30 + dy, u"Napomena o poreskom oslobođenju: NEMA"_s),
            Item::text(4, 35 + dy, u"Reklamacije primamo u roku od tri dana. Za sve sporove nadležan je sud u mestu isporučioca robe i usluga."_s),
            Item::text(18, 41 + dy, u"IZDAO:"_s), Item::line(3, 50 + dy, 43, 50 + dy)};
    return items;
}

namespace {

// Where a slip's items stand in its band.
struct SlipLayout
{
    // A place in millimetres from the band's corner.
    struct At
    {
        // A negative x marks an item the form does not have. An empty `{}` in a layout therefore
        // leaves the item out, since slipItems tests x before it adds one.
        double x = -1, y = -1;
    };
    // The layouts below fill these members by position, so their order is part of the data: a
    // member put in between would shift the places that follow it.
    At payer[3], purpose[3], recipient[3], code, currency, amount, account, model, reference;
    // The receipt part (x < 0: none).
    At rCode, rCurrency, rAmount, rAccount, rModel, rReference, rPayer[3], rPurpose[3];
    // Where the amount's box and the receipt's end.
    double amountRight = 0, rAmountRight = 0;
};

const SlipLayout &plainA4Layout()
{
    // Read in member order: three rows each for payer, purpose and recipient, then code, currency,
    // amount, account, model and reference, the same six for the receipt, and the receipt's payer
    // and purpose rows. The amount at 109 with its right edge at 136 gets 27 mm. These places are
    // measured from the band, which slipsDefinition moves 2 mm to the right for this form.
    static const SlipLayout l{{{8, 16}, {8, 22}, {8, 27}}, {{8, 40}, {8, 46}, {8, 51}}, {{8, 63}, {8, 68}, {8, 74}},
                              {73, 15}, {73, 25}, {109, 15}, {88, 25}, {73, 35}, {89, 35},
                              {142, 15}, {142, 25}, {178, 15}, {157, 25}, {143, 35}, {157, 35},
                              {{140, 49}, {140, 53}, {140, 58}}, {{140, 68}, {140, 72}, {140, 76}}, 136, 198};
    return l;
}

const SlipLayout &prePrintedLayout()
{
    // The eight empty entries leave out the receipt. Its right edge of 0 is never used, because
    // the receipt's amount has no place either. The amount itself runs from 173 to 202.
    static const SlipLayout l{{{10, 10}, {10, 14}, {10, 18}}, {{10, 32}, {10, 36}, {10, 40}}, {{10, 51}, {10, 55}, {10, 59}},
                              {111, 14}, {128, 14}, {173, 14}, {114, 26}, {111, 40}, {130, 40},
                              {}, {}, {}, {}, {}, {}, {}, {}, 202, 0};
    return l;
}

const SlipLayout &invoiceSlipLayout()
{
    // Measured from the corner of the slip's own band, not from the page. proformaDefinition
    // writes its slip's items out by hand at nearly the same places, so a change to the form's
    // picture has to be made there as well.
    static const SlipLayout l{{{5, 15}, {5, 19}, {5, 23}}, {{5, 37}, {5, 41}, {5, 45}}, {{5, 59}, {5, 63}, {5, 67}},
                              {68, 12}, {68, 22}, {105, 12}, {83, 22}, {69, 31}, {83, 31},
                              {135, 12}, {135, 22}, {172, 12}, {150, 22}, {135, 31}, {150, 31},
                              {{131, 45}, {131, 49}, {131, 53}}, {{131, 63}, {131, 67}, {131, 71}}, 129, 191};
    return l;
}

// The items of a slip row's slip, moved down by `dy`.
QList<Item> slipItems(const SlipLayout &l, double dy = 0)
{
    // The receipt repeats the slip's own fields from the same row, so both halves of a slip agree.
    // The recipient is the one block it does not repeat.
    QList<Item> items;
    // Skips the places a layout marks as missing, so the calls below can name the receipt's items
    // without asking which form is printed.
    const auto put = [&](const SlipLayout::At &at, const QString &field, const QString &picture) {
        if (at.x >= 0)
            items.append(Item::field(at.x, at.y + dy, field, picture));
    };
    // The rows' numbers run from 1 in the field names: i = 0 gives STU:UPL1, STU:SVRH1 and
    // STU:PRIM1.
    for (int i = 0; i < 3; ++i) {
        put(l.payer[i], u"STU:UPL%1"_s.arg(i + 1), u"@s30"_s);
        put(l.purpose[i], u"STU:SVRH%1"_s.arg(i + 1), u"@s30"_s);
        put(l.recipient[i], u"STU:PRIM%1"_s.arg(i + 1), u"@s30"_s);
        put(l.rPayer[i], u"STU:UPL%1"_s.arg(i + 1), u"@s30"_s);
        put(l.rPurpose[i], u"STU:SVRH%1"_s.arg(i + 1), u"@s30"_s);
    }
    // The single items of the slip, then the same fields for the receipt. The amounts are not
    // among them, since they need a right edge as well as a place.
    for (const auto &[at, field, picture] : {std::tuple{l.code, "STU:SH", "@s3"}, {l.currency, "STU:VAL", "@s3"},
                                             {l.account, "STU:RACUN", "@s22"}, {l.model, "STU:MODEL", "@s2"},
                                             {l.reference, "STU:POZIV", "@s20"}, {l.rCode, "STU:SH", "@s3"},
                                             {l.rCurrency, "STU:VAL", "@s3"}, {l.rAccount, "STU:RACUN", "@s22"},
                                             {l.rModel, "STU:MODEL", "@s2"}, {l.rReference, "STU:POZIV", "@s20"}})
        put(at, QString::fromLatin1(field), QString::fromLatin1(picture));
    // The amounts end inside their boxes whatever their size.
    if (l.amount.x >= 0)
        items.append(slipAmountItem(l.amount.x, l.amount.y + dy, u"STU:IZNOS"_s, l.amountRight));
    // The amounts do not go through `put`, so the test for a missing place is repeated here;
    // without it a pre-printed form would get an amount running from -1 to 0.
    if (l.rAmount.x >= 0)
        items.append(slipAmountItem(l.rAmount.x, l.rAmount.y + dy, u"STU:IZNOS"_s, l.rAmountRight));
    return items;
}

report::ReportDefinition slipsDefinition(bool plain, double points, double accountPoints)
{
    // One slip row makes one detail band, with no header and no groups. `plain` draws the form
    // under the data, while a pre-printed form gets the data alone.
    report::ReportDefinition r(plain ? u"IspisUplatA4"_s : u"IspisUplatnica"_s);
    r.title = u"Uplat Report"_s;
    // Three slips of 99 mm take 297 mm, the height of an A4 sheet, so there is no room for
    // margins. Any margin at the top would also push the data off the places printed on the form.
    r.page.margins = {0, 0, 0, 0};
    Band &slip = r.addBand(Band::detail(99));
    slip.x = plain ? 2 : 0;
    if (plain)
        slip.add(slipFormPicture(6, 6, 194, 85));
    // slipItems returns a fresh list that lives until the loop ends, so its items can be changed
    // and moved out of it.
    for (Item &i : slipItems(plain ? plainA4Layout() : prePrintedLayout())) {
        // The form's account box takes larger letters; the drawn form's all stand alike.
        const double pt = !plain && i.textOrField == u"STU:RACUN"_s ? accountPoints : points;
        // A size of 0 leaves the item's default letters. The account on a pre-printed form does
        // not fall back to `points`: with `points` 9 and `accountPoints` 0 it prints in the
        // default size, not in 9.
        if (pt > 0)
            i.points(pt);
        slip.add(std::move(i));
    }
    return r;
}

// The invoice of each slip row, a page per owner, the slip at (6, 200) of the page.
report::ReportDefinition slipInvoicesDefinition(bool single, const std::function<InvoiceTotals(const report::ValueScope &)> &totalsOf,
                                                bool wholeVat, double titlePoints, double fiTop)
{
    // `single` changes the report's name and the title: one invoice takes its title from the
    // record handler, a whole order's invoices print a fixed "FAKTURA".
    report::ReportDefinition r(single ? u"Ispis1FaktUpl"_s : u"IspisFaktUpl"_s);
    r.title = u"Uplat Report"_s;
    r.page.margins = {6, 6, 6, 0};
    // The group ends where the owner's code changes, and its footer, the totals, closes his page.
    r.addGroup({.name = u"owner"_s, .fields = {u"STU:SH_VLASNIKA"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(100));
    // The header prints NUMBER, DMESTO and other values the record handler sets. It has to wait
    // for the page's first row, or it would show those of the owner before, or none on the first
    // page.
    header.holdUntilFirstBand = true;
    slipInvoiceHeader(header, false);
    if (single) {
        // The title may be the longer "PRILOG UZ FAKTURU", so the number stands at 64 here instead
        // of 57. The warning at y 45 is empty while the old title holds.
        header.add(Item::field(0, 56, u"NAZIVISPISA"_s, u"@s20"_s).points(titlePoints).bold());
        header.add(Item::field(64, 56, u"NUMBER"_s, u"@s11"_s).points(titlePoints).bold());
        header.add(Item::field(53, 45, u"TEKSTUPOZORENJA"_s, u"@s25"_s).bold());
    } else {
        header.add(Item::text(30, 51, u"FAKTURA"_s).points(titlePoints).bold());
        header.add(Item::field(57, 51, u"NUMBER"_s, u"@s11"_s).points(titlePoints).bold());
    }
    // Nothing is printed on the rule, which lies 4 mm below the label's top and moves with it. A
    // proforma printed as an invoice has FAK:OPIS at this label instead.
    header.add(Item::text(4, fiTop, u"BROJ FI:"_s));
    header.add(Item::line(24, fiTop + 4, 100, fiTop + 4));
    header.add(Item::text(4, 72, u"OBAVEZA ZA PERIOD:"_s));
    header.add(Item::field(39, 72, u"NUP:PERIOD"_s, u"@s30"_s));
    header.add(Item::text(4, 77, u"DATUM I MESTO IZDAVANJA RAČUNA:"_s));
    header.add(Item::field(63, 77, u"DMESTO"_s, u"@s40"_s));
    header.add(Item::text(4, 82, u"DATUM I MESTO PROMETA DOBARA I USLUGA:"_s));
    header.add(Item::field(76, 82, u"DMESTO"_s, u"@s40"_s));
    header.add(Item::text(4, 87, u"ROK ZA PLAĆANJE:"_s));
    header.add(Item::field(35, 87, u"VALUTA"_s, u"@d6."_s));
    // CENA without a prefix is the net price set by the record handler; STU:CENA is the slip's
    // stored price, under the head "Cena sa PDVom". OSNOVICA and IZNOSPDVA also come from the
    // handler, while STU:IZNOS is the stored amount they add up to.
    r.addBand(Band::detail(6)).items = {
        Item::box(0, 0, 194, 6, 0.1), Item::text(5, 1, u"TS"_s), Item::text(15, 1, kSlipPurpose),
        Item::field(50, 1, u"KOLICINA"_s, u"@n5"_s), Item::text(66, 1, u"kom"_s),
        Item::field(78, 1, u"CENA"_s, u"@n_12`2"_s).width(22).align(report::Align::Right),
        Item::field(102, 1, u"OSNOVICA"_s, u"@n_12`2"_s).width(24).align(report::Align::Right),
        Item::field(128, 1, u"IZNOSPDVA"_s, u"@n_12`2"_s).width(22).align(report::Align::Right),
        Item::field(152, 1, u"STU:CENA"_s, u"@n_12`2"_s).width(21).align(report::Align::Right),
        Item::field(174, 1, u"STU:IZNOS"_s, u"@n_12`2"_s).width(20).align(report::Align::Right)};
    // The slip at its fixed place of the owner's page, taking no room from the lines.
    Band &slip = r.addBand(Band::detail(kInvoiceSlipHeight, u"slip"_s)).at(6, 200);
    // The frame goes in first and the fields are added after it.
    slip.items = invoiceSlipFrame();
    for (Item &i : slipItems(invoiceSlipLayout()))
        slip.add(std::move(i));
    // The account named under the totals is the order's, NUP:RACUN, while the header and the slip
    // print the one stored in the slip row. The labels are 10 and 20, but SlipPrint's totals put
    // their amounts at 20 alone, so the row at 10 gets none.
    Band &totals = r.addBand(Band::groupFooter(u"owner"_s, slipInvoiceTotalsHeight(wholeVat)));
    totals.items = slipInvoiceTotals(u"owner"_s, u"OSNOVICA"_s, u"STU:IZNOS"_s, u"NUP:RACUN"_s, {10, 20}, totalsOf, wholeVat);
    return r;
}

report::ReportDefinition slipListDefinition(double footerTop, bool ruled)
{
    // `ruled` chooses between two looks of one list: the ruled one has column lines, heads set to
    // suit them, amounts aligned to the right and the slips' stored numbers.
    report::ReportDefinition r(u"IspisSpisakUpl"_s);
    r.title = u"STUPLAT Report"_s;
    r.page.margins = {6, 6, 6, 6};
    Band &header = r.addBand(Band::pageHeader(30));
    header.items = {Item::field(3, 2, u"NAZIVFIRME"_s, u"@s45"_s).bold(),
                    Item::text(46, 10, u"SPISAK ZADUŽENJA PO NALOGU BROJ"_s).bold(),
                    Item::field(112, 10, u"NUP:BROJ"_s, u"@n05"_s).bold(), Item::text(125, 10, u"OD"_s),
                    Item::field(133, 10, u"NUP:DATUM"_s, u"@d5"_s), Item::field(68, 16, u"NUP:PERIOD"_s, u"@s30"_s),
                    Item::box(0, 24, 194, 6)};
    struct Title { const char *title; double x; };
    // Only the heads move between the two looks; the fields under them, up to the amount, keep
    // their places. "Vlasnik" stands at 43 in a ruled list although the name starts at 28.
    const std::vector<Title> titles =
        ruled ? std::vector<Title>{{"Red.br.", 2}, {"Šifra", 17}, {"Vlasnik", 43}, {"Mesto", 100},
                                   {"Krava", 141}, {"Junica", 158}, {"Iznos", 179}}
              : std::vector<Title>{{"Red.br.", 2}, {"Šifra", 17}, {"Vlasnik", 28}, {"Mesto", 77},
                                   {"Krava", 142}, {"Junica", 158}, {"Iznos", 178}};
    for (const Title &t : titles)
        header.add(Item::text(t.x, 25, QString::fromUtf8(t.title)).bold());
    // The columns' rules of a ruled list, between its heads and its lines.
    const double rules[] = {14, 26, 74, 135, 154, 171};
    // The header's box already draws the edges at 0 and 194, so just the six inner rules are added
    // here.
    if (ruled)
        for (const double x : rules)
            header.add(Item::line(x, 24, x, 30, 0.1));
    // The rule at 6 mm is the band's bottom edge, so it parts one owner's line from the next.
    Band &line = r.addBand(Band::detail(6));
    // A ruled list numbers its lines by the slips' own numbers, those of their invoices.
    line.items = {Item::line(0, 6, 194, 6, 0.1), Item::field(2, 1, ruled ? u"STU:RBR"_s : u"REDBR"_s, u"@n5"_s),
                  Item::field(17, 1, u"STU:SH_VLASNIKA"_s, u"@s4"_s), Item::field(28, 1, u"VLA:IME"_s, u"@s25"_s),
                  Item::field(77, 1, u"MES:NAZIV"_s, u"@s25"_s), Item::field(142, 1, u"STU:BRGRLA"_s, u"@n5"_s),
                  Item::field(158, 1, u"STU:BRJUNICA"_s, u"@n5"_s)};
    // The report's sums, printed once after the last line; the page number has a foot of its own
    // below.
    Band &foot = r.addBand(Band::reportFooter(9));
    foot.items = {Item::line(130, 1, 194, 1)};
    if (ruled) {
        // From 171 and 22 mm wide, the amount ends at 193, a millimetre inside the rule at 194.
        // The sum in the foot has the same place and width, so the digits line up.
        line.add(Item::field(171, 1, u"STU:IZNOS"_s, u"@n-14.2b"_s).width(22).align(report::Align::Right));
        // The line has no box, so the outer edges 0 and 194 join the six inner rules of the
        // header. The two lists have to agree, or the columns break between head and lines.
        for (const double x : {0.0, 14.0, 26.0, 74.0, 135.0, 154.0, 171.0, 194.0})
            line.add(Item::line(x, 0, x, 6, 0.1));
        foot.add(Item::total(141, 2, report::TotalKind::Sum, u"STU:BRGRLA"_s, u"@n5"_s));
        foot.add(Item::total(157, 2, report::TotalKind::Sum, u"STU:BRJUNICA"_s, u"@n5"_s));
        foot.add(Item::total(171, 2, report::TotalKind::Sum, u"STU:IZNOS"_s, u"@n-14.2"_s).width(22).align(report::Align::Right));
    } else {
        // Without rules no width is given, and the amount and its sum line up by sharing the same
        // left edge.
        line.add(Item::field(168, 1, u"STU:IZNOS"_s, u"@n-14.2b"_s));
        foot.add(Item::total(142, 2, report::TotalKind::Sum, u"STU:BRGRLA"_s, u"@n5"_s));
        foot.add(Item::total(158, 2, report::TotalKind::Sum, u"STU:BRJUNICA"_s, u"@n5"_s));
        foot.add(Item::total(168, 2, report::TotalKind::Sum, u"STU:IZNOS"_s, u"@n-14.2"_s));
    }
    // The foot fills the sheet from `footerTop` down to the bottom margin; 0: 8 mm over the margin.
    const double footerHeight = footerTop > 0 ? r.page.contentMm().bottom() - footerTop : 8;
    // With the content ending at 291 mm, a `footerTop` of 280 makes a foot 11 mm high. The page
    // number stands 1 mm below the foot's top, so a smaller `footerTop` raises it and takes room
    // from the lines. The value has to lie above the content's bottom.
    r.addBand(Band::pageFooter(footerHeight)).items = {Item::text(160, 1, u"Strana "_s), Item::pageNumber(174, 1)};
    return r;
}

} // namespace

QString slipBuyerTaxLine(const QString &pib, const QString &jmbg)
{
    // The PIB wins whenever it is not blank. Otherwise the JMBG is read as a number and filled
    // with zeros to 13 digits, which gives back a leading zero lost in storage; a blank or
    // unreadable one counts as 0 and prints thirteen zeros.
    if (!pib.trimmed().isEmpty())
        return u"PIB:"_s + pib.trimmed();
    return u"JMBG:"_s + QString::number(jmbg.trimmed().toLongLong()).rightJustified(13, u'0');
}

SlipPrint::SlipPrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                     SlipPrintKind kind, qint32 order, const QString &owner)
{
    const data::Dictionary &d = session.dictionary();
    // The tables are dereferenced at once, so the profile's names must exist in the session's
    // dictionary.
    const data::TableDef &slips = *d.table(profile.slips.toLatin1().constData());
    const data::TableDef &owners = *d.table(profile.owners.toLatin1().constData());
    const data::TableDef &places = *d.table(profile.places.toLatin1().constData());
    const data::TableDef &orders = *d.table(profile.slipOrders.toLatin1().constData());
    const bool invoices = kind == SlipPrintKind::Invoices || kind == SlipPrintKind::OneInvoice;
    // The list carries no slip to pay, so it is printed whatever the accounts are.
    if (kind != SlipPrintKind::List) {
        // A slip without the payee's account cannot be paid: none is printed.
        data::Result read;
        // COALESCE and the trims make NULL, an empty text and one of spaces count alike. The count
        // covers the whole order even when `owner` narrows the print, so one slip without an
        // account refuses the invoice of another owner too.
        const QVariant blank = data::scalar(session,
                                            u"SELECT COUNT(*) FROM {"_s + profile.slips
                                                + u"} WHERE BROJ = :broj AND COALESCE(LTRIM(RTRIM(RACUN)), '') = ''"_s,
                                            {{u"broj"_s, order}}, &read);
        if (read && blank.toInt() > 0)
            m_refusal = u"Uplatnice naloga %1 nemaju račun primaoca, pa se ne štampaju.\nUpišite podešavanje \"%2\" i račun u nalog,"
                        u" pa napravite uplatnice ponovo."_s.arg(order).arg(organisation.accountSetting);
        // Nor is one whose account fails its check digits: the payer's bank would refuse it.
        if (m_refusal.isEmpty()) {
            // DISTINCT leaves one check for each account, however many slips share it. The first
            // bad one is named in the refusal and ends the search.
            const data::AllRows accounts = data::allRows(
                session, u"SELECT DISTINCT RACUN FROM {"_s + profile.slips + u"} WHERE BROJ = :broj"_s, {{u"broj"_s, order}});
            for (const QVariantList &row : accounts.rows) {
                const QString account = row.value(0).toString().trimmed();
                if (!account.isEmpty() && !payableAccount(account)) {
                    m_refusal = u"Račun primaoca \"%1\" na uplatnicama naloga %2 nije ispravan broj računa (18 cifara sa "
                                u"kontrolnim brojem), pa se uplatnice ne štampaju.\nIspravite podešavanje \"%3\" i račun u "
                                u"nalogu, pa napravite uplatnice ponovo."_s.arg(account).arg(order).arg(organisation.accountSetting);
                    break;
                }
            }
        }
    }
    // Each owner's invoice sums his slip rows of the order, at 20 % in the VAT system.
    auto owed = std::make_shared<QHash<QString, QHash<int, SlipInvoiceAmounts>>>();
    // The amounts lie by owner and then by the slip's number, so a row handled twice replaces its
    // entry and is not summed twice. The record handler fills them and the owner's footer reads
    // them after his rows have passed; both hold the same shared pointer, which outlives this
    // constructor. Nets of 100 and 50 with VAT of 20 and 10 give net 150, VAT 30 and gross 180.
    const auto totalsOf = [owed, inVat = organisation.inVatSystem](const report::ValueScope &v) {
        InvoiceTotals t;
        for (const SlipInvoiceAmounts &a : owed->value(v.value(u"STU:SH_VLASNIKA"_s).toString())) {
            t.net += a.net;
            t.vat += a.vat;
            t.gross += a.net + a.vat;
            // Outside the VAT system no rate is entered, so the rate rows find nothing while net
            // and gross still stand.
            if (inVat) {
                VatShare &share = t.byRate[core::Decimal(20)];
                share.net += a.net;
                share.vat += a.vat;
                share.gross += a.net + a.vat;
            }
        }
        return t;
    };
    // The kinds fall into three definitions: the list, the invoices, and the bare slips for the
    // two that are left, drawn on plain paper or set for the pre-printed form.
    report::ReportDefinition definition = kind == SlipPrintKind::List ? slipListDefinition(profile.slipListFooterTop, profile.slipListRuled)
                                          : invoices ? slipInvoicesDefinition(kind == SlipPrintKind::OneInvoice, totalsOf,
                                                                              profile.wholeVatOnLastLabel, profile.invoiceWithSlipTitlePoints,
                                                                              profile.slipInvoiceFiTop)
                                                     : slipsDefinition(kind == SlipPrintKind::PlainA4, profile.slipPoints,
                                                                       profile.slipAccountPoints);
    // Has to come before the print is made from the definition. The charge list's amounts use
    // "@n-14.2b", so it stays as it was.
    if (profile.slipAmountsGroupThousands)
        groupThousands(definition);
    m_print = std::make_unique<report::ViewReport>(session, slips, definition);
    nameSlipDocument(*m_print, profile, kind == SlipPrintKind::List);
    // The slips' prints title their progress window "Report Uplat"; the list of
    // the charges keeps its table's "Report STUPLAT".
    if (kind != SlipPrintKind::List)
        m_print->controller().setProgressTitle(u"Report Uplat"_s);
    data::View &v = m_print->view();
    using J = data::View::Join;
    // Outer joins keep a slip whose owner, place or order is gone; an inner join would drop it
    // from the print and from the sums. The place hangs on the owner, so its join names `o` as the
    // table it starts from.
    const int o = v.join(owners, J::LeftOuter, {{slips.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
    v.join(places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, o);
    v.join(orders, J::LeftOuter, {{slips.fieldIndex("BROJ"), orders.fieldIndex("BROJ")}});
    // Sets the order of pages and of the list's own numbering. The owner's group closes at each
    // change of his code, so an owner's slips have to lie together in it.
    v.orderByKey(slips.keyIndex("Po_Mestu"));
    // Table 0 is the slips' own; an empty `owner` leaves the filter at the whole order.
    data::Condition filter = data::Condition::compare(0, slips.fieldIndex("BROJ"), data::Condition::Op::Equal, order);
    if (!owner.isEmpty())
        filter = filter && data::Condition::compare(0, slips.fieldIndex("SH_VLASNIKA"), data::Condition::Op::Equal, owner);
    m_print->setBaseFilter(filter);
    // These names are what the definitions' items look up, so a name changed here must change
    // there. USISTEMU prints a sentence just for an organisation outside the VAT system. REDBR
    // starts at 0 because the handler adds 1 before the line is printed.
    m_print->setStartValues({{u"NAZIVFIRME"_s, organisation.name},
                             {u"ADRESA"_s, organisation.address},
                             {u"MESTO"_s, organisation.place},
                             {u"TELEFONI"_s, organisation.phones},
                             {u"PIB"_s, organisation.taxNumber},
                             {u"MATBROJ"_s, organisation.registrationNumber},
                             {u"EPPDV"_s, organisation.vatNumber},
                             {u"RACUN"_s, organisation.account},
                             {u"USISTEMU"_s, organisation.inVatSystem ? QString() : organisation.name + u" nije u sistemu PDVa."_s},
                             {u"REDBR"_s, 0}});
    if (kind == SlipPrintKind::List) {
        // The lines numbered from 1 in the order printed, whatever the slips' own numbers.
        m_print->onRecord([](report::ReportEngine &e, const report::Row &) { e.setValue(u"REDBR"_s, e.value(u"REDBR"_s).toInt() + 1); });
        return;
    }
    // Bare slips print stored fields alone and need no handler.
    if (!invoices)
        return;
    // Copied out of the profile and the organisation because the handler runs later, when those
    // references may be gone.
    const bool inVat = organisation.inVatSystem;
    const qint32 switchDay = profile.titleSwitchDay;
    const QString place = organisation.place;
    // A program without young animals charges the grown ones alone: a count typed
    // under the young ones is no quantity of its invoice.
    const bool grownOnly = profile.noYoungAnimals;
    m_print->onRecord([inVat, switchDay, place, owed, grownOnly](report::ReportEngine &e, const report::Row &row) {
        // The slip stores its amount and price with VAT, and this takes them apart: 120.00 with 20
        // % inside is 100.00 and 20.00. The price is read to four places, the amount as money. The
        // result also goes into `owed`, or the footer's VAT would lack this row.
        const SlipInvoiceAmounts a = slipInvoiceAmounts(money(row.value(u"STU:IZNOS"_s).toDouble()),
                                                        money(row.value(u"STU:CENA"_s).toDouble(), 4), inVat);
        (*owed)[row.value(u"STU:SH_VLASNIKA"_s).toString()][row.value(u"STU:RBR"_s).toInt()] = a;
        e.setValue(u"OSNOVICA"_s, a.net.toDouble());
        e.setValue(u"IZNOSPDVA"_s, a.vat.toDouble());
        e.setValue(u"CENA"_s, a.netPrice.toDouble());
        // Dates are whole day numbers, which is why days can be added to them and compared below.
        const qint32 day = row.value(u"NUP:DATUM"_s).toInt();
        // The date and place of issue: "30.04.2022, Mesto".
        e.setValue(u"DMESTO"_s, core::joinedPresent({core::Picture::cached(u"@d6."_s).format(day).trimmed(), place}, {u", "_s}));
        // Payment is due 15 days after the order's date: 30.04.2022 gives 15.05.2022.
        e.setValue(u"VALUTA"_s, day + 15);
        // Three grown and two young make 5, or 3 where the profile has no young animals.
        e.setValue(u"KOLICINA"_s, row.value(u"STU:BRGRLA"_s).toInt() + (grownOnly ? 0 : row.value(u"STU:BRJUNICA"_s).toInt()));
        e.setValue(u"PIBJMBG"_s, slipBuyerTaxLine(row.value(u"VLA:PIB"_s).toString(), row.value(u"VLA:JMBG"_s).toString()));
        e.setValue(u"BPGMAT"_s, buyerHoldingLine(row.value(u"VLA:JMBG"_s).toString(), row.value(u"VLA:BPG"_s).toString()));
        // Slip 7 of order 12 prints as "    7/00012": five places, the stroke and five digits,
        // which fill the item's eleven characters.
        e.setValue(u"NUMBER"_s, QString::number(row.value(u"STU:RBR"_s).toInt()).rightJustified(5, u' ') + u'/'
                                    + QString::number(row.value(u"STU:BROJ"_s).toInt()).rightJustified(5, u'0'));
        // The switch day itself already gets the new title, and 0 turns the switch off. Just the
        // print of one invoice has items for these two values; a whole order's invoices keep their
        // fixed title.
        const bool newTitle = switchDay > 0 && day >= switchDay;
        e.setValue(u"NAZIVISPISA"_s, newTitle ? u"PRILOG UZ FAKTURU"_s : u"FAKTURA"_s);
        e.setValue(u"TEKSTUPOZORENJA"_s, newTitle ? u"OVO NIJE FISKALNI RAČUN"_s : QString());
    });
}

SlipPrint::~SlipPrint() = default;

bool refuseSlipPrint(const QString &refusal, QWidget *parent)
{
    // True means the user has been told and the caller must not go on to print; an empty refusal
    // shows nothing and gives false.
    if (refusal.isEmpty())
        return false;
    ui::MessageBox::show(refusal, u"ISPIS UPLATNICE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, parent);
    return true;
}

namespace {

report::ReportDefinition proformaDefinition(const FinanceProfile &profile, const std::function<InvoiceTotals(qint32)> &totalsOf)
{
    // `asInvoice` makes the same print an invoice instead of a proforma: title, number and dates
    // differ here, and ProformaPrint words the payment's purpose to match.
    const bool asInvoice = profile.invoiceWithSlipIsInvoice;
    const int digits = profile.slipInvoiceNumberDigits;
    const QString &suffix = profile.invoiceNumberSuffix;
    const double titlePoints = profile.invoiceWithSlipTitlePoints;
    report::ReportDefinition r(u"FakturaUplatnica"_s);
    r.title = u"Uplat Report"_s;
    r.page.margins = {6, 6, 6, 0};
    // The group closes with the totals of one invoice.
    r.addGroup({.name = u"invoice"_s, .fields = {u"STA:BROJ"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(100));
    // Held back as on the slip invoices, since DMESTO, PIBJMBG and BPGMAT come from the record
    // handler.
    header.holdUntilFirstBand = true;
    // A profile that pads the holding number prints no registration number of the organisation.
    slipInvoiceHeader(header, true, !profile.paddedHoldingNumber);
    if (asInvoice) {
        // As the slip invoices head their pages.
        header.add(Item::text(30, 51, u"FAKTURA"_s).points(titlePoints).bold());
        header.add(invoiceNumberItem(57, 51, digits, suffix).points(titlePoints).bold());
        header.add(Item::text(4, 67, u"BROJ FI:"_s));
        header.add(Item::field(24, 67, u"FAK:OPIS"_s, u"@s20"_s));
        header.add(Item::text(4, 77, u"DATUM I MESTO IZDAVANJA RAČUNA:"_s));
        header.add(Item::field(63, 77, u"DMESTO"_s, u"@s40"_s));
        header.add(Item::text(4, 82, u"DATUM I MESTO PROMETA DOBARA I USLUGA:"_s));
        header.add(Item::field(76, 82, u"DMESTO"_s, u"@s40"_s));
    } else {
        // The proforma's number has a fixed seven-digit picture and no suffix, unlike the
        // invoice's above.
        header.add(Item::text(20, 58, u"PROFAKTURA"_s).points(titlePoints).bold());
        header.add(Item::field(59, 58, u"STA:BROJ"_s, u"@n07"_s).points(titlePoints).bold());
        // Within the table's width: in smaller letters where the title's size would run past it.
        header.add(fittedText(12, 49, u"============== OVO NIJE FISKALNI RAČUN ==============="_s,
                              report::FontSpec{.points = std::max(8.0, titlePoints)}, 194 - 12));
        header.add(Item::text(4, 77, u"DATUM I MESTO:"_s));
        header.add(Item::field(30, 77, u"DMESTO"_s, u"@s40"_s));
    }
    // The due date stored with the invoice, not one counted from its date as on the slip invoices.
    header.add(Item::text(4, 87, u"ROK ZA PLAĆANJE:"_s));
    header.add(Item::field(35, 87, u"FAK:VALUTA"_s, u"@d6.b"_s));
    // Amounts end at their column's right edge, 23 mm apart, so that nine digits
    // with their points stay apart (the columns stand a little left of where
    // the old form had them, which left no room for such amounts); the last
    // ends 1.5 mm inside the line's box, clear of its rule.
    const auto amount = [](double x, double right, const QString &field, const QString &picture) {
        // Takes both edges instead of a width: 78.5 to 100.5 is 22 mm, and the next column starts
        // at 101.5, which leaves 1 mm between them.
        return Item::field(x, 1, field, picture).width(right - x).align(report::Align::Right);
    };
    r.addBand(Band::detail(6)).items = {
        Item::box(0, 0, 194, 6, 0.1), Item::field(1, 1, u"STA:ARTIKAL"_s, u"@s5"_s), Item::field(11, 1, u"USL:NAZIV"_s, u"@s25"_s),
        amount(52, 72, u"STA:KOLICINA"_s, u"@n_10`2"_s), Item::field(74, 1, u"USL:JM"_s, u"@s3"_s),
        amount(78.5, 100.5, u"STA:CENA"_s, u"@n_14`2"_s), amount(101.5, 123.5, u"STA:IZNOS"_s, u"@n_14`2"_s),
        amount(124.5, 146.5, u"STA:IZNOSPDV"_s, u"@n_14`2"_s), amount(147.5, 169.5, u"STA:CENAPDV"_s, u"@n_14`2"_s),
        amount(170.5, 192.5, u"STA:IZNOSSAPDV"_s, u"@n_14`2"_s)};
    // The totals of the invoice after its last line, each rate's base and VAT beside its label.
    // A profile with one VAT total beside the last label prints it for an invoice
    // whose amounts are all at that label's rate, and each rate's for any other.
    const auto ofInvoice = [totalsOf](const report::ValueScope &v) { return totalsOf(v.value(u"STA:BROJ"_s).toInt()); };
    // Two millimetres lower than the slip invoices' footer. The band is returned so that the
    // caller can give it a condition.
    const auto addTotals = [&](bool whole) -> Band & {
        Band &totals = r.addBand(Band::groupFooter(u"invoice"_s, slipInvoiceTotalsHeight(whole) - 2));
        totals.items = slipInvoiceTotals(u"invoice"_s, u"STA:IZNOS"_s, u"STA:IZNOSSAPDV"_s, u"RACUN"_s, profile.vatRates,
                                         ofInvoice, whole);
        return totals;
    };
    // Both footers are in the definition under opposite conditions, so exactly one shows. With
    // rates 10 and 20, an invoice wholly at 20 takes the first, and one with a line at 10 takes
    // the second.
    if (profile.wholeVatOnLastLabel) {
        const auto whole = [rates = profile.vatRates, ofInvoice](const report::ValueScope &v) {
            return onlyLastLabelRate(rates, ofInvoice(v));
        };
        addTotals(true).visibleWhen = whole;
        addTotals(false).visibleWhen = [whole](const report::ValueScope &v) { return !whole(v); };
    } else {
        addTotals(false);
    }
    // The slip at its fixed place of the invoice's first page, with the amount to pay; the lines
    // that would reach it go on on the next page.
    Band &slip = r.addBand(Band::detail(kInvoiceSlipHeight, u"slip"_s)).at(6, 200);
    // The record handler sets UPLATNICA on the invoice's first line and clears it on the rest, so
    // the slip is printed once however many lines there are.
    slip.visibleWhen = [](const report::ValueScope &scope) { return scope.value(u"UPLATNICA"_s).toBool(); };
    slip.items = invoiceSlipFrame();
    // There is no slip row to read, so the slip is filled from the owner, the organisation's start
    // values and the invoice: its number serves as the reference, and the currency is fixed. The
    // purpose takes the second of the layout's three rows.
    slip.items << QList<Item>{
                  Item::field(5, 15, u"VLA:IME"_s, u"@s30"_s), Item::field(5, 19, u"VLA:ADRESA"_s, u"@s30"_s),
                  Item::field(5, 23, u"MES:NAZIV"_s, u"@s30"_s),
                  slipAmountItem(105, 12, u"ZANAPLATU"_s, 129), slipAmountItem(172, 12, u"ZANAPLATU"_s, 191),
                  Item::text(67, 22, u"RSD"_s), Item::text(133, 22, u"RSD"_s),
                  Item::field(83, 22, u"RACUN"_s, u"@s22"_s), Item::field(150, 22, u"RACUN"_s, u"@s22"_s),
                  invoiceNumberItem(83, 31, digits, suffix), invoiceNumberItem(150, 31, digits, suffix),
                  Item::field(5, 41, u"SVRHAUPLATE"_s, u"@s30"_s), Item::field(131, 67, u"SVRHAUPLATE"_s, u"@s30"_s),
                  Item::field(131, 45, u"VLA:IME"_s, u"@s30"_s), Item::field(131, 49, u"VLA:ADRESA"_s, u"@s30"_s),
                  Item::field(131, 53, u"MES:NAZIV"_s, u"@s30"_s),
                  Item::field(5, 59, u"NAZIVFIRME"_s, u"@s30"_s), Item::field(5, 63, u"ADRESA"_s, u"@s30"_s),
                  Item::field(5, 67, u"MESTO"_s, u"@s30"_s)};
    return r;
}

} // namespace

ProformaPrint::ProformaPrint(data::Session &session, const FinanceProfile &profile,
                             const FinanceOrganisation &organisation, qint32 number)
{
    const data::Dictionary &d = session.dictionary();
    // As for the slips, the profile's table names must exist in the dictionary.
    const data::TableDef &lines = *d.table(profile.lines.toLatin1().constData());
    const data::TableDef &services = *d.table(profile.services.toLatin1().constData());
    const data::TableDef &invoices = *d.table(profile.invoices.toLatin1().constData());
    const data::TableDef &owners = *d.table(profile.owners.toLatin1().constData());
    const data::TableDef &places = *d.table(profile.places.toLatin1().constData());
    const bool asInvoice = profile.invoiceWithSlipIsInvoice;
    // The slip prints the organisation's own account, so that setting is checked here and not a
    // stored row. An empty setting and a wrong number get different texts, each naming the setting
    // to mend.
    if (organisation.account.trimmed().isEmpty())
        m_refusal = u"Podešavanje \"%1\" je prazno: faktura sa uplatnicom se ne štampa bez računa primaoca.\n"
                    u"Upišite račun organizacije u podešavanja i pokušajte ponovo."_s.arg(organisation.accountSetting);
    else if (!payableAccount(organisation.account))
        m_refusal = u"Podešavanje \"%1\" (\"%2\") nije ispravan broj računa (18 cifara sa kontrolnim brojem): faktura sa "
                    u"uplatnicom se ne štampa.\nIspravite račun organizacije u podešavanjima i pokušajte ponovo."_s
                        .arg(organisation.accountSetting, organisation.account.trimmed());
    // The totals of the invoice printed, summed from its stored lines once.
    auto cache = std::make_shared<QHash<qint32, InvoiceTotals>>();
    // The VAT rows and the choice of footer ask for the same totals again and again, so they are
    // read once and kept by invoice number. The session is held by reference and has to outlive
    // the print; the profile is copied.
    const auto totalsOf = [&session, profile, cache](qint32 invoice) {
        if (!cache->contains(invoice)) {
            InvoiceTotals t;
            (void)FinanceEngine(session, profile).invoiceTotals(invoice, &t);
            cache->insert(invoice, t);
        }
        return cache->value(invoice);
    };
    report::ReportDefinition definition = proformaDefinition(profile, totalsOf);
    // A switch of its own, apart from the one for the slips' amounts.
    if (profile.invoiceWithSlipGroupsThousands)
        groupThousands(definition);
    m_print = std::make_unique<report::ViewReport>(session, lines, definition);
    nameSlipDocument(*m_print, profile, false);
    // Its progress window is titled as the slips' prints are, not after the invoice lines it reads.
    m_print->controller().setProgressTitle(u"Report Uplat"_s);
    data::View &v = m_print->view();
    using J = data::View::Join;
    // A line whose service is gone still prints, without name and unit.
    v.join(services, J::LeftOuter, {{lines.fieldIndex("ARTIKAL"), services.fieldIndex("ARTIKAL")}});
    // The inner join drops a line without its invoice, which would have no buyer and no date.
    // Owner and place then hang on the invoice, each from the table before it.
    const int invoice = v.join(invoices, J::Inner, {{lines.fieldIndex("BROJ"), invoices.fieldIndex("BROJ")}});
    const int owner = v.join(owners, J::LeftOuter, {{invoices.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}}, invoice);
    v.join(places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, owner);
    v.orderByKey(lines.keyIndex("Po_Broju"));
    // One invoice is printed, so the group and the slip come out once.
    m_print->setBaseFilter(data::Condition::compare(0, lines.fieldIndex("BROJ"), data::Condition::Op::Equal, number));
    m_print->setStartValues({{u"NAZIVFIRME"_s, organisation.name},
                             {u"ADRESA"_s, organisation.address},
                             {u"MESTO"_s, organisation.place},
                             {u"TELEFONI"_s, organisation.phones},
                             {u"PIB"_s, organisation.taxNumber},
                             {u"MATBROJ"_s, organisation.registrationNumber},
                             {u"EPPDV"_s, organisation.vatNumber},
                             {u"RACUN"_s, organisation.account},
                             {u"USISTEMU"_s, organisation.inVatSystem ? QString() : organisation.name + u" nije u sistemu PDVa."_s}});
    const QString place = organisation.place;
    // The lines' amounts with VAT, summed to two places. The handler holds the view by reference,
    // which works because the print it is installed on owns that view.
    const data::View::Total toPay{.kind = data::View::Total::Sum, .expression = v.column(0, lines.fieldIndex("IZNOSSAPDV")),
                                  .places = 2};
    m_print->onRecord([place, asInvoice, padded = profile.paddedHoldingNumber, digits = profile.slipInvoiceNumberDigits,
                       suffix = profile.invoiceNumberSuffix, &v, toPay](report::ReportEngine &e, const report::Row &row) {
        // The slip goes with the invoice's first line, carrying the sum of all its lines.
        const QVariant invoiceNumber = row.value(u"STA:BROJ"_s);
        // UPLATNICABROJ remembers the invoice that already got its slip. It has no start value, so
        // the first line differs from it and the next lines of the same invoice match.
        const bool first = e.value(u"UPLATNICABROJ"_s) != invoiceNumber;
        e.setValue(u"UPLATNICA"_s, first);
        if (first) {
            e.setValue(u"UPLATNICABROJ"_s, invoiceNumber);
            QVariantList sums;
            // Asks the view for the sum, since the report has read just the first line by now. If
            // the sum cannot be had, ZANAPLATU is set to an empty value.
            e.setValue(u"ZANAPLATU"_s, v.totals({toPay}, &sums) ? sums.value(0) : QVariant());
        }
        // The date and place of issue: "30.04.2022, Mesto".
        e.setValue(u"DMESTO"_s,
                   core::joinedPresent({core::Picture::cached(u"@d6."_s).format(row.value(u"FAK:DATUM"_s).toInt()).trimmed(), place},
                                       {u", "_s}));
        e.setValue(u"PIBJMBG"_s, buyerTaxLine(row.value(u"VLA:PIB"_s).toString(), row.value(u"VLA:JMBG"_s).toString()));
        e.setValue(u"BPGMAT"_s,
                   buyerHoldingLine(row.value(u"VLA:JMBG"_s).toString(), row.value(u"VLA:BPG"_s).toString(), padded));
        const QString text = row.value(u"FAK:OPIS"_s).toString().trimmed();
        // With 5 digits and the suffix "/22", invoice 25 gives "00025/22". A number longer than
        // `digits` is kept whole.
        const QString number = QString::number(row.value(u"FAK:BROJ"_s).toInt()).rightJustified(digits, u'0') + suffix;
        // An invoice names its number even when it has a description. A proforma uses the
        // description and falls back to the number when that is blank.
        e.setValue(u"SVRHAUPLATE"_s, asInvoice           ? u"Uplata po fakturi br. "_s + number
                                     : !text.isEmpty() ? text
                                                       : u"Uplata po profakturi "_s + number);
    });
}

ProformaPrint::~ProformaPrint() = default;

} // namespace common
