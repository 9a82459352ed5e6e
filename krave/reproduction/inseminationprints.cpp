// The insemination lists: one animal's (IspisOsemenjavanja), every one of the
// period (IspisSvihOsemen), and a holding's with its print (OsemenGazdinstvo,
// IspisOsemenGazd).

#include "reproductionprints.h"
#include "reproductionprocedures_p.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

namespace krave::reproduction {

namespace {

// Common end of the prints here: it builds the print, keeps it alive in the local pointer while
// the run uses its controller and request, and passes on the run's answer. With `preview` the
// output is not asked for.
ui::ResponseCode runReproductionPrint(data::Session &session, Print kind, const PrintOptions &options, QWidget *parent,
                                      bool preview = false)
{
    auto print = makePrint(session, kind, options);
    if (preview)
        return reportui::runReportPreview(print->controller(), print->request(), parent);
    return reportui::runReport(print->controller(), print->request(), parent);
}

// The owner's inseminations of the period, the cow and the bull side by side.
ui::ListDeclaration holdingDeclaration(data::Session *s)
{
    using J = data::View::Join;
    using O = Osemen::F;
    ui::ListOf<Osemen> d;
    d.title = QStringLiteral("PREGLED OSEMENJAVANJA");
    // Both joins are outer, so an insemination whose bull is not in BIKOVI stays in the list with
    // its bull columns empty. One without its cow still drops out, because the filter below
    // compares the cow's owner.
    const auto cow = d.join<GRLA>(J::LeftOuter, {{O::IDG, GRLA::F::IDG}});
    const auto bull = d.join<BIKOVI>(J::LeftOuter, {{O::BIK_OS, BIKOVI::F::HB}});
    d.column(QStringLiteral("DATUM VO"), O::DATUM_O, QStringLiteral("@D5b"));
    d.column(QStringLiteral("DATUM K"), O::DATUM_K, QStringLiteral("@d5b"));
    d.column(QStringLiteral("NALAZ"), O::NALAZ, QStringLiteral("@s20"));
    const QString cows = QStringLiteral("PLOTKINJA");
    const QString bulls = QStringLiteral("BIK");
    d.column(QStringLiteral("IDG"), O::IDG, QStringLiteral("@s12")).group = cows;
    d.column(cow, QStringLiteral("HB"), GRLA::F::HB, QStringLiteral("@s10")).group = cows;
    d.column(cow, QStringLiteral("RASA"), GRLA::F::RASA, QStringLiteral("@s25")).group = cows;
    d.column(bull, QStringLiteral("IME"), BIKOVI::F::IME_BIKA, QStringLiteral("@s25")).group = bulls;
    // The bull's number comes from the insemination itself, not from the joined bull, so it shows
    // even when the bull is not found.
    d.column(QStringLiteral("HB"), O::BIK_OS, QStringLiteral("@s20")).group = bulls;
    // The bull's breed is read from GR1, both here and in the query fields, while the cow's comes
    // from RASA.
    d.column(bull, QStringLiteral("RASA"), BIKOVI::F::GR1, QStringLiteral("@s25")).group = bulls;
    d.column(QStringLiteral("Nalaz"), O::NALAZ, QStringLiteral("@s20"));
    d.order(QStringLiteral("&1) DATUM"), Osemen::Key::Po_DATUMU);
    // The period is bound as functions over the application state, not as dates copied now. The
    // names must match those used in the filter.
    d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
    // The owner is the one in the session's VLASNICI buffer, so the caller has to leave the right
    // row there. The function keeps the bare session pointer, and the session must outlive the
    // declaration.
    d.value(QStringLiteral("VLASNIK"), [s] { return s->record<VLASNICI>().SH_VLASNIKA.trimmed(); });
    // Both ends of the period count: from day 100 to day 130, inseminations of day 100 and of day
    // 130 are listed and one of day 131 is not.
    d.filter = QStringLiteral("OSE:DATUM_O >= ODDATUMA AND OSE:DATUM_O <= DODATUMA AND GRL:SH_VLASNIKA = VLASNIK");
    // The query fields are named through the same table prefixes as the filter. Junica can be
    // asked for although the list has no column for it.
    d.query(QStringLiteral("OsemenGazdinstvo"),
            {{QStringLiteral("HB BIKA"), QStringLiteral("OSE:BIK_OS"), QStringLiteral("@s20")},
             {QStringLiteral("IME BIKA"), QStringLiteral("BIK:IME_BIKA"), QStringLiteral("@s25")},
             {QStringLiteral("Nalaz"), QStringLiteral("OSE:NALAZ"), QStringLiteral("@s20")},
             {QStringLiteral("RASA PLOTKINJE"), QStringLiteral("GRL:RASA"), QStringLiteral("@s25")},
             {QStringLiteral("RASA BIKA"), QStringLiteral("BIK:GR1"), QStringLiteral("@s25")},
             {QStringLiteral("ID PLOTKINJE"), QStringLiteral("OSE:IDG"), QStringLiteral("@s12")},
             {QStringLiteral("Junica"), QStringLiteral("GRL:JUNICA"), QStringLiteral("@n3")}});
    d.prepare(QStringLiteral("OdrediPeriod"), nullptr);
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  // The order is asked for before the print is built; a dialog left without a
                  // choice ends the action and the list stays as it was.
                  const std::optional<QString> order = reportui::chooseOrder(holdingOrders(), list.window());
                  if (!order)
                      return;
                  // The text of the list's query goes along with the order, so the print can be
                  // narrowed as the list was.
                  runReproductionPrint(*list.session(), Print::HoldingInseminations, {query.text(), *order},
                                       list.window());
              }});
    return d;
}

} // namespace

void registerInseminationPrints(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // Each of these procedures works on the caller's session and answers Cancelled without one,
    // before the session is dereferenced.
    r.add(QStringLiteral("IspisOsemenjavanja"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // One animal's inseminations: straight to the preview.
        return runReproductionPrint(*call.session, Print::AnimalInseminations, {}, call.caller, true);
    });
    // Started by name, the print has no query of its caller: the period alone.
    r.add(QStringLiteral("IspisSvihOsemen"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        return runReproductionPrint(*call.session, Print::AllInseminations, {}, call.caller);
    });
    r.add(QStringLiteral("IspisOsemenGazd"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // The same order dialog as behind the list's print button, but leaving it without a choice
        // is answered to the caller as Cancelled.
        const std::optional<QString> order = reportui::chooseOrder(holdingOrders(), call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        // Started by name there is no list to take a query from, so the filter text is empty and
        // only the order is handed over.
        return runReproductionPrint(*call.session, Print::HoldingInseminations, {QString(), *order}, call.caller);
    });
    r.add(QStringLiteral("OsemenGazdinstvo"), K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // The declaration gets a bare pointer to the session; the call holds the session while the
        // window runs.
        return ui::ListWindow::run(call, holdingDeclaration(call.session.get()));
    });
}

} // namespace krave::reproduction
