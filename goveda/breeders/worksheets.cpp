/*
 * Builds the work sheets and the farm list from the shared cattle prints and registers the
 * procedures that start them. A procedure takes the owner or place from the current record of the
 * caller's session, asks for what it still needs (a remark or an order), builds the print and runs
 * it. Building is kept apart from asking: workSheets and farmListPrint show no dialog, so they can
 * be run without one. The organisation's details come from the program's settings, and a missing
 * session or a cancelled question ends in Cancelled with nothing printed.
 */
#include "worksheets.h"

#include "families/cattle/milkrecording/farmlistprint.h"
#include "govedamilkrecordingprofile.h"

#include "common/codelists/placesprint.h"
#include "common/frame/perioddialogs.h"
#include "families/cattle/milkrecording/worksheetprint.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Read anew at each call, so a changed setting shows on the next print.
QString organisationName()
{
    return ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed();
}

} // namespace

std::unique_ptr<report::ViewReport> workSheets(data::Session &session, const WorkSheetRequest &request)
{
    // A place that is not empty decides the kind of sheet, even when an owner is given too. With
    // place 00001 the print is RadniListVlasnikM, headed PODATCI O JUNICI.
    const bool perPlace = !request.place.isEmpty();
    // The same flag sets the report's name and its heading, so the two cannot disagree. The view
    // is ordered by owner and then short number, which keeps an owner's animals together.
    return cattle::workSheetPrint<GRLA, VLASNICI, MESTA>(
        session, milkRecordingProfile(),
        {.name = perPlace ? u"RadniListVlasnikM"_s : u"RadniListVlasnik"_s,
         .title = u"GRLA Report"_s,
         .firm = request.firm,
         .remark = request.remark,
         .animalHeading = perPlace ? u"PODATCI O JUNICI"_s : u"PODATCI O GRLU"_s,
         .identifierUnderTattoo = true},
        {.place = request.place, .owner = request.owner},
        [](data::View &view) { view.orderByKey(GRLA::Key::Po_vlasniku_cs4); });
}

std::unique_ptr<report::ViewReport> farmListPrint(data::Session &session, const QString &owner)
{
    const ui::AppState &state = ui::AppState::instance();
    // Datum kontrole has neither field nor picture, so its column stays blank. Two values repeat
    // what the columns say and have to change with them: sireX is the 203 of the Otac column, and
    // damWidth is the 14 of the @s14 picture under ID majke.
    return cattle::farmListPrint<GRLA, BIKOVI, VLASNICI, MESTA>(
        session, owner,
        {.sampler = {.name = organisationName(),
                     .address = state.setting(u"ADRESA"_s).trimmed(),
                     .place = state.setting(u"MESTO"_s).trimmed(),
                     .phones = state.setting(u"TELEFONI"_s).trimmed()},
         .columns = {{u"Rasa"_s, u"GRL:RASA"_s, u"@s12"_s, 103},
                     {u"Datum\nteljenja"_s, u"GRL:DATUM_T"_s, u"@d5b"_s, 126},
                     {u"Datum\nrodjenja"_s, u"GRL:DATUM"_s, u"@D5b"_s, 141},
                     {u"Tetovir majke"_s, u"GRL:TM"_s, u"@s13"_s, 156},
                     {u"ID majke"_s, u"IDM"_s, u"@s14"_s, 178},
                     {u"Otac"_s, u"GRL:OTAC"_s, u"@s15"_s, 203},
                     {u"Datum\nkontrole"_s, QString(), QString(), 240},
                     {u"Pol"_s, u"GRL:POL"_s, u"@s2"_s, 262}},
         .sireX = 203,
         .sireNamePicture = u"@s30"_s,
         .damWidth = 14,
         .moreValues = {}});
}

namespace Internal {

namespace {

// The work sheets after the remark was asked for (a cancel: no sheet).
ui::ResponseCode printWorkSheets(const ui::ProcedureCall &call, bool perPlace)
{
    // Tested first, because the session is dereferenced on the next line.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    WorkSheetRequest request{.firm = organisationName()};
    // Just one of the two codes is filled in, since workSheets tells the kind of sheet by whether
    // the place is empty.
    if (perPlace)
        request.place = s.record<MESTA>().SH_MESTA;
    else
        request.owner = s.record<VLASNICI>().SH_VLASNIKA;
    if (ui::ProcedureRegistry::program().call(u"UnosNapomene"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    // The form hands the remark over through a program setting, not a return value. It is read
    // after the form has completed; read earlier, it would be the text left from before.
    request.remark = ui::AppState::instance().setting(QString::fromLatin1(common::kRemark));
    // The print is held here until runReport returns, because its controller and request are used
    // during the run.
    std::unique_ptr<report::ViewReport> print = workSheets(s, request);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerWorkSheets(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The owner's and the place's procedure differ in the flag alone. All four work in the
    // caller's session, since the current record they need is there.
    registry.add({u"RadniListVlasnik"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printWorkSheets(call, false); }});
    registry.add({u"RadniListVlasnikM"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printWorkSheets(call, true); }});
    registry.add({u"IspisFarmListaM"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      std::unique_ptr<report::ViewReport> print =
                          farmListPrint(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA);
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
    registry.add({u"IspisMesta"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      const std::optional<QString> order =
                          reportui::chooseOrder(common::placesColumns<MESTA>().orderNames(), call.caller);
                      // An empty order means that the choice was cancelled. The session is tested
                      // in the same condition, before it is dereferenced below.
                      if (!order || !call.session)
                          return ui::ResponseCode::Cancelled;
                      common::PlacesPrint<MESTA, Sluzbe> places(*call.session, *order);
                      // This list opens through runReportPreview, while the other procedures here
                      // use runReport.
                      return reportui::runReportPreview(places.print.controller(), places.print.request(), call.caller);
                  }});
}

} // namespace Internal

} // namespace goveda
