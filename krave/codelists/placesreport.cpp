/*
 * Both ways of printing the places run one PlacesPrint over MESTA and Sluzbe, built from a session
 * and an order's name. printPlaces finds the name by the enum's position and prints straight into
 * the given sink, while ispisMesta lets the user choose it and hands the print's controller and
 * request to the report runner.
 */
#include "placesreport.h"

#include "common/codelists/placesprint.h"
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

using PlacesPrint = common::PlacesPrint<MESTA, Sluzbe>;

const report::ColumnReport &places()
{
    return common::placesColumns<MESTA>();
}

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
    // The enum value serves as an index, so PlacesOrder must keep the sequence of the layout's
    // orders: ByName is 1 and takes the second name.
    PlacesPrint places(session, placesOrderNames().at(int(order)));
    return places.print.runTo(output) == report::ReportOutcome::Completed;
}

namespace Internal {

ui::ResponseCode ispisMesta(const ui::ProcedureCall &call)
{
    // The orders by the places list's tab captions; the regional organisation's has no tab.
    const QStringList captions{u"Šifra"_s, u"Naziv"_s, u"Stručna služba"_s};
    const std::optional<QString> order = reportui::chooseOrder(placesOrderNames(), captions, call.caller);
    // Tested before the session is dereferenced below; an abandoned choice and a call without a
    // session both end as cancelled.
    if (!order || !call.session)
        return ui::ResponseCode::Cancelled;
    PlacesPrint places(*call.session, *order);
    // This report is not counted among the running ones.
    places.print.controller().setCountsAsRunning(false);
    return reportui::runReport(places.print.controller(), places.print.request(), call.caller);
}

} // namespace Internal

} // namespace krave
