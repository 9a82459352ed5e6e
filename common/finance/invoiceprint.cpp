#include "invoiceprint.h"

#include "financeengine.h"
#include "vatrows.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"

#include <QtCore/QHash>
#include <QtGui/QImage>

#include <algorithm>

#include <functional>

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace common {

namespace {

// The totals of an invoice summed from its stored lines, read once per invoice printed.
using TotalsOf = std::function<InvoiceTotals(qint32 number)>;

TotalsOf totalsReader(data::Session &session, const FinanceProfile &profile)
{
    auto cache = std::make_shared<QHash<qint32, InvoiceTotals>>();
    return [&session, profile, cache](qint32 number) {
        if (!cache->contains(number)) {
            InvoiceTotals t;
            (void)FinanceEngine(session, profile).invoiceTotals(number, &t);
            cache->insert(number, t);
        }
        return cache->value(number);
    };
}

} // namespace

report::Item fittedText(double x, double y, const QString &text, report::FontSpec font, double width)
{
    while (font.points > 6 && report::textWidthMm(text, font) > width)
        font.points -= 0.5;
    return report::Item::text(x, y, text).font(font);
}

report::Item invoiceNumberItem(double x, double y, int digits, const QString &suffix, const QString &field)
{
    if (digits == 7 && suffix.isEmpty())
        return report::Item::field(x, y, field, u"@n07"_s);
    return report::Item::computed(x, y, [digits, suffix, field](const report::ValueScope &v) {
        return QVariant(QString::number(v.value(field).toInt()).rightJustified(digits, u'0') + suffix);
    }, u"@s%1"_s.arg(digits + suffix.size()));
}

namespace {

// An amount that ends at its column's right edge, wide enough for 999,999,999.99.
Item columnAmount(double right, double y, Item item, double width = 22)
{
    item.width(width).align(report::Align::Right);
    item.rect.moveTopLeft(QPointF(right - width, y));
    return item;
}

// The foot's line of an organisation outside the VAT system, its name whole;
// empty for one in it.
QString outsideVatText(const FinanceOrganisation &organisation)
{
    return organisation.inVatSystem ? QString() : organisation.name.trimmed() + u" NIJE U SISTEMU PDVa!"_s;
}

// The service's name between its code and the quantity (12 mm to 41 mm,
// where a quantity of nine digits begins): on one line in the lines' letters
// where it fits, else wrapped within the line's 5 mm in the largest of the
// smaller letters whose lines stay inside them (as the page check measures
// them). One item per size, all but the chosen one empty on each line.
QList<Item> serviceNameItems()
{
    constexpr double x = 12, width = 29, height = 5;
    const report::FontSpec normal;
    static const QList<double> smaller{7, 6.5, 6, 5.5, 5};
    const auto chosen = [normal](const QString &name) -> double {
        if (report::textWidthMm(name, normal) <= width)
            return normal.points;
        for (const double points : smaller) {
            report::PlacedItem laid;
            laid.rect = QRectF(x, 0, width, height);
            laid.text = name;
            laid.font = normal;
            laid.font.points = points;
            const QRectF ink = report::inkOf(laid);
            if (ink.bottom() <= height && ink.right() <= x + width)
                return points;
        }
        return smaller.last();
    };
    const auto sized = [chosen](double points) {
        return [chosen, points](const report::ValueScope &v) {
            const QString name = v.value(u"USL:NAZIV"_s).toString().trimmed();
            return QVariant(chosen(name) == points ? name : QString());
        };
    };
    QList<Item> items{Item::computed(x, 0, sized(normal.points)).font(normal)};
    for (const double points : smaller)
        items << Item::computed(x, 0, sized(points)).points(points).size(width, height);
    return items;
}

// The rules of a ruled lines' table, from the left edge to the right one:
// each between two columns, clear of the amounts that end at their edges.
const double kLineRules[] = {0, 11, 41.5, 64.5, 87.5, 96.5, 118, 142, 166, 194};

// A line's amount in its column: ending at `right`, in the lines'
// letters where it fits the column's `width`, else in the largest smaller
// ones that do (a nine-digit amount stays clear of the rules, or of the
// column before it). One item per size, all but the chosen one empty on
// each line.
QList<Item> fittedAmount(double right, const QString &field, double width)
{
    static const QList<double> sizes{8, 7.5, 7, 6.5, 6, 5.5, 5};
    const auto text = [field](const report::ValueScope &v) {
        return core::Picture::cached(u"@n-15.2"_s).format(v.value(field)).trimmed();
    };
    const auto chosen = [width](const QString &shown) {
        for (const double points : sizes)
            if (report::textWidthMm(shown, report::FontSpec{.points = points}) <= width - 0.5)
                return points;
        return sizes.last();
    };
    QList<Item> items;
    for (const double points : sizes)
        items << columnAmount(right, 0, Item::computed(0, 0, [text, chosen, points](const report::ValueScope &v) {
            const QString shown = text(v);
            return QVariant(chosen(shown) == points ? shown : QString());
        }).points(points), width);
    return items;
}

// One line of an invoice: its service, quantity, prices, rate and amounts;
// ruled, 6 mm high between the table's rules with a rule under it.
void addInvoiceLineBand(report::ReportDefinition &r, bool ruled = false)
{
    Band &line = r.addBand(Band::detail(ruled ? 6 : 5));
    line.items = {Item::field(1, 0, u"STA:ARTIKAL"_s, u"@s5"_s), Item::field(88, 0, u"STA:STOPA"_s, u"@n2"_s)};
    // Each amount ends at its column's right and keeps within its column:
    // ruled, between the rules; unruled, clear of the column before it (the
    // service's name ends at 41 mm, the rate at 91 mm).
    const struct { const char *field; double right, ruledWidth, width; } amounts[] = {
        {"STA:KOLICINA", 64, 22, 22}, {"STA:CENA", 87, 22, 21}, {"STA:CENAPDV", 117, 20, 25},
        {"STA:IZNOS", 141, 22, 22}, {"STA:IZNOSPDV", 165, 22, 22}, {"STA:IZNOSSAPDV", 190, 22, 23}};
    for (const auto &a : amounts)
        line.items << fittedAmount(a.right, QString::fromLatin1(a.field), ruled ? a.ruledWidth : a.width);
    line.items << serviceNameItems();
    if (ruled) {
        for (const double x : kLineRules)
            line.add(Item::line(x, 0, x, 6));
        line.add(Item::line(0, 6, 194, 6));
    }
}

// The titles over the line's columns, in their box; ruled, each title in its
// column between the rules, in smaller letters where it would reach the next.
void addColumnTitles(Band &header, double y, double boxWidth, double boxHeight, bool ruled = false)
{
    header.add(Item::box(0, y, boxWidth, boxHeight));
    const char *const names[] = {"Šifra", "Opis", "Količina", "Cena", "PDV %", "Cena sa PDVom", "Iznos", "PDV", "Ukupno"};
    if (ruled) {
        const report::FontSpec bold{.bold = true};
        for (int i = 0; i < 9; ++i) {
            const double left = kLineRules[i], right = kLineRules[i + 1];
            header.add(fittedText(left + 0.75, y + boxHeight / 2 - 1.5, QString::fromUtf8(names[i]), bold, right - left - 1.5));
            if (i > 0)
                header.add(Item::line(left, y, left, y + boxHeight));
        }
        return;
    }
    // Bold titles at least 2.5 mm apart, "Ukupno" ending clear of the box's edge.
    const double xs[] = {1, 12, 50, 74, 85, 98, 132, 158, 176};
    for (int i = 0; i < 9; ++i)
        header.add(Item::text(xs[i], y + boxHeight / 2 - 1.5, QString::fromUtf8(names[i])).bold());
}

const QList<int> &printedVatRates(const FinanceProfile &profile, bool batch)
{
    return batch && !profile.rangeVatRates.isEmpty() ? profile.rangeVatRates : profile.vatRates;
}

// A part of the totals of the invoice a footer prints.
report::ValueFunction invoiceAmount(const TotalsOf &totalsOf, const std::function<core::Decimal(const InvoiceTotals &)> &part)
{
    return [totalsOf, part](const report::ValueScope &v) {
        return QVariant(part(totalsOf(v.value(u"STA:BROJ"_s).toInt())).rounded(2).toString());
    };
}

// The VAT lines of the totals: one VAT total beside the last label, or each
// rate's base and VAT beside its own (and the rates without a label under
// them); `amountRight` is where the VAT ends. Returns how many lines they take.
int addVatLines(Band &totals, const FinanceProfile &profile, bool batch, bool whole, const TotalsOf &totalsOf,
                const VatRowLayout &layout, double baseRight, double amountRight, double amountWidth)
{
    const QList<int> &rates = printedVatRates(profile, batch);
    const auto ofInvoice = [totalsOf](const report::ValueScope &v) { return totalsOf(v.value(u"STA:BROJ"_s).toInt()); };
    QList<Item> items = whole ? wholeVatItems(rates, layout, ofInvoice) : vatRowItems(rates, layout, ofInvoice);
    for (Item &i : items) {
        if (i.kind == report::ItemKind::Text || i.rect.left() <= layout.labelX)
            continue;
        const double right = i.rect.left() >= layout.vatX ? amountRight : baseRight;
        i = columnAmount(right, i.rect.top(), i, amountWidth);
    }
    totals.items << items;
    return whole ? int(rates.size()) : int(rates.size()) + kUnlabelledVatRows;
}

// The totals of an invoice, made by `make` for the one VAT total beside the
// last label (true) or for each rate's base and VAT beside its own label
// (false). A profile with the one total prints it for an invoice whose
// amounts are all at the last label's rate, and each rate's for any other:
// a VAT at another rate is never printed beside a label that does not name it.
void addTotalsBands(report::ReportDefinition &r, const FinanceProfile &profile, bool batch, const TotalsOf &totalsOf,
                    const std::function<Band(bool whole)> &make)
{
    if (!profile.wholeVatOnLastLabel) {
        r.addBand(make(false));
        return;
    }
    const QList<int> rates = printedVatRates(profile, batch);
    const auto whole = [rates, totalsOf](const report::ValueScope &v) {
        return onlyLastLabelRate(rates, totalsOf(v.value(u"STA:BROJ"_s).toInt()));
    };
    r.addBand(make(true)).visibleWhen = whole;
    r.addBand(make(false)).visibleWhen = [whole](const report::ValueScope &v) { return !whole(v); };
}

// The title by the invoice's date: from the profile's switch day the new one.
std::function<bool(const report::ValueScope &)> newTitleOn(qint32 switchDay)
{
    return [switchDay](const report::ValueScope &v) { return switchDay > 0 && v.value(u"FAK:DATUM"_s).toInt() >= switchDay; };
}

// The logo of the working folder ("logo.jpg"), nothing where it is missing.
QList<Item> invoiceLogo(double x, double y, double w, double h)
{
    const QImage logo(u"logo.jpg"_s);
    return logo.isNull() ? QList<Item>() : QList<Item>{Item::image(x, y, w, h, logo)};
}

report::ReportDefinition compactInvoiceDefinition(const FinanceProfile &profile, bool batch, const TotalsOf &totalsOf,
                                                  const FinanceOrganisation &organisation)
{
    report::ReportDefinition r(batch ? u"IspisFaktura"_s : u"IspisFakture"_s);
    r.title = u"StavkeF Report"_s;
    r.addGroup({.name = u"invoice"_s, .fields = {u"STA:BROJ"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(62));
    // Each page shows the invoice whose lines it holds.
    header.holdUntilFirstBand = true;
    const double x = profile.invoiceBuyerX;
    const auto newTitle = newTitleOn(profile.titleSwitchDay);
    header.items = {
        // The name whole, in smaller letters where it would reach the notice or the logo at 70 mm.
        fittedText(0, 0, organisation.name.trimmed(), report::FontSpec{.bold = true}, 69),
        Item::field(0, 4, u"ADRESA"_s, u"@s30"_s),
        Item::field(0, 8, u"MESTO"_s, u"@s30"_s),
        Item::field(0, 12, u"TELEFONI"_s, u"@s35"_s),
        Item::text(0, 16, u"PIB:"_s), Item::field(12, 16, u"PIB"_s, u"@s9"_s),
        Item::computed(70, 0, [batch, newTitle](const report::ValueScope &v) {
            return QVariant(!batch && newTitle(v) ? u"OVO NIJE FISKALNI RAČUN"_s : QString());
        }, u"@s25"_s).bold(),
        // An invoice of a program with one title is titled as the range is.
        Item::computed(0, 30, [batch, single = profile.titleSwitchDay <= 0, newTitle](const report::ValueScope &v) {
            return QVariant(batch || single ? u"FAKTURA:"_s : newTitle(v) ? u"PRILOG UZ FAKTURU"_s : u"FAKTURA"_s);
        }, u"@s20"_s).points(12).bold(),
        invoiceNumberItem(52, 30, profile.invoiceNumberDigits, profile.invoiceNumberSuffix).points(12).bold(),
        Item::text(0, 38, u"Datum:"_s), Item::field(15, 38, u"FAK:DATUM"_s, u"@d5"_s),
        Item::text(0, 42, u"Valuta:"_s), Item::field(15, 42, u"FAK:VALUTA"_s, u"@d5b"_s),
        Item::field(x, 24, u"VLA:IME"_s, u"@s25"_s).bold(),
        Item::field(x, 28, u"VLA:ADRESA"_s, u"@s25"_s),
        Item::field(x, 32, u"MES:PTT"_s, u"@s5"_s), Item::field(x + 12, 32, u"MES:NAZIV"_s, u"@s25"_s),
        Item::field(x, 36, u"PIBJMBG"_s, u"@s20"_s),
        Item::field(x, 40, u"BPGMAT"_s, u"@s25"_s),
        Item::field(x, 44, u"VLA:SHKVIRN"_s, u"@n06b"_s),
    };
    if (profile.invoiceLogoBesideSeller)
        header.items << invoiceLogo(70, 2, 36, 22);
    if (!profile.paddedHoldingNumber)
    {
        header.items.insert(6, Item::text(0, 20, u"MATIČNI BROJ:"_s));
        header.items.insert(7, Item::field(24, 20, u"MATBROJ"_s, u"@s10"_s));
    }
    addColumnTitles(header, 54, 190, 7);
    addInvoiceLineBand(r);
    addTotalsBands(r, profile, batch, totalsOf, [&](bool whole) {
        const int vatLines = int(printedVatRates(profile, batch).size()) + (whole ? 0 : kUnlabelledVatRows);
        Band totals = Band::groupFooter(u"invoice"_s, 14 + 4 * vatLines);
        totals.add(Item::text(110, 2, u"UKUPNO"_s).bold());
        totals.add(columnAmount(190, 2, Item::computed(0, 0, invoiceAmount(totalsOf, [](const InvoiceTotals &t) { return t.net; }),
                                                       u"@n-15.2"_s)));
        // Each rate's base under the lines' amounts and its VAT under their VAT.
        addVatLines(totals, profile, batch, whole, totalsOf,
                    {.labelX = 100, .baseX = 119, .vatX = 143, .top = 6, .picture = u"@n-15.2b"_s}, 141, 165, 22);
        const double y = 6 + 4 * vatLines;
        totals.add(Item::line(110, y + 1, 190, y + 1));
        totals.add(Item::text(110, y + 2, u"UKUPNO ZA NAPLATU"_s).bold());
        totals.add(columnAmount(190, y + 2,
                                Item::computed(0, 0, invoiceAmount(totalsOf, [](const InvoiceTotals &t) { return t.gross; }),
                                               u"@n-15.2"_s))
                       .bold());
        return totals;
    });
    r.addBand(Band::pageFooter(30)).items = {
        Item::text(0, 0, u"Uplatu izvršiti bezgotovinski na tekući račun broj"_s),
        Item::field(85, 0, u"RACUN"_s, u"@s25"_s),
        Item::text(0, 5, u"NAPOMENA O PORESKOM OSLOBOĐENJENJU: "_s + QString(71, u'*')),
        fittedText(0, 10, outsideVatText(organisation), report::FontSpec{}, 190),
        Item::text(0, 15, u"Reklamacije primamo o roku od 3 dana. Za sve sporove nadležan je sud u mestu isporučioca robe."_s),
        Item::text(0, 20, u"Račun je izrađen na računaru i punovažan je bez potpisa i pečata."_s),
    };
    if (!batch)
        r.bands.back().items << Item::text(165, 25, u"Strana"_s) << Item::pageNumber(178, 25);
    return r;
}

report::ReportDefinition fullPageInvoiceDefinition(const FinanceProfile &profile, bool batch, const TotalsOf &totalsOf,
                                                   const FinanceOrganisation &organisation)
{
    report::ReportDefinition r(batch ? u"IspisFaktura"_s : u"IspisFakture"_s);
    r.title = u"StavkeF Report"_s;
    // The head 194 x 95 mm at (6, 6), the foot 194 x 31 mm at (6, 242).
    r.page.margins = QMarginsF(6, 6, 10, 24);
    r.addGroup({.name = u"invoice"_s, .fields = {u"STA:BROJ"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(95));
    // Each page shows the invoice whose lines it holds.
    header.holdUntilFirstBand = true;
    // One invoice titled by its date, or one title with the logo as the range has it.
    const bool byDate = !batch && profile.titleSwitchDay > 0;
    const double x = profile.invoiceBuyerX;
    const auto newTitle = newTitleOn(profile.titleSwitchDay);
    const double top = byDate ? 12 : 9;   // the organisation's block, a line higher under the logo
    const report::FontSpec text10{.points = 10};
    report::FontSpec bold10 = text10;
    bold10.bold = true;
    // The place 12 mm after its postal code, or further where five digits need more.
    const double placeX = x + std::max(12.0, report::textWidthMm(u"00000"_s, bold10) + 1.5);
    // The dates at 22 mm, or right after their captions where these end later in the printer's font.
    const double dateX = std::max(22.0, 10 + report::textWidthMm(u"Valuta:"_s, text10) + 1.5);
    header.items = {
        // The name whole, in smaller letters where it would reach the logo (or the sheet's edge).
        fittedText(3, top, organisation.name.trimmed(), bold10, byDate ? 191 : 75),
        Item::field(3, top + 5, u"ADRESA"_s, u"@s30"_s).points(10).bold(),
        Item::field(3, top + 10, u"MESTO"_s, u"@s30"_s).points(10).bold(),
        Item::field(3, top + 15, u"TELEFONI"_s, u"@s35"_s).points(10).bold(),
        Item::text(3, 31, u"PIB:"_s).points(10).bold(),
        Item::field(11, byDate ? 34 : 31, u"PIB"_s, u"@s9"_s).points(10).bold(),
        Item::field(x, 45, u"VLA:IME"_s, u"@s25"_s).points(10).bold(),
        Item::field(x, 51, u"VLA:ADRESA"_s, u"@s25"_s).points(10).bold(),
        Item::field(x, 58, u"MES:PTT"_s, u"@s5"_s).points(10).bold(),
        Item::field(placeX, 58, u"MES:NAZIV"_s, u"@s25"_s).points(10).bold(),
        Item::field(x, 65, u"PIBJMBG"_s, u"@s20"_s).points(10).bold(),
        Item::field(x, byDate ? 72 : 73, u"BPGMAT"_s, u"@s25"_s).points(10).bold(),
        Item::field(x, byDate ? 78 : 80, u"VLA:SHKVIRN"_s, u"@n06b"_s).points(10),
        Item::text(10, 75, u"Datum:"_s).points(10), Item::field(dateX, 75, u"FAK:DATUM"_s, u"@d5"_s).points(10),
        Item::text(10, 81, u"Valuta:"_s).points(10), Item::field(dateX, 81, u"FAK:VALUTA"_s, u"@d5b"_s).points(10),
    };
    if (!profile.paddedHoldingNumber) {
        header.add(Item::text(3, 38, u"MATIČNI BROJ:"_s).points(10).bold());
        header.add(Item::field(byDate ? 31 : 32, byDate ? 41 : 38, u"MATBROJ"_s, u"@s10"_s).points(10).bold());
    }
    if (byDate) {
        header.add(Item::computed(48, 3, [newTitle](const report::ValueScope &v) {
            return QVariant(newTitle(v) ? u"OVO NIJE FISKALNI RAČUN"_s : QString());
        }, u"@s25"_s).points(16).bold());
        header.add(Item::computed(1, 63, [newTitle](const report::ValueScope &v) {
            return QVariant(newTitle(v) ? u"PRILOG UZ FAKTURU"_s : u"FAKTURA"_s);
        }, u"@s20"_s).points(16).bold());
        header.add(invoiceNumberItem(77, 63, profile.invoiceNumberDigits, profile.invoiceNumberSuffix).points(16).bold());
    } else {
        header.items << invoiceLogo(79, 7, 44, 36);
        report::FontSpec title{.points = 16, .bold = true};
        header.add(Item::text(10, 65, u"FAKTURA:"_s).font(title));
        // The number at 41 mm, or a space after the title where this ends later.
        const double numberX = std::max(41.0, 10 + report::textWidthMm(u"FAKTURA: "_s, title));
        header.add(invoiceNumberItem(numberX, 65, profile.invoiceNumberDigits, profile.invoiceNumberSuffix).font(title));
    }
    addColumnTitles(header, 89, 194, 6, profile.ruledInvoiceLines);
    addInvoiceLineBand(r, profile.ruledInvoiceLines);
    // The totals in 10 points bold, their labels from 129 mm, the amounts ending
    // at the box's edge; the labels start further left where a nine-digit
    // amount would otherwise run into "UKUPNO ZA NAPLATU" in the printer's font.
    const double amountWidth = std::max(28.0, report::textWidthMm(u"-999,999,999.99"_s, bold10) + 1);
    const double labelX = std::min(129.0, 194 - amountWidth - 2 - report::textWidthMm(u"UKUPNO ZA NAPLATU"_s, bold10));
    const auto amount = [&totalsOf, amountWidth, bold10](double y, const std::function<core::Decimal(const InvoiceTotals &)> &part) {
        return columnAmount(194, y, Item::computed(0, 0, invoiceAmount(totalsOf, part), u"@n-15.2"_s).font(bold10), amountWidth);
    };
    addTotalsBands(r, profile, batch, totalsOf, [&](bool whole) {
        const int vatLines = int(printedVatRates(profile, batch).size()) + (whole ? 0 : kUnlabelledVatRows);
        const double rule = 9 + 6 * vatLines;
        Band totals = Band::groupFooter(u"invoice"_s, rule + 8);
        totals.add(Item::text(labelX, 3, u"UKUPNO"_s).font(bold10));
        totals.add(amount(3, [](const InvoiceTotals &t) { return t.net; }));
        const qsizetype before = totals.items.size();
        addVatLines(totals, profile, batch, whole, totalsOf,
                    {.labelX = whole ? labelX : 100.0, .baseX = 130, .vatX = 194 - amountWidth, .top = 9, .step = 6,
                     .picture = u"@n-15.2b"_s},
                    162, 194, amountWidth);
        for (qsizetype i = before; i < totals.items.size(); ++i)
            totals.items[i].font(bold10);
        totals.add(Item::line(labelX, rule, 194, rule));
        totals.add(Item::text(labelX, rule + 2, u"UKUPNO ZA NAPLATU"_s).font(bold10));
        totals.add(amount(rule + 2, [](const InvoiceTotals &t) { return t.gross; }));
        return totals;
    });
    // The account right after its sentence.
    const QString payTo = u"Uplatu izvršiti bezgotovinski na tekući račun broj "_s;
    const Item payToItem = Item::text(3, 5, payTo).font(text10);
    Band &footer = r.addBand(Band::pageFooter(31));
    footer.items = {
        payToItem,
        Item::field(std::max(78.0, 3 + report::textWidthMm(payTo, payToItem.font_) + 1), 5, u"RACUN"_s, u"@s25"_s).points(10),
        fittedText(3, 10, u"NAPOMENA O PORESKOM OSLOBOĐENJENJU: "_s + QString(71, u'*'), text10, 194 - 3),
        fittedText(3, 15, outsideVatText(organisation), text10, 191),
        Item::text(3, 20, u"Reklamacije primamo o roku od 3 dana. Za sve sporove nadležan je sud u mestu isporučioca robe."_s)
            .points(10),
        Item::text(3, 24, u"Račun je izrađen na računaru i punovažan je bez potpisa i pečata."_s).points(10),
    };
    // The page number on the print of one invoice, not on the range's.
    if (!batch)
        footer.items << Item::text(174, 26, u"Strana"_s) << Item::pageNumber(184, 26);
    return r;
}

report::ReportDefinition invoiceDefinition(const FinanceProfile &profile, bool batch, const TotalsOf &totalsOf,
                                           const FinanceOrganisation &organisation)
{
    return profile.invoiceLayout == FinanceProfile::InvoiceLayout::FullPage
               ? fullPageInvoiceDefinition(profile, batch, totalsOf, organisation)
               : compactInvoiceDefinition(profile, batch, totalsOf, organisation);
}

// The list of every invoice of a period on the full page: ruled columns,
// the grand totals under the last invoice, the page number at the foot.
report::ReportDefinition fullPageInvoiceListDefinition()
{
    report::ReportDefinition r(u"IspisSpiskaFaktura"_s);
    r.title = u"Fakture Report"_s;
    r.page.margins = QMarginsF(6, 6, 10, 10);
    const report::FontSpec text10{.points = 10};
    report::FontSpec bold10 = text10;
    bold10.bold = true;
    // The period's dash at 94 mm and its end at 99, or after the dates where these end later.
    const double dash = std::max(94.0, 76 + report::textWidthMm(u"00.00.0000"_s, bold10) + 0.5);
    const double end = std::max(99.0, dash + report::textWidthMm(u" - "_s, bold10) + 0.5);
    Band &header = r.addBand(Band::pageHeader(30));
    header.items = {Item::field(2, 2, u"NAZIVFIRME"_s, u"@s45"_s).font(text10),
                    Item::text(78, 13, u"SPISAK FAKTURA"_s).font(bold10),
                    Item::field(76, 18, u"ODDATUMA"_s, u"@d6."_s).font(bold10),
                    Item::text(dash, 18, u" - "_s).font(bold10),
                    Item::field(end, 18, u"DODATUMA"_s, u"@d6."_s).font(bold10),
                    Item::box(0, 24, 194, 6)};
    const double rules[] = {14, 35, 55, 97, 143, 167};
    for (double x : rules)
        header.add(Item::line(x, 24, x, 30));
    const struct { const char *title; double x; } titles[] = {
        {"Broj", 4}, {"Datum", 19}, {"Valuta", 40}, {"Opis", 71}, {"Kupac", 114}, {"Iznos PDVa", 145}, {"Iznos", 174}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 25.5, QString::fromUtf8(t.title)).bold());
    Band &detail = r.addBand(Band::detail(6));
    detail.items = {Item::field(1, 1.5, u"FAK:BROJ"_s, u"@n07"_s), Item::field(16, 1.5, u"FAK:DATUM"_s, u"@d6."_s),
                    Item::field(36, 1.5, u"FAK:VALUTA"_s, u"@d6.b"_s), Item::field(60, 1.5, u"FAK:OPIS"_s, u"@s20"_s),
                    Item::field(99, 1.5, u"VLA:IME"_s, u"@s25"_s).width(35),
                    columnAmount(166, 1.5, Item::field(0, 0, u"FAK:IZNOSPDV"_s, u"@n-15.2b"_s)),
                    columnAmount(193, 1.5, Item::field(0, 0, u"FAK:IZNOS"_s, u"@n-15.2"_s), 25),
                    Item::line(0, 6, 194, 6)};
    for (double x : {0.0, 14.0, 35.0, 55.0, 97.0, 143.0, 167.0, 194.0})
        detail.add(Item::line(x, 0, x, 6));
    Band &totals = r.addBand(Band::reportFooter(8));
    totals.add(columnAmount(166, 2, Item::total(0, 0, report::TotalKind::Sum, u"FAK:IZNOSPDV"_s, u"@n-15.2b"_s), 25));
    totals.add(columnAmount(193, 2, Item::total(0, 0, report::TotalKind::Sum, u"FAK:IZNOS"_s, u"@n-15.2"_s), 25));
    r.addBand(Band::pageFooter(6)).items = {Item::text(174, 1, u"Strana"_s), Item::pageNumber(184, 1)};
    return r;
}

report::ReportDefinition invoiceListDefinition(bool ofOwner, bool amountsBeforeBuyer)
{
    report::ReportDefinition r(ofOwner ? u"SpisakVFaktura"_s : u"IspisSpiskaFaktura"_s);
    r.title = u"Fakture Report"_s;
    if (ofOwner)
        r.addGroup({.name = u"owner"_s, .fields = {u"FAK:SH_VLASNIKA"_s}});
    const double top = ofOwner ? 30 : 16;
    Band &header = r.addBand(Band::pageHeader(top + 9));
    header.holdUntilFirstBand = ofOwner;
    header.items = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s45"_s).bold(),
                    Item::text(75, 6, u"SPISAK FAKTURA"_s).points(12).bold()};
    if (ofOwner) {
        header.add(Item::field(0, 12, u"VLA:IME"_s, u"@s25"_s).bold());
        header.add(Item::field(0, 16, u"VLA:ADRESA"_s, u"@s25"_s));
        header.add(Item::field(0, 20, u"MES:NAZIV"_s, u"@s25"_s));
    }
    header.add(Item::field(75, top - 4, u"ODDATUMA"_s, u"@d6."_s));
    header.add(Item::text(95, top - 4, u" - "_s));
    header.add(Item::field(100, top - 4, u"DODATUMA"_s, u"@d6."_s));
    header.add(Item::box(0, top + 1, 190, 7));
    // The amounts stand at the right, or, where the buyer comes last, after the description.
    const bool buyerLast = !ofOwner && amountsBeforeBuyer;
    const double vatX = buyerLast ? 124 : 138, amountX = buyerLast ? 98 : 166;
    const double amountTitleX = buyerLast ? amountX + 9 : 175, vatTitleX = buyerLast ? vatX + 4 : 145;
    QList<std::pair<QString, double>> titles{{u"Broj"_s, 1}, {u"Datum"_s, 20}, {u"Valuta"_s, 42}, {u"Opis"_s, 64}};
    if (buyerLast)
        titles.append({{u"Iznos"_s, amountTitleX}, {u"Iznos PDVa"_s, vatTitleX}, {u"Kupac"_s, 150}});
    else if (!ofOwner)
        titles.append({u"Kupac"_s, 100});
    if (!buyerLast)
        titles.append({{u"Iznos PDVa"_s, vatTitleX}, {u"Iznos"_s, amountTitleX}});
    for (const auto &[title, x] : titles)
        header.add(Item::text(x, top + 2.5, title).bold());
    // The amounts and their totals end where their column's title ends, so that
    // amounts of any length stand one under the other.
    const report::FontSpec bold{.bold = true};
    const double amountRight = amountTitleX + report::textWidthMm(u"Iznos"_s, bold);
    const double vatRight = vatTitleX + report::textWidthMm(u"Iznos PDVa"_s, bold);
    Band &detail = r.addBand(Band::detail(5));
    detail.items = {Item::field(1, 0, u"FAK:BROJ"_s, u"@n07"_s), Item::field(20, 0, u"FAK:DATUM"_s, u"@d6."_s),
                    Item::field(42, 0, u"FAK:VALUTA"_s, u"@d6.b"_s), Item::field(64, 0, u"FAK:OPIS"_s, u"@s20"_s)};
    const Item amount = columnAmount(amountRight, 0, Item::field(0, 0, u"FAK:IZNOS"_s, u"@n-12.2"_s), 25);
    const Item vat = columnAmount(vatRight, 0, Item::field(0, 0, u"FAK:IZNOSPDV"_s, u"@n-12.2b"_s), 25);
    detail.items << (buyerLast ? QList<Item>{amount, vat} : QList<Item>{vat, amount});
    if (!ofOwner)
        detail.add(Item::field(buyerLast ? 150 : 100, 0, u"VLA:IME"_s, u"@s25"_s));
    const report::TotalScope scope = ofOwner ? report::TotalScope::Group : report::TotalScope::Report;
    const QString group = ofOwner ? u"owner"_s : QString();
    Band &totals = r.addBand(ofOwner ? Band::groupFooter(u"owner"_s, 8) : Band::reportFooter(8));
    const Item amountSum =
        columnAmount(amountRight, 2, Item::total(0, 0, report::TotalKind::Sum, u"FAK:IZNOS"_s, u"@n-15.2"_s).over(scope, group), 25);
    const Item vatSum =
        columnAmount(vatRight, 2, Item::total(0, 0, report::TotalKind::Sum, u"FAK:IZNOSPDV"_s, u"@n-15.2b"_s).over(scope, group), 25);
    if (buyerLast)
        totals.items << Item::line(92, 1, 150, 1) << amountSum << vatSum;
    else
        totals.items << Item::line(130, 1, 190, 1) << vatSum << amountSum;
    r.addBand(Band::pageFooter(8)).items = {Item::text(165, 2, u"Strana"_s), Item::pageNumber(178, 2)};
    return r;
}

// The table a profile's label names in the session's dictionary.
const data::TableDef &tableOf(data::Session &session, const QString &label)
{
    const data::TableDef *t = session.dictionary().table(label.toLatin1().constData());
    Q_ASSERT_X(t, "finance tables", qPrintable(label));
    return *t;
}

} // namespace

bool invoiceHasLines(data::Session &session, const FinanceProfile &profile, qint32 number)
{
    const data::TableDef &lines = tableOf(session, profile.lines);
    data::TableAccess &access = session.access(lines);
    if (!access.open())
        return true;   // the print itself tells why it cannot read them
    qint64 n = 0;
    const bool counted = access.count({lines.fieldIndex("BROJ")}, {number}, &n).ok();
    access.close();
    return !counted || n > 0;
}

QString invoiceWithoutLinesText(qint32 number)
{
    return u"Faktura broj %1 nema nijednu stavku: nema šta da se štampa."_s.arg(number);
}

QString buyerTaxLine(const QString &pib, const QString &jmbg)
{
    return pib.trimmed().isEmpty() ? u"JMBG:"_s + jmbg.trimmed() : u"PIB:"_s + pib.trimmed();
}

QString buyerHoldingLine(const QString &jmbg, const QString &bpg, bool padded)
{
    if (padded) {
        const qint64 holding = bpg.trimmed().toLongLong();
        return u"BPG:"_s + (holding ? QString::number(holding).rightJustified(12, u'0') : QString());
    }
    const QString id = jmbg.trimmed();
    // A personal number has 13 digits; a firm's registration number fewer.
    if (!id.isEmpty() && id.size() < 12)
        return u"MATIČNI BROJ:"_s + id;
    return u"BPG:"_s + bpg.trimmed();
}

InvoicePrint::InvoicePrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                           qint32 number)
{
    build(session, profile, organisation, false, number, number, 0, 0);
}

InvoicePrint::InvoicePrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                           qint32 from, qint32 to, qint32 fromDay, qint32 toDay)
{
    build(session, profile, organisation, true, from, to, fromDay, toDay);
}

InvoicePrint::~InvoicePrint() = default;

void InvoicePrint::build(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                         bool batch, qint32 from, qint32 to, qint32 fromDay, qint32 toDay)
{
    const data::TableDef &lines = tableOf(session, profile.lines);
    const data::TableDef &services = tableOf(session, profile.services);
    const data::TableDef &invoices = tableOf(session, profile.invoices);
    const data::TableDef &owners = tableOf(session, profile.owners);
    const data::TableDef &places = tableOf(session, profile.places);
    m_print = std::make_unique<report::ViewReport>(session, lines, invoiceDefinition(profile, batch, totalsReader(session, profile), organisation));
    data::View &v = m_print->view();
    using J = data::View::Join;
    v.join(services, J::LeftOuter, {{lines.fieldIndex("ARTIKAL"), services.fieldIndex("ARTIKAL")}});
    const int invoice = v.join(invoices, J::Inner, {{lines.fieldIndex("BROJ"), invoices.fieldIndex("BROJ")}});
    const int owner = v.join(owners, J::LeftOuter, {{invoices.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}},
                             invoice);
    v.join(places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, owner);
    v.orderByKey(lines.keyIndex("Po_Broju"));
    data::Condition filter = data::Condition::between(0, lines.fieldIndex("BROJ"), from, to);
    if (batch)
        filter = filter && data::Condition::between(invoice, invoices.fieldIndex("DATUM"), fromDay, toDay);
    m_print->setBaseFilter(filter);
    m_print->setStartValues({
        {u"NAZIVFIRME"_s, organisation.name},
        {u"ADRESA"_s, organisation.address},
        {u"MESTO"_s, organisation.place},
        {u"TELEFONI"_s, organisation.phones},
        {u"PIB"_s, organisation.taxNumber},
        {u"MATBROJ"_s, organisation.registrationNumber},
        {u"RACUN"_s, organisation.account},
        {u"USISTEMU"_s, outsideVatText(organisation)},
    });
    m_print->onRecord([padded = profile.paddedHoldingNumber](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"PIBJMBG"_s, buyerTaxLine(row.value(u"VLA:PIB"_s).toString(), row.value(u"VLA:JMBG"_s).toString()));
        e.setValue(u"BPGMAT"_s,
                   buyerHoldingLine(row.value(u"VLA:JMBG"_s).toString(), row.value(u"VLA:BPG"_s).toString(), padded));
    });
}

