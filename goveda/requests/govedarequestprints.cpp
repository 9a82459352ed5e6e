/*
 * Builds the request forms and sends them to the output. printGovedaRequest gets its print from
 * govedaRequestReport, which names it by kind and gives cattle::requestPrint a callback that lays
 * out the form over the table it receives. requestForm puts settings, request head and office into
 * the bands as fixed text while building. What changes from row to row (number, sire, holding
 * address, title) is set by the record hook during the run and read by the bands as fields.
 */
#include "govedarequestprints.h"
#include "families/cattle/owners/joinedparts.h"

#include "requestcolumns.h"

#include "families/cattle/requests/requestprints.h"

#include "goveda_dict/tables/HBBROJ.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHTEVHB.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"
#include "goveda_dict/tables/ZAHTEVHBV.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Item;
using common::requests::RequestPrint;

// The values that run up to their picture's length are printed smaller, so
// that each stands inside its cell.
const RequestColumn kFormColumns[] = {
    {"Редни", "број", "RB", "@N7", 0},
    {"ИД број", nullptr, "IDG", "@s14", 14, false, 6},
    {"Тетовир број", nullptr, "TETOVIR_GR", "@s13", 36, false, 6.5},
    {"Датум", "рођења", "DATUMR", "@d5", 60},
    {"Редни број у", "регистру телади", "REGISTAR", "@s20", 74, false, 6},
    {"Отац", "ХБ број и име", "OTACTEXT", "@s25", 98, false, 6},
    {"ИД мајке", nullptr, "IDM", "@s14", 134, false, 6.5},
    {"Ред.бр.", "смотра", "RB_SMOTRA", "@n6b", 158},
    {"ВЛАСНИК", nullptr, "VLASNIK", "@s50", 170, true},
    {"ХИД", nullptr, "HID", "@s12", 205, false, 6},
    {"МЕСТО  И АДРЕСА ХИДа", nullptr, "MESTOADRESAHID", "@s60", 223, true},
};

// The form over `table` (the lines or their central copy), grouped by breed.
std::unique_ptr<report::ViewReport> requestForm(data::Session &s, const data::TableDef &table, const QString &name,
                                                bool codeInFooter)
{
    // Head, office and settings are read once, here. The head is a copy, so a later change of the
    // session's buffer does not reach the date already placed in the header.
    const ui::AppState &state = ui::AppState::instance();
    const ZAHTEVHB head = s.record<ZAHTEVHB>();
    const Sluzbe office = cattle::requestOffice<ZAHTEVHB, Sluzbe>(s);
    const QString firm = core::clipped(state.setting(u"NAZIVFIRME"_s));
    report::ReportDefinition def(name);
    def.page.orientation = QPageLayout::Landscape;
    def.addGroup({.name = u"breed"_s, .fields = {u"RASA"_s}, .pageBreakAfter = true, .restartPageNumbers = true});

    // The heights fit together: the box starts at 29 and is 13 high, ending at 42 with the band,
    // and the column rules below, drawn from 33 to 42 for titles at 34, end on the same edge.
    report::Band &top = def.addBand(report::Band::pageHeader(42));
    top.add(Item::text(0, 0, u"ПОДНОСИЛАЦ ЗАХТЕВА"_s))
        .add(Item::line(2, 12, 66, 12))
        .add(Item::text(1, 14, firm.left(40)).width(66).align(report::Align::Center))
        .add(Item::text(1, 19, u"М.П."_s))
        .add(Item::text(223, 0, core::clipped(state.setting(u"MESTO"_s)).left(30)))
        .add(Item::text(254, 6, core::Picture::cached(u"@d6."_s).format(qint64(head.DATUM))))
        .add(Item::field(19, 22, u"NASLOV"_s, u"@s120"_s).width(235).bold())
        .add(Item::box(0, 29, 275, 13))
        .add(Item::text(15, 29.5, u"ПОДАЦИ О ГРЛУ"_s));
    // The band must stay 6 high, as addRequestColumns draws its rules from 0 to 6; a higher band
    // would leave gaps between the rules of successive rows.
    report::Band &detail = def.addBand(report::Band::detail(6));
    addRequestColumns(top, detail, kFormColumns, 34, 275, 7);
    // The right edge is drawn here because addRequestColumns draws rules only at the left edges of
    // columns.
    detail.add(Item::line(275, 0, 275, 6)).add(Item::line(0, 6, 275, 6));

    // The two signature boxes are 98 and 177 wide, together the 275 of the table above, and end at
    // 80, just inside the band.
    report::Band &close = def.addBand(report::Band::groupFooter(u"breed"_s, 81));
    close.add(Item::text(0, 3, u"МолимоВас да"_s))
        // The breed's lines counted by the engine.
        .add(Item::total(22, 3, report::TotalKind::Count, u"IDG"_s, u"@N7"_s).over(report::TotalScope::Group, u"breed"_s))
        .add(Item::text(40, 3, u"грла (навести колико грла) упишете у Главну матичну евиденцију и издате ХБ бројеве"_s))
        .add(Item::text(0, 7, u"РАСА:"_s))
        .add(Item::field(14, 7, u"RASA"_s, u"@s25"_s))
        .add(Item::box(0, 10, 98, 70))
        .add(Item::box(98, 10, 177, 70))
        .add(Item::text(2, 12, u"ПОДАТКЕ ОВЕРАВА"_s))
        .add(Item::text(2, 17, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s))
        .add(Item::text(2, 22, firm.left(50)))
        .add(Item::text(2, 40, u"_______________ год. М.П."_s))
        // The head's signature over their title.
        .add(Item::line(25, 57, 85, 57))
        .add(Item::text(40, 58, u"(руководилац)"_s))
        .add(Item::text(40, 64, core::clipped(state.setting(u"KADAR2"_s)).left(30)))
        .add(Item::text(100, 12, u"ПОДАТКЕ ПОТВРЂУЈЕ"_s))
        .add(Item::text(100, 17, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s))
        .add(Item::line(100, 22, 270, 22))
        .add(Item::text(100, 23, core::clipped(office.NAZIV1).left(30)))
        .add(Item::line(100, 28, 270, 28))
        .add(Item::text(100, 29, u"Назив регионалне одгајивачке организације"_s))
        .add(Item::text(100, 40, u"_______________ год. М.П."_s))
        .add(Item::line(185, 57, 245, 57))
        .add(Item::text(200, 58, u"(руководилац)"_s))
        .add(Item::text(200, 64, core::clipped(office.OLICE).left(30)));
    // The code is a field of the printed row, so it is added only for the kinds that ask for it.
    report::Band &foot = def.addBand(report::Band::pageFooter(6));
    foot.add(Item::text(250, 1, u"Strana"_s)).add(Item::pageNumber(262, 1));
    if (codeInFooter)
        foot.add(Item::field(0, 1, u"KOD"_s, u"@s30"_s).bold());

    // The definition is moved into the report, so every band must be complete before this line.
    auto print = std::make_unique<report::ViewReport>(s, table, std::move(def));
    // The forms' progress window is the request form's, whichever table it reads.
    print->controller().setProgressTitle(u"Report KZKRAVE"_s);
    // The previous row's breed lives behind a shared pointer: the lambda is not mutable and could
    // not assign to a captured string, and copies of the hook go on sharing one value.
    print->onRecord([group = std::make_shared<QString>()](report::ReportEngine &e, const report::Row &row) {
        const auto text = [&row](const char *name) { return core::clipped(row.value(QString::fromLatin1(name)).toString()); };
        const QString breed = text("RASA");
        // Numbering restarts when the breed differs from the row before: ANGUS, ANGUS, BUŠA gives
        // 1, 2, 1. Rows of one breed must therefore come together, or its list would start again
        // at 1.
        e.setValue(u"RB"_s, breed != *group ? 1 : e.value(u"RB"_s).toInt() + 1);
        *group = breed;
        // The joined texts are cut to the lengths of their column pictures, 25 and 60. A sire HB1
        // named Bor gives "HB1,Bor"; one without a name gives its number without a comma.
        e.setValue(u"OTACTEXT"_s, cattle::sireAndName(text("OTAC"), text("OTAC_IME")).left(25));
        e.setValue(u"MESTOADRESAHID"_s, cattle::placeAndAddress(text("HIDMESTO"), text("HIDADRESA")).left(60));
        e.setValue(u"NASLOV"_s, requestFormTitle(row.value(u"IDRASE"_s).toInt()));
    });
    return print;
}

} // namespace

