#include "treatments.h"

#include "reproductionprints.h"
#include "reproductionprocedures_p.h"

#include "families/cattle/reproductionfills.h"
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
    using L = LECENJE::F;
    ui::ListOf<LECENJE> d;
    d.title = QStringLiteral("LEČENJE");
    d.form = QStringLiteral("UpdateLECENJE");
    d.column(QStringLiteral("RB"), L::RB, QStringLiteral("@n_4"));
    d.column(QStringLiteral("DATUM"), L::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("NALAZ"), L::NALAZ, QStringLiteral("@s50"));
    d.column(QStringLiteral("LECENJE"), L::LECENJE, QStringLiteral("@s50"));
    // One animal's rows: a step locator on the serial number.
    d.order(QStringLiteral("&1) RB"), LECENJE::Key::PO_IDG, ui::LocatorKind::Step).locatorField = L::RB;
    data::Session *s = session();
    d.value(QStringLiteral("GRLO"), [s] { return core::clipped(s->record<GRLA>().IDG); });
    d.filter = QStringLiteral("LEC:IDG = GRLO");
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = QStringLiteral("IspisLecenja")});
    declaration = std::move(d);
}

void BrowseLecenje::primeRecord()
{
    session()->record<LECENJE>().IDG = core::clipped(session()->record<GRLA>().IDG);
}

// ---- UpdateLECENJE ----

namespace {

common::TreatmentFormProfile treatmentProfile()
{
    return common::cattle::treatmentFormProfile(dictionary());
}

} // namespace

UpdateLECENJE::UpdateLECENJE(const ui::ProcedureCall &call) : common::TreatmentForm(call, treatmentProfile()) {}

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
