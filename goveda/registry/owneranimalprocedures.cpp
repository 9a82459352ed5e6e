#include "owneranimalprocedures.h"

#include "owneranimals.h"

#include "common/owners/ownerquery.h"
#include "goveda_dict/tables/GRLA.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

ui::ResponseCode printOwnerAnimals(const ui::ProcedureCall &call)
{
    // The query a list handed over is taken once, whatever the user answers.
    const QString query = common::takeListQuery(*call.session);
    const std::optional<QString> order = reportui::chooseOrder(OwnerAnimalsPrint::orders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    OwnerAnimalsPrint print(*call.session, *order, query, ui::AppState::instance().today());
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace

void registerOwnerAnimalProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseGRLAByGRL:Po_Vlasniku"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new OwnerAnimals(call, OwnerAnimals::Kind::Register))->execute();
    });
    r.add(u"VidiGrlaVlasnika"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new OwnerAnimals(call, OwnerAnimals::Kind::View))->execute();
    });
    r.add(u"IspisGrla_Vlasnik"_s, K::Report, S::CallersSession, &printOwnerAnimals);
    r.add(u"NapomenaZaGrlo"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, animalNoteDeclaration(call.session->record<GRLA>().IDG.trimmed()));
    });
    r.add(ui::FormWindow::procedure<UpdateRNAP>(u"UpdateRNAP"_s));
    r.add(u"BrowsePIzvest"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, textSetsDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdatePIZVEST>(u"UpdatePIZVEST"_s));
}

} // namespace goveda
