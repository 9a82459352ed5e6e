/*
 * Enters the registry's lists, forms, reports and processes into the procedure registry, and
 * supplies the query fields and the list-print runner that the registry's own code shares. Each
 * entry ties a name to a kind, a session use and a callable. The callables run when a procedure is
 * started, so registering opens no window and reads no data. What an entry needs from its starter,
 * such as the session, the parent window or the current record, reaches it through the
 * ProcedureCall.
 */
#include "registryprocedures.h"

#include "kraveanimalexport.h"
#include "browsegrla.h"
#include "listprints.h"
#include "penlistprint.h"
#include "registryprocedures_p.h"
#include "kraveregistrywindows.h"
#include "smalllists.h"
#include "updategrla.h"

#include "common/registry/holdingwindows.h"
#include "families/cattle/registry/animalqueryfields.h"
#include "families/cattle/dictionary/cowprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

QList<ui::QueryField> animalQueryFields()
{
    // Krave's own query fields are handed to the cattle family's list under the GRL field they
    // belong to. Each has a caption, the expression compared and an entry picture. A key may carry
    // several: GRL:RBNASMOTRI has two, so the five keys bring six fields.
    return cattle::animalQueryFields({
        {"GRL:IDM", {{"TETOVIR Majke", "UPPER(GRL:TM)", "@s12"}}},
        {"GRL:RBR", {{"ZAKLJUCENIH LAKTACIJA", "UPPER(GRL:ZADNJALAKT)", "@n2"}}},
        {"GRL:DATIM_IZLUCENJA", {{"CS4", "UPPER(GRL:CS4)", "@N04B"}}},
        {"GRL:NOS", {{"REG. BR. 2", "UPPER(GRL:REGISTAR2)", "@s14"}}},
        {"GRL:RBNASMOTRI", {{"Red. br. na lin. smotri", "UPPER(GRL:DATUMUNOSA)", "@n6"}, {"Datum lin. ocene", "UPPER(GRL:DATUMLO)", "@d5b"}}},
    });
}

ui::ResponseCode runListPrint(data::Session &session, int kindValue, const QString &query, QWidget *parent)
{
    // The private header passes the kind as a plain int, and this cast does not check its range,
    // so callers must pass a value taken from ListPrint::Kind.
    const auto kind = ListPrint::Kind(kindValue);
    QString order;
    const QStringList orders = ListPrint::orders(kind);
    // A kind without orders skips the dialog and prints with an empty order. For the others a
    // dismissed dialog yields no value at all, which ends the run before the print is built.
    if (!orders.isEmpty()) {
        const std::optional<QString> chosen = chooseOrder(orders, parent);
        if (!chosen)
            return ui::ResponseCode::Cancelled;
        order = *chosen;
    }
    ListPrint print(session, kind, order, query, ui::AppState::instance().today());
    // The controller and the request are references obtained from print, so print has to stay
    // alive until runReport returns.
    return reportui::runReport(print.controller(), print.request(), parent);
}

namespace {

template<class Window>
ui::ResponseCode open(const ui::ProcedureCall &call)
{
    return (new Window(call))->execute();
}

ui::ResponseCode listOf(const ui::ProcedureCall &call, ui::ListDeclaration d)
{
    return ui::ListWindow::run(call, std::move(d));
}

// An entry that leaves out the last argument is registered as Reads, so a procedure that changes
// data has to pass Writes itself.
void add(ui::ProcedureRegistry &r, const char *name, ui::ProcedureKind kind, ui::SessionUse use, ui::ProcedureEntry entry,
         ui::DataUse data = ui::DataUse::Reads)
{
    r.add(QString::fromLatin1(name), kind, use, std::move(entry), data);
}

// A placeholder the lists name but no part builds: the error manager's message.
ui::ResponseCode notDefined(const ui::ProcedureCall &call)
{
    // The name comes from the call, so one function serves every name registered with it.
    return ui::ProcedureRegistry::notDefined(call.name);
}

} // namespace

void registerRegistryProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    add(r, "BrowseGrla", K::ListWindow, S::OwnSession, &open<BrowseGrla>);
    r.add(ui::FormWindow::procedure<UpdateGRLA>(QStringLiteral("UpdateGRLA")));
    add(r, "EksportGrla", K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        // Started by name (no list's query at hand): every animal.
        ui::WindowController caller(call);
        return runAnimalExport(caller, data::Condition());
    });
    add(r, "IzaberiDatoteku2", K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        ExportFileDialog dialog(call.caller);
        if (dialog.exec() != QDialog::Accepted)
            return ui::ResponseCode::Cancelled;
        // exportFileName() returns a reference, so this assignment replaces the name kept for the
        // whole program. It happens only after OK, so a cancelled dialog leaves the earlier name
        // in place.
        exportFileName() = dialog.fileName();
        return ui::ResponseCode::Completed;
    });
    add(r, "IspisGrla", K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // With an empty query the print takes its pen from the BOKSOVI buffer of the caller's
        // session, so the caller must have the wanted pen loaded there.
        PenListPrint print(*call.session, QString());
        return reportui::runReport(print.controller(), print.request(), call.caller);
    });
    const struct { const char *name; ListPrint::Kind kind; } prints[] = {
        {"IspisRemarkiranih", ListPrint::Kind::Retagged},
        {"IspisBoksova", ListPrint::Kind::Pens},
        {"IspisGrlaBoks", ListPrint::Kind::PenAnimals},
        {"IspisSpiskaHidova", ListPrint::Kind::Holdings},
    };
    for (const auto &p : prints) {
        // The callable runs after this function has returned, when the local array is gone, so it
        // captures a copy of the kind. The name needs no such care, because add copies it into a
        // QString.
        const ListPrint::Kind kind = p.kind;
        add(r, p.name, K::Report, S::CallersSession, [kind](const ui::ProcedureCall &call) {
            return runListPrint(*call.session, int(kind), QString(), call.caller);
        });
    }
    add(r, "VidiSliku", K::PlainWindow, S::CallersSession, &open<AnimalPhotoWindow>);
    add(r, "PromenaCS", K::PlainWindow, S::OwnSession, &open<AnimalIdChangeWindow>, ui::DataUse::Writes);
    add(r, "VratiIzlucenaGrla", K::PlainWindow, S::OwnSession, &open<ReturnCulledWindow>, ui::DataUse::Writes);
    add(r, "OdrediPeriodKop", K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        PeriodCopiesDialog dialog(call.caller);
        return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    });
    add(r, "BrowseRemark", K::ListWindow, S::OwnSession,
        [](const ui::ProcedureCall &call) { return listOf(call, remarkListDeclaration()); });
    // BrowseBoksovi and IzborBoksova share one declaration and differ only in the flag passed to
    // it.
    add(r, "BrowseBoksovi", K::ListWindow, S::OwnSession,
        [](const ui::ProcedureCall &call) { return listOf(call, penListDeclaration(false)); });
    add(r, "IzborBoksova", K::ListWindow, S::OwnSession,
        [](const ui::ProcedureCall &call) { return listOf(call, penListDeclaration(true)); });
    r.add(ui::FormWindow::procedure<UpdateBOKSOVI>(QStringLiteral("UpdateBOKSOVI")));
    add(r, "VidiGrlaBoks", K::ListWindow, S::CallersSession, &open<PenAnimalsWindow>);
    add(r, "BrowseHIDovi", K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ListDeclaration d = ownerHoldingsDeclaration();
        // The shared pointer is captured by value, which keeps the session alive as long as the
        // list holds the function. The owner's code is read from the VLASNICI buffer when the
        // function is called, and is empty without a session.
        std::shared_ptr<data::Session> s = call.session;
        d.value(QStringLiteral("VLASNIK"), [s] { return s ? s->record<VLASNICI>().SH_VLASNIKA : QString(); });
        return listOf(call, std::move(d));
    });
    // The holding's form offers its write into the owner's animals on a change only.
    r.add(common::holdingFormProcedure<HIDOVI, VLASNICI>(cowProfile(), {}));
    add(r, "BrowseHIDBrojeva", K::ListWindow, S::OwnSession,
        [](const ui::ProcedureCall &call) { return listOf(call, allHoldingsDeclaration()); });
    // One step behind both names the menus use.
    add(r, "UpisHIDova", K::Process, S::OwnSession,
        [](const ui::ProcedureCall &call) { return fillHoldingIdentifiers(call, ui::MessageIcon::Exclamation); },
        ui::DataUse::Writes);
    // Runs the same step as UpisHIDova, with only the message icon different.
    add(r, "UpisHIDBrojeva", K::Process, S::OwnSession,
        [](const ui::ProcedureCall &call) { return fillHoldingIdentifiers(call, ui::MessageIcon::Question); },
        ui::DataUse::Writes);
    add(r, "BrowseSabloniMera", K::ListWindow, S::OwnSession,
        [](const ui::ProcedureCall &call) { return listOf(call, measureTemplatesDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateMERESH>(QStringLiteral("UpdateMERESH")));
    add(r, "KojeTelenje", K::PlainWindow, S::CallersSession, &notDefined);
    add(r, "Izaberi_Pripust", K::PlainWindow, S::CallersSession, &notDefined);
}

} // namespace krave
