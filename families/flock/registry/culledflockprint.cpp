// The culled list's print: each animal on two lines under stacked headings, a
// male marked "*", the lines numbered as they are printed.

#include "culledflock.h"

#include "flockprofile.h"


#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

using report::Item;

// The work table's key on culling day and identifier.
constexpr int kByCullingDay = 1;

// Lays the print out in three bands: a page header 40 high, a detail band 11 high for one animal
// and a page footer. Positions are fixed, so the headings and the detail fields below share their
// x values, and moving a column means changing both. The date and time come in as arguments, and
// the footer shows the values read when the definition was built.
report::ReportDefinition culledDefinition(const CulledFlockDeclaration &d, const QString &name, qint32 today, QTime now)
{
    report::ReportDefinition r(name);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    report::Band &header = r.addBand(report::Band::pageHeader(40));
    header.add(report::titleText(95, 0, u"СПИСАК ИЗЛУЧЕНИХ ГРЛА"_s));
    header.add(Item::text(0, 8, u"Основна одгајивачка организација:"_s));
    header.add(Item::field(60, 8, u"NAZIVFIRME"_s, u"@s50"_s));
    header.add(Item::text(0, 13, u"Од дана"_s));
    header.add(Item::field(15, 13, u"ODDATUMA"_s, u"@d6."_s));
    header.add(Item::text(40, 13, u"до"_s));
    header.add(Item::field(46, 13, u"DODATUMA"_s, u"@d6."_s));
    // The headings, stacked as the two lines of an animal stand.
    QStringList lastBirth = d.printLastBirthHeading;
    // The ordinal's heading goes last because RB_JAG prints under DATUM_PJ in the same column at x
    // 80.
    lastBirth.append(d.printBirthOrdinalHeading);
    const struct { double x; QStringList lines; } headings[] = {
        {0, {u"Ред. Бр."_s}},
        {14, {u"ИД број грла"_s, u"ХБ број грла/"_s, u"RБ број грла"_s}},
        {56, {u"Датум рођења"_s, u"Датум излучења"_s}},
        {80, lastBirth},
        {108, {u"Разлог излучења"_s, u"Разлог шкартирања"_s}},
        {165, {u"УБЈ"_s}},
        {177, {u"УБЖЈ"_s}},
        {189, {u"БМЈ"_s}},
        {201, {u"БЈА"_s}},
        {215, {u"Име, презиме и место власника"_s}},
    };
    header.add(Item::line(0, 20, 280, 20));
    for (const auto &h : headings) {
        // Lines stand at y 21, 26 and 31, clear of the rule at 37. A fourth would start at 36 and
        // run into that rule, so the limit of three guards against a longer list from the
        // declaration.
        for (int i = 0; i < h.lines.size() && i < 3; ++i)
            header.add(Item::text(h.x, 21 + 5 * i, h.lines[i]).points(8));
    }
    header.add(Item::line(0, 37, 280, 37));

    // Two text lines at y 0 and 5 and a thin rule at 10.5 fill the height of 11; a third line
    // would need a taller band.
    report::Band &detail = r.addBand(report::Band::detail(11));
    // RB gets its value from the record callback that culledFlockPrint installs, so the name must
    // be the same in both places.
    detail.add(Item::field(0, 0, u"RB"_s, u"@n-5"_s));
    detail.add(Item::field(14, 0, u"ID"_s, u"@s20"_s));
    detail.add(Item::field(14, 5, u"HBRB"_s, u"@s19"_s));
    detail.add(Item::field(56, 0, u"DATUMR"_s, u"@d5"_s));
    detail.add(Item::field(56, 5, u"DATUMI"_s, u"@D5"_s));
    detail.add(Item::field(80, 0, u"DATUM_PJ"_s, u"@D5B"_s));
    detail.add(Item::field(80, 5, u"RB_JAG"_s, u"@n2b"_s));
    detail.add(Item::field(108, 0, u"RAZLOG_I"_s, u"@s29"_s));
    detail.add(Item::field(108, 5, u"RAZLOG_S"_s, u"@s29"_s));
    const struct { double x; const char *field; } counts[] = {{165, "UBJ"}, {177, "UBZ"}, {189, "BMJ"}, {201, "BJA"}};
    for (const auto &c : counts)
        detail.add(Item::field(c.x, 0, QString::fromLatin1(c.field), u"@n5"_s));
    detail.add(Item::field(215, 0, u"VLASNIK"_s, u"@s25"_s));
    detail.add(Item::field(215, 5, u"MESTO"_s, u"@s25"_s));
    // The male code is copied into the function, which therefore doesn't depend on the declaration
    // when rows are printed. The stored sex is trimmed before the comparison so that padding can't
    // hide a match; a row of any other sex gets an empty text.
    detail.add(Item::computed(274, 0, [male = d.flock->male](const report::ValueScope &v) {
        return QVariant(v.value(u"POL"_s).toString().trimmed() == male ? u"*"_s : QString());
    }));
    detail.add(Item::line(0, 10.5, 280, 10.5, 0.1));

    report::Band &footer = r.addBand(report::Band::pageFooter(8));
    // Today and the time of printing in the desktop's short forms, then the page.
    for (const Item &item : report::shortDateTimeFooter(today, now, 250, d.printPagePicture))
        footer.add(item);
    return r;
}

} // namespace

// Builds the print ready to run, but doesn't run it: the caller owns the result and passes its
// controller and request on. The declaration's work table and flock are dereferenced without a
// test, so both must be set.
std::unique_ptr<report::ViewReport> culledFlockPrint(data::Session &session, const CulledFlockDeclaration &d,
                                                     const QString &query)
{
    const ui::AppState &state = ui::AppState::instance();
    const core::Clock &clock = core::Clock::current();
    auto print = std::make_unique<report::ViewReport>(session, *d.work,
                                                      culledDefinition(d, d.print, clock.today(), clock.now().time()));
    // The joins are optional; a declaration without them prints from the work table alone.
    if (d.printJoins)
        d.printJoins(print->view());
    print->view().orderByKey(kByCullingDay);
    // The period is used here only for the two dates in the page header. Which animals print is
    // decided by the query handed in below, so the two must agree for the heading to be true.
    const ui::Period period = state.period();
    print->setStartValues({{u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s)},
                           {u"ODDATUMA"_s, period.from},
                           {u"DODATUMA"_s, period.to}});
    print->request().pendingFilter = query;
    // The counter belongs to this callback and is raised before use, so the first record of a new
    // print is 1 and the third is 3. The lambda must be mutable to keep the count between records.
    print->onRecord([printed = 0](report::ReportEngine &engine, const report::Row &) mutable {
        engine.setValue(u"RB"_s, ++printed);
    });
    return print;
}

void registerCulledFlockPrint(ui::ProcedureRegistry &registry, const QString &name, const CulledFlockDeclaration &d)
{
    // The declaration is captured by reference, so it must outlive the registry entry; a temporary
    // passed here would dangle when the report is started.
    registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&d](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // The local pointer keeps the print alive while runReport works with its controller and
        // request.
        auto print = culledFlockPrint(*call.session, d, call.handed.query);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
}

} // namespace flock
