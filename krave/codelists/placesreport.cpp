#include "placesreport.h"

#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"

#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;
using report::Item;

namespace krave {

namespace {

const report::ColumnReport &places()
{
    static const report::ColumnReport columns{
        .name = u"IspisMesta"_s,
        .margins = QMarginsF(15, 10, 10, 10),
        .headerHeight = 24,
        .header = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(9), report::titleText(70, 6, u"SPISAK MESTA"_s),
                   Item::line(0, 22, 185, 22)},
        .titleY = 16,
        .titleFont = {.bold = true},
        .columns = {{u"ŠIFRA"_s, u"MES:SH_MESTA"_s, u"@s5"_s, 0},
                    {u"NAZIV"_s, u"MES:NAZIV"_s, u"@s25"_s, 18},
                    {u"PTT"_s, u"MES:PTT"_s, u"@s5"_s, 75},
                    {u"STRUČNA SLUŽBA"_s, u"SLU:NAZIV1"_s, u"@s30"_s, 92}},
        .footer = {Item::text(160, 2, u"Strana"_s), Item::pageNumber(175, 2)},
        .orders = {{.name = u"PO_SIFRI"_s, .key = MESTA::Key::PO_SIFRI},
                   {.name = u"PO_NAZIVU"_s, .key = MESTA::Key::PO_NAZIVU},
                   {.name = u"Po_Sluzbi"_s, .key = MESTA::Key::Po_Sluzbi}}};
    return columns;
}

// The places joined with their regional organisation (a place without one is
// listed too), in the order named; upper and lower case compare alike.
struct PlacesPrint
{
    PlacesPrint(data::Session &session, const QString &order) : print(session, MESTA::def(), places().definition())
    {
        print.view().join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}});
        places().applyOrder(print.view(), order);
        print.setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()}});
    }
    report::ViewReport print;
};

} // namespace

QStringList placesOrderNames()
{
    return places().orderNames();
}

report::ReportDefinition placesReportDefinition()
{
    return places().definition();
}

bool printPlaces(data::Session &session, PlacesOrder order, report::PageSink &output)
{
    PlacesPrint places(session, placesOrderNames().at(int(order)));
    return places.print.runTo(output) == report::ReportOutcome::Completed;
}

namespace Internal {

ui::ResponseCode ispisMesta(const ui::ProcedureCall &call)
{
    // The orders by the places list's tab captions; the regional organisation's has no tab.
    const QStringList captions{u"Šifra"_s, u"Naziv"_s, u"Stručna služba"_s};
    const std::optional<QString> order = reportui::chooseOrder(placesOrderNames(), captions, call.caller);
    if (!order || !call.session)
        return ui::ResponseCode::Cancelled;
    PlacesPrint places(*call.session, *order);
    // This report is not counted among the running ones.
    places.print.controller().setCountsAsRunning(false);
    return reportui::runReport(places.print.controller(), places.print.request(), call.caller);
}

} // namespace Internal

} // namespace krave