QString requestFormTitle(int breedId)
{
    // Any other id takes the beef breeds' title, including the 0 that toInt() gives for a row
    // without a usable breed id.
    return breedId == 241 || breedId == 7447
               ? u"ЗАХТЕВ ЗА УПИС У МАТИЧНУ ЕВИДЕНЦИЈУ АУТОХТОНИХ РАСА ДОМАЋИХ ЖИВОТИЊА О ПОРЕКЛУ РАСЕ"_s
               : u"ЗАХТЕВ ЗА УПИС У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ ЖЕНСКИХ ГРЛА ТОВНИХ РАСА ГОВЕДА"_s;
}

std::unique_ptr<report::ViewReport> govedaRequestReport(data::Session &s, RequestPrint kind)
{
    // The last name serves every kind not listed before it.
    const QString name = kind == RequestPrint::Central    ? u"IspisZahtevaHBGOO"_s
                         : kind == RequestPrint::Request  ? u"IspisZahtevaHB"_s
                         : kind == RequestPrint::AllLines ? u"IspisZahtevaHBS"_s
                                                          : u"IspisZahtevaHBV"_s;
    // The callback captures the local name by reference, so it may only run during this call and
    // must not be kept in the report.
    return cattle::requestPrint<HBBROJ, ZAHTEVHBS, ZAHTEVHB, ZAHTEVHBV, VLASNICI, MESTA>(
        s, kind,
        {.word = u"GOVEDA"_s, .address = "ADRESA", .place = "MESTO", .headerHeight = 31, .titleY = 25, .titleTop = 12,
         .numberTop = 18, .datePicture = u"@d5"_s, .ruledWidth = 194},
        [&](const data::TableDef &table) {
            // Only the central and whole-request forms carry the code in the footer.
            return requestForm(s, table, name, kind == RequestPrint::Central || kind == RequestPrint::Request);
        });
}

void printGovedaRequest(data::Session &session, RequestPrint kind, const data::FilterExpression &query,
                        QWidget *parent)
{
    // Without a report the call ends silently, before any output choice is shown.
    auto print = govedaRequestReport(session, kind);
    if (!print)
        return;
    // The filter has to be in the request before the run starts, since the run receives that
    // request.
    print->request().pendingFilter = query.text();
    reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace goveda
