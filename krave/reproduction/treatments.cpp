/*
 * Registers the list of an animal's treatments, the form that edits one and the two reports
 * printed from them. The list and the reports run on the caller's session, so they work with the
 * records that the calling window has there. Both reports go through runPrint() and differ only in
 * the kind of print they ask for.
 */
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
    // makePrint() below takes the session by reference, so a call without one has to end here.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // `print` has to live until runReport() returns, since the controller and the request passed
    // to it are obtained from this object.
    auto print = makePrint(*call.session, kind);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerTreatments(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The animal's treatments, its identifier above them (a new treatment is
    // the animal's: the form takes it from the calling list's animal).
    r.add(QStringLiteral("BrowseLecenje"), K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new cattle::TreatmentsWindow<LECENJE, GRLA>(call, QStringLiteral("@s13")))->execute();
    });
    // The form is registered by its class: the call that opens it reaches the constructor above,
    // which adds Krave's own profile.
    r.add(ui::FormWindow::procedure<UpdateLECENJE>(QStringLiteral("UpdateLECENJE")));
    r.add(QStringLiteral("IspisLecenja"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, Print::Treatments); });
    r.add(QStringLiteral("BlankoKartonLek"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, Print::BlankTreatmentCard); });
}

} // namespace reproduction

} // namespace krave
