// The request for entry into the main herd-book and for herd-book numbers
// over the work table ZAHB: a Cyrillic landscape form, the animals numbered
// in groups (by breed, or by breed and owner), each group closed by the
// request sentence with its count and the two certification blocks, then a
// new page numbered from 1.

#include "govedanumberrequests.h"
#include "families/cattle/owners/joinedparts.h"

#include "goveda/requests/requestcolumns.h"

#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHB.h"

#include "platform/core/picture.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/report/columnreport.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Item;

// Works on its own copy from the end, so leading blanks stay and the caller's string is untouched.
// Text of blanks alone comes back empty, which the dam's identifier below relies on.
QString withoutTrailing(QString text)
{
    // The emptiness test must come first, since back() may not be called on an empty string.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// RB, OTAC, BRREG, IDM and MESTOADRESAHID are not read from a table: the record handler below sets
// them under these same names, so a rename has to be made in both places. Its cuts to 25, 15 and
// 60 characters match the pictures given here.
const RequestColumn kLetterColumns[] = {
    {"Редни", "број", "RB", "@n-4", 0},   // four places: the number stays in its 12 mm
    {"ИД број", nullptr, "ID", "@s19", 12},
    {"Тетовир број", nullptr, "TETOVIR", "@s19", 40},
    {"Датум", "рођења", "DATUM", "@D5", 68},
    {"Редни број у", "регистру телади", "BRREG", "@s15", 82},
    // Clear of the register's wider heading; a sire's number and name of 25
    // characters, a dam's identifier and a holding number stand inside their
    // cells in a smaller face, an owner's name on two lines.
    {"Отац", "ХБ број и име", "OTAC", "@s25", 109, false, 6},
    {"ИД мајке", nullptr, "IDM", "@s20", 142, false, 7},
    {"Ред.бр.", "смотра", "ZHB:RBSMOTRA", "@n-7", 168},
    {"ВЛАСНИК", nullptr, "VLA:IME", "@s25", 180, true},
    {"ХИД", nullptr, "HID", "@s12", 212, false, 6},
    {"МЕСТО  И АДРЕСА ХИДа", nullptr, "MESTOADRESAHID", "@s60", 230, true},
};

// The form's frames and rules end at the right margin of the landscape sheet.
constexpr double kWidth = 277;

} // namespace

// The position of the entries matters: govedaRequestLetter takes the second one as the order by
// ID4.
const QStringList &requestLetterOrders()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList orders{u"PO_RB na smotri"_s, u"PO ID4"_s};
    return orders;
}