InvoiceListPrint::InvoiceListPrint(data::Session &session, const FinanceProfile &profile, const QString &organisationName,
                                   const QString &owner, qint32 from, qint32 to)
{
    const data::TableDef &invoices = tableOf(session, profile.invoices);
    const data::TableDef &owners = tableOf(session, profile.owners);
    const data::TableDef &places = tableOf(session, profile.places);
    const bool fullPage = owner.isEmpty() && profile.invoiceLayout == FinanceProfile::InvoiceLayout::FullPage;
    m_print = std::make_unique<report::ViewReport>(session, invoices, fullPage ? fullPageInvoiceListDefinition()
                                                                               : invoiceListDefinition(!owner.isEmpty(), profile.invoiceListAmountsBeforeBuyer));
    data::View &v = m_print->view();
    const int buyer = v.join(owners, data::View::Join::LeftOuter,
                             {{invoices.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
    v.join(places, data::View::Join::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, buyer);
    v.orderByKey(invoices.keyIndex(owner.isEmpty() ? "Po_Broju" : "Po_Vlasniku"));
    data::Condition filter = data::Condition::between(0, invoices.fieldIndex("DATUM"), from, to);
    if (!owner.isEmpty())
        filter = filter && data::Condition::compare(0, invoices.fieldIndex("SH_VLASNIKA"), data::Condition::Op::Equal, owner);
    m_print->setBaseFilter(filter);
    m_print->setStartValues({{u"NAZIVFIRME"_s, organisationName}, {u"ODDATUMA"_s, from}, {u"DODATUMA"_s, to}});
}

InvoiceListPrint::~InvoiceListPrint() = default;

} // namespace common
