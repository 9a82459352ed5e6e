#include "slipprint.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"

#include <QtGui/QImage>

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace common {

namespace {

// Amounts on the slips: ten places, two decimals, a decimal comma, blank when zero.
const QString kSlipAmount = u"@n_13`2b"_s;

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

QList<Item> slipItems(const SlipLayout &l)
{
    QList<Item> items;
    const auto put = [&](const SlipLayout::At &at, const QString &field, const QString &picture) {
        if (at.x >= 0)
            items.append(Item::field(at.x, at.y, field, picture));
    };
    for (int i = 0; i < 3; ++i) {
        put(l.payer[i], u"STU:UPL%1"_s.arg(i + 1), u"@s30"_s);
        put(l.purpose[i], u"STU:SVRH%1"_s.arg(i + 1), u"@s30"_s);
        put(l.recipient[i], u"STU:PRIM%1"_s.arg(i + 1), u"@s30"_s);
        put(l.rPayer[i], u"STU:UPL%1"_s.arg(i + 1), u"@s30"_s);
        put(l.rPurpose[i], u"STU:SVRH%1"_s.arg(i + 1), u"@s30"_s);
    }
    for (const auto &[at, field, picture] : {std::tuple{l.code, "STU:SH", "@s3"}, {l.currency, "STU:VAL", "@s3"},
                                             {l.account, "STU:RACUN", "@s22"}, {l.model, "STU:MODEL", "@s2"},
                                             {l.reference, "STU:POZIV", "@s20"}, {l.rCode, "STU:SH", "@s3"},
                                             {l.rCurrency, "STU:VAL", "@s3"}, {l.rAccount, "STU:RACUN", "@s22"},
                                             {l.rModel, "STU:MODEL", "@s2"}, {l.rReference, "STU:POZIV", "@s20"}})
        put(at, QString::fromLatin1(field), QString::fromLatin1(picture));
    put(l.amount, u"STU:IZNOS"_s, kSlipAmount);
    put(l.rAmount, u"STU:IZNOS"_s, kSlipAmount);
    return items;
}

report::ReportDefinition slipsDefinition(bool plain)
{
    report::ReportDefinition r(plain ? u"IspisUplatA4"_s : u"IspisUplatnica"_s);
    r.page.margins = {0, 0, 0, 0};
    Band &slip = r.addBand(Band::detail(99));
    slip.x = plain ? 2 : 0;
    if (plain)
        slip.add(formPicture(6, 6, 194, 85));
    for (Item &i : slipItems(plain ? plainA4Layout() : prePrintedLayout()))
        slip.add(std::move(i));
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
    r.addBand(Band::detail(6)).items = {
        Item::line(0, 6, 194, 6, 0.1), Item::total(2, 1, report::TotalKind::Count, u"STU:SH_VLASNIKA"_s, u"@n5"_s),
        Item::field(17, 1, u"STU:SH_VLASNIKA"_s, u"@s4"_s), Item::field(28, 1, u"VLA:IME"_s, u"@s25"_s),
        Item::field(77, 1, u"MES:NAZIV"_s, u"@s25"_s), Item::field(142, 1, u"STU:BRGRLA"_s, u"@n5"_s),
        Item::field(158, 1, u"STU:BRJUNICA"_s, u"@n5"_s), Item::field(168, 1, u"STU:IZNOS"_s, u"@n-14.2b"_s)};
    r.addBand(Band::reportFooter(9)).items = {
        Item::line(130, 1, 194, 1), Item::total(142, 2, report::TotalKind::Sum, u"STU:BRGRLA"_s, u"@n5"_s),
        Item::total(158, 2, report::TotalKind::Sum, u"STU:BRJUNICA"_s, u"@n5"_s),
        Item::total(168, 2, report::TotalKind::Sum, u"STU:IZNOS"_s, u"@n-14.2"_s)};
    r.addBand(Band::pageFooter(8)).items = {Item::text(160, 1, u"Strana "_s), Item::pageNumber(174, 1)};
    return r;
}

} // namespace

SlipPrint::SlipPrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                     SlipPrintKind kind, qint32 order, const QString &owner)
{
    const data::Dictionary &d = session.dictionary();
    const data::TableDef &slips = *d.table(profile.slips.toLatin1().constData());
    const data::TableDef &owners = *d.table(profile.owners.toLatin1().constData());
    const data::TableDef &places = *d.table(profile.places.toLatin1().constData());
    const data::TableDef &orders = *d.table(profile.slipOrders.toLatin1().constData());
    m_print = std::make_unique<report::ViewReport>(
        session, slips, kind == SlipPrintKind::List ? slipListDefinition() : slipsDefinition(kind == SlipPrintKind::PlainA4));
    data::View &v = m_print->view();
    using J = data::View::Join;
    const int o = v.join(owners, J::LeftOuter, {{slips.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
    v.join(places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, o);
    v.join(orders, J::LeftOuter, {{slips.fieldIndex("BROJ"), orders.fieldIndex("BROJ")}});
    v.orderByKey(slips.keyIndex("Po_Mestu"));
    data::Condition filter = data::Condition::compare(0, slips.fieldIndex("BROJ"), data::Condition::Op::Equal, order);
    if (!owner.isEmpty())
        filter = filter && data::Condition::compare(0, slips.fieldIndex("SH_VLASNIKA"), data::Condition::Op::Equal, owner);
    m_print->setBaseFilter(filter);
    m_print->setStartValues({{u"NAZIVFIRME"_s, organisation.name}});
}

SlipPrint::~SlipPrint() = default;

} // namespace common
