#include "treatments.h"

#include "kravereproductionprints.h"
#include "reproductionprocedures_p.h"

#include "families/cattle/reproduction/reproductionfills.h"
#include "families/cattle/reproduction/treatmentslist.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace krave {

// ---- BrowseLecenje ----

BrowseLecenje::BrowseLecenje(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void BrowseLecenje::declare(ui::ListDeclaration &declaration)
{
    declaration = cattle::treatmentsList<LECENJE, GRLA>(session());
}

void BrowseLecenje::primeRecord()
{
    session()->record<LECENJE>().IDG = core::clipped(session()->record<GRLA>().IDG);
}

int BrowseLecenje::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    reproduction::showAnimalIdentifier(*this, session()->record<GRLA>().IDG);
    return 0;
}

// ---- UpdateLECENJE ----

namespace {

cattle::TreatmentFormProfile treatmentProfile()
{
    return cattle::treatmentFormProfile(dictionary());
}

} // namespace

UpdateLECENJE::UpdateLECENJE(const ui::ProcedureCall &call) : cattle::TreatmentForm(call, treatmentProfile()) {}

namespace reproduction {

namespace {

ui::ResponseCode runPrint(const ui::ProcedureCall &call, Print kind)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = makePrint(*call.session, kind);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerTreatments(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("BrowseLecenje"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<BrowseLecenje>);
    r.add(ui::FormWindow::procedure<UpdateLECENJE>(QStringLiteral("UpdateLECENJE")));
    r.add(QStringLiteral("IspisLecenja"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, Print::Treatments); });
    r.add(QStringLiteral("BlankoKartonLek"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, Print::BlankTreatmentCard); });
}

} // namespace reproduction

} // namespace krave