// Only builds the report; the caller owns it and runs it. Firm, place and manager are read from
// the settings here and become fixed text, so a later change of a setting does not reach a report
// already built.
std::unique_ptr<report::ViewReport> govedaRequestLetter(data::Session &session, const RequestLetterOptions &o)
{
    const ui::AppState &state = ui::AppState::instance();
    const QString firm = state.setting(u"NAZIVFIRME"_s);
    report::ReportDefinition def(o.byOwner ? u"IspisHBZahtevaVL"_s : u"IspisHBZahteva"_s);
    def.page.orientation = QPageLayout::Landscape;
    QStringList key{u"RASA"_s};
    if (o.byOwner)
        key << u"SH_VLASNIKA"_s;
    // The group's name is repeated in the footer band and in the count's scope, and the three must
    // agree.
    def.addGroup({.name = u"group"_s, .fields = key, .pageBreakAfter = true, .restartPageNumbers = true});

    // The band ends with the headings box, so that the first line joins it.
    report::Band &top = def.addBand(report::Band::pageHeader(43));
    // The box starts at 30 and is 13 high, so it ends at 43, the height of the band; change these
    // together.
    top.add(Item::text(0, 0, u"ПОДНОСИЛАЦ ЗАХТЕВА"_s).bold())
        .add(Item::line(0, 5, 80, 5))
        .add(Item::text(0, 6, withoutTrailing(firm).left(40)))
        .add(Item::text(0, 11, u"М.П."_s))
        .add(Item::text(200, 0, withoutTrailing(state.setting(u"MESTO"_s)).left(30)))
        .add(Item::text(200, 5, core::Picture::cached(u"@d6.b"_s).format(qint64(o.date))))
        .add(report::titleText(20, 17, o.autochthonous
                                           ? u"ЗАХТЕВ ЗА УПИС У МАТИЧНУ ЕВИДЕНЦИЈУ АУТОХТОНИХ РАСА ДОМАЋИХ ЖИВОТИЊА О ПОРЕКЛУ РАСЕ"_s
                                           : u"ЗАХТЕВ ЗА УПИС У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ ЖЕНСКИХ ГРЛА ТОВНИХ РАСА ГОВЕДА"_s))
        .add(Item::box(0, 30, kWidth, 13))
        .add(Item::text(14, 30.5, u"ПОДАЦИ О ГРЛУ"_s));
    report::Band &detail = def.addBand(report::Band::detail(6));
    addRequestColumns(top, detail, kLetterColumns, 35, kWidth);
    // The rule lies on the lower edge of the 6 mm band and so closes each animal's row.
    detail.add(Item::line(0, 6, kWidth, 6));

    // The two boxes start at 15 and are 50 high, ending at 65 within the band's 70. Side by side
    // they fill the form: 140 + (277 - 140) = 277.
    report::Band &close = def.addBand(report::Band::groupFooter(u"group"_s, 70));
    close.add(Item::text(0, 3, u"МолимоВас да"_s))
        // The group's rows counted by the engine.
        .add(Item::total(22, 3, report::TotalKind::Count, u"ID"_s, u"@n-14"_s).over(report::TotalScope::Group, u"group"_s))
        .add(Item::text(50, 3, u"грла (навести колико грла) упишете у Главну матичну евиденцију и издате ХБ бројеве"_s))
        .add(Item::text(0, 9, u"РАСА:"_s))
        .add(Item::field(14, 9, u"RASA"_s, u"@s19"_s))
        .add(Item::box(0, 15, 140, 50))
        .add(Item::box(140, 15, kWidth - 140, 50))
        .add(Item::text(2, 17, u"ПОДАТКЕ ОВЕРАВА"_s))
        .add(Item::text(2, 22, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s))
        .add(Item::text(2, 27, withoutTrailing(firm).left(50)))
        .add(Item::text(2, 37, u"_______________ год.   М.П.   _______________"_s))
        .add(Item::text(80, 44, u"(руководилац)"_s))
        .add(Item::text(80, 50, withoutTrailing(state.setting(u"KADAR2"_s)).left(30)))
        .add(Item::text(142, 17, u"ПОДАТКЕ ПОТВРЂУЈЕ"_s))
        .add(Item::text(142, 22, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s))
        .add(Item::line(142, 27, kWidth - 5, 27))
        .add(Item::field(142, 28, u"SLU:NAZIV1"_s, u"@s30"_s))
        .add(Item::line(142, 33, kWidth - 5, 33))
        .add(Item::text(142, 34, u"Назив регионалне одгајивачке организације"_s))
        .add(Item::text(142, 40, u"_______________ год.   М.П.   _______________"_s))
        .add(Item::text(220, 44, u"(руководилац)"_s))
        .add(Item::field(220, 50, u"SLU:OLICE"_s, u"@s30"_s));
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(0, 2, u"Strana"_s)).add(Item::pageNumber(12, 2));

    // The definition is moved into the report, so every band has to be complete before this line.
    auto print = std::make_unique<report::ViewReport>(session, ZAHB::def(), std::move(def));
    data::View &v = print->view();
    using J = data::View::Join;
    // The joins form a chain: owner from the animal, place from the owner, office from the place.
    // Being outer joins, they keep an animal on the letter when a link has no match; the links
    // after it then stay unmatched too.
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{ZAHB::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, place);
    // Case is ignored, and any other text, an empty one included, gives the order by RBSMOTRA.
    const bool byId4 = o.order.compare(requestLetterOrders().value(1), Qt::CaseInsensitive) == 0;
    // The breed leads because it opens the group key; ID settles the order of animals with equal
    // numbers.
    v.orderBy({{0, ZAHB::F::RASA.index}, {0, byId4 ? ZAHB::F::ID4.index : ZAHB::F::RBSMOTRA.index},
               {0, ZAHB::F::ID.index}});
    // The handler outlives this function, so it copies the switch instead of holding the options
    // by reference, and keeps the previous row's key in a shared string that lasts from record to
    // record.
    print->onRecord([byOwner = o.byOwner, group = std::make_shared<QString>()](report::ReportEngine &e,
                                                                               const report::Row &row) {
        const auto text = [&row](const char *name) { return withoutTrailing(row.value(QString::fromLatin1(name)).toString()); };
        // With owners the key reads like "ANGUS|0001". Trailing blanks are dropped first, so
        // padding alone does not start a new group.
        const QString key = text("RASA") + (byOwner ? u'|' + text("SH_VLASNIKA") : QString());
        // The last number is read back from the engine. Rows keyed ANGUS|0001, ANGUS|0001,
        // ANGUS|0002 get 1, 2, 1. The stored key may be replaced only after this comparison.
        e.setValue(u"RB"_s, key != *group ? 1 : e.value(u"RB"_s).toInt() + 1);
        *group = key;
        e.setValue(u"OTAC"_s, cattle::sireAndName(text("O_HB"), text("O_IME")).left(25));
        const qint32 number = row.value(u"BROJREG"_s).toInt();
        // A register number of zero means none, and REGBR is shown as it stands. Otherwise a
        // three-letter book, a four-digit year and a five-digit number with two spaces take 14 of
        // the 15 places.
        e.setValue(u"BRREG"_s, number != 0 ? (text("KNJIGA") + u' '
                                              + core::Picture::cached(u"@n04"_s).format(row.value(u"GODREG"_s))
                                              + u' ' + core::Picture::cached(u"@n_5"_s).format(qint64(number)))
                                                 .left(15)
                                           : text("REGBR"));
        // The second identifier wins over M_ID whenever it holds more than blanks.
        const QString dam2 = text("M_ID2");
        e.setValue(u"IDM"_s, dam2.isEmpty() ? text("M_ID") : dam2);
        e.setValue(u"MESTOADRESAHID"_s, cattle::placeAndAddress(text("HIDMESTO"), text("HIDADRESA")).left(60));
    });
    return print;
}

} // namespace goveda
