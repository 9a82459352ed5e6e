#include "procedures.h"

#include "common/ereports/itemview.h"
#include "common/owners/ownerquery.h"
#include "common/ereports/sentprints.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIREGO.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

namespace ovce {

namespace {

common::ereports::SentPrintTexts texts()
{
    const ui::AppState &state = ui::AppState::instance();
    common::ereports::SentPrintTexts t = sentPrintTexts(state.setting(QStringLiteral("NAZIVFIRME")).trimmed());
    t.address = state.setting(QStringLiteral("ADRESA")).trimmed();
    t.place = state.setting(QStringLiteral("MESTO")).trimmed();
    t.birthsTitle = QStringLiteral("ЈАГЊЕЊА");
    t.young = QStringLiteral("Ј А Г Њ Е");
    t.birth = QStringLiteral("Јагњење");
    t.atBirth = QStringLiteral("јагњењу");
    return t;
}

ui::ResponseCode printRegister(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const auto print = common::ereports::registerPrint(*call.session, EIREGO::def(), common::ereports::takeViewChoice(*call.session).period, texts());
    print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

ui::ResponseCode printProductivity(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const auto print = common::ereports::productivityPrint(*call.session, EIOKP::def(), common::ereports::takeViewChoice(*call.session).period, texts());
    print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

ui::ResponseCode printCulled(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder(common::ereports::culledPrintOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    const auto print = common::ereports::culledPrint(*call.session, EIIZLUCEN_O::def(), common::ereports::takeViewChoice(*call.session).period,
                                                     *order, texts());
    print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

common::ereports::SentPrintTexts sentPrintTexts(const QString &organisation)
{
    common::ereports::SentPrintTexts t{organisation, QStringLiteral("OVACA"), QStringLiteral("jagnjadi")};
    t.animal = QStringLiteral("O V C A");
    t.origin = QStringLiteral("POREKLO OVCE");
    t.lastBirth = QStringLiteral("jagnj.");
    t.births = QStringLiteral("jagnjenja");
    t.yield = QStringLiteral("vune");
    t.afterBirths = QStringLiteral("Јагњења");
    t.birthOrder = QStringLiteral("Јагњење по реду");
    return t;
}

void registerEReportPrints(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Ispis_EI_KP"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printProductivity);
    registry.add(QStringLiteral("IspisEI_reg"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printRegister);
    registry.add(QStringLiteral("IspisEI_Izlucena"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printCulled);
}

} // namespace ovce
