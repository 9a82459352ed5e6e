// IspisRemarkiraniGrla: the re-tagged goats of the period, in the order chosen, the list's
// query narrowing it once.

#include "retagging.h"

#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/REMARK.h"
#include "koze_dict/tables/VLASNICI.h"

#include "common/frame/ruminantsettings.h"
#include "common/owners/ownerquery.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using report::Item;

// Built anew on each call because the header holds the period and the settings, and the footer the
// moment of printing. The dates only go into the header text here; the rows are limited in
// retagLogPrint.
report::ColumnReport retaggedColumns(qint32 from, qint32 to)
{
    const ui::AppState &state = ui::AppState::instance();
    const auto setting = [&state](const char *name) { return core::clipped(state.setting(QString::fromLatin1(name))); };
    const core::Picture &date = core::Picture::cached(u"@d6."_s);
    using F = REMARK::F;
    // In each order the first number of a pair is the table's place in the view, 0 being REMARK.
    // "1)PO DATUMU" sorts by DATUM and then NOVI_ID, so changes of one day come out by new
    // identifier. The order's text is also its key: the dialog offers it and applyOrder receives
    // it back.
    return report::ColumnReport{
        .name = u"IspisRemarkiraniGrla"_s,
        .headerHeight = 34,
        .header = {Item::text(0, 0, setting(common::ruminantSettings::kOrganisationName).left(45)),
                   Item::text(0, 4, setting("ADRESA")), Item::text(0, 8, setting("MESTO")),
                   report::titleText(60, 14, u"SPISAK REMARKIRANIH GRLA"_s),
                   Item::text(70, 20, date.format(from) + u" - "_s + date.format(to))},
        .titleY = 28,
        .columns = {{u"STARI ID"_s, u"REM:STARI_ID"_s, u"@s20"_s, 0},
                    {u"NOVI ID"_s, u"REM:NOVI_ID"_s, u"@s20"_s, 38},
                    {u"DATUM"_s, u"REM:DATUM"_s, u"@d6."_s, 76},
                    {u"VREME"_s, u"REM:VREME"_s, u"@t4"_s, 98},
                    {u"TETOVIR"_s, u"OVC:TETOVIR"_s, u"@s12"_s, 116},
                    {u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 140}},
        .countText = u"UKUPNO GRLA:"_s,
        .footer = report::dateTimeFooter(state.today(), core::Clock::current().now().time()),
        .orders = {{u"1)PO DATUMU"_s, -1, {{0, F::DATUM.index}, {0, F::NOVI_ID.index}}},
                   {u"2)PO NOVOM ID"_s, -1, {{0, F::NOVI_ID.index}}},
                   {u"3)PO STAROM ID"_s, -1, {{0, F::STARI_ID.index}}}}};
}

} // namespace

std::unique_ptr<report::ViewReport> retagLogPrint(data::Session &session, const QString &order, qint32 from, qint32 to)
{
    const report::ColumnReport columns = retaggedColumns(from, to);
    auto print = std::make_unique<report::ViewReport>(session, REMARK::def(), columns.definition());
    data::View &v = print->view();
    // Matched on the new identifier, which the goat's own row carries after the change. The outer
    // join keeps a log row in the print even when no goat has that identifier; its tattoo and
    // owner are then missing.
    v.join(Ovce::def(), data::View::Join::LeftOuter, {{REMARK::F::NOVI_ID.index, Ovce::F::ACS.index}});
    // The closing 1 makes the goat's row, not the log's, the left side, so this join must follow
    // the one above. The owner printed is therefore the goat's present one.
    v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{Ovce::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}}, 1);
    columns.applyOrder(v, order);
    print->setBaseFilter(data::Condition::between(0, REMARK::F::DATUM.index, from, to));
    print->controller().setProgressTitle(u"Report REMARK"_s);
    return print;
}

void registerRetagLogPrint(ui::ProcedureRegistry &registry)
{
    registry.add(u"IspisRemarkiraniGrla"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     // Only the order names are read from this layout, so the period, not yet
                     // known, is given as 0, 0.
                     const std::optional<QString> order =
                         reportui::chooseOrder(retaggedColumns(0, 0).orderNames(), call.caller);
                     if (!order)
                         return ui::ResponseCode::Cancelled;
                     ui::ProcedureRegistry &procedures = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
                     // The dialog's answer says only whether it was completed; the dates are read
                     // from the application state afterwards, so this call must come before
                     // period().
                     if (procedures.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
                         return ui::ResponseCode::Cancelled;
                     const ui::Period period = ui::AppState::instance().period();
                     auto print = retagLogPrint(*call.session, *order, period.from, period.to);
                     // Taken after both dialogs, since taking it uses it up: a cancel in either
                     // returns earlier and does not consume the query here.
                     print->request().pendingFilter = common::takeListQuery(*call.session);
                     // The controller and the request both belong to print, which must stay alive
                     // until the run returns.
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
}

} // namespace koze
