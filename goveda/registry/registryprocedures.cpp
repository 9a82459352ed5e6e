/*
 * Fills the registry it is given with entries of a name, a kind of procedure, a choice of session
 * and a handler that takes the call and returns a response code. The handlers come in three
 * shapes: a window class run through one shared template, a list window run from a declaration
 * built at the moment of the call, and a print built from a small table of names. Nothing is
 * opened here; the work happens when a name is called, with whatever session and caller that call
 * carries. The two pickers at the end refer by name to lists added earlier in the same function.
 */
#include "registryprocedures.h"

#include "govedaanimalexport.h"
#include "blankcards.h"
#include "animalform.h"
#include "animallist.h"
#include "registrylists.h"
#include "govedaregistryprints.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Ocevi.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHTEVHBV.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/ui/windowcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Instantiated for a window class, this has the very signature a handler needs, so its address can
// be registered without a lambda. The class must have a constructor that takes the call.
template<class Window>
ui::ResponseCode openWindow(const ui::ProcedureCall &call)
{
    return (new Window(call))->execute();
}

} // namespace

void registerRegistryProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseGrla"_s, K::ListWindow, S::OwnSession, &openWindow<BrowseGrla>);
    r.add(ui::FormWindow::procedure<UpdateGRLA>(u"UpdateGRLA"_s));
    r.add(ui::FormWindow::procedure<UpdateGRLA_M>(u"UpdateGRLA_M"_s));
    r.add(u"VidiMajke"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<DamPickerWindow>);
    r.add(u"IzborIDotac"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, sirePickerDeclaration()); });
    r.add(u"SelectGrlaVlasnik"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The owner is read from the caller's ZAHTEVHBV record when the list opens, not at
        // registration, so it follows the request being edited. A call without a session gives an
        // empty owner instead of following a null pointer.
        const QString owner = call.session ? call.session->record<ZAHTEVHBV>().SH_VLASNIKA : QString();
        return ui::ListWindow::run(call, ownersAnimalPickerDeclaration(owner));
    });
    // The pen list is registered twice from one declaration function: false under this name, true
    // under IzborBoksa.
    r.add(u"BrowseBoksovi"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, penListDeclaration(false)); });
    r.add(ui::FormWindow::procedure<UpdateBOKSOVI>(u"UpdateBOKSOVI"_s));
    r.add(u"IzborBoksa"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, penListDeclaration(true)); });
    r.add(u"VidiGrlaBoks"_s, K::ListWindow, S::CallersSession, &openWindow<PenAnimalsWindow>);
    r.add(u"BrowseSabloniMera"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, measureTemplatesDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateMERESH>(u"UpdateMERESH"_s));
    r.add(u"VidiSliku"_s, K::PlainWindow, S::CallersSession, &openWindow<AnimalPhotoWindow>);
    r.add(u"EksportGrla"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        // Started by name (no list's query at hand): every animal.
        ui::WindowController caller(call);
        return runAnimalExport(caller, data::Condition());
    });
    r.add(u"IzaberiDatoteku2"_s, K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The dialog runs modally on the stack; an ending other than Accepted, closing it
        // included, counts as Cancelled.
        ExportFileDialog dialog(call.caller);
        return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    });
    const struct { const char *name; RegistryPrint::Kind kind; } prints[] = {
        {"IspisGrla", RegistryPrint::Kind::Animals},
        {"IspisBoksova", RegistryPrint::Kind::Pens},
        {"IspisGrlaBoks", RegistryPrint::Kind::PenAnimals},
    };
    for (const auto &p : prints) {
        // Copied out of the table so the lambda can hold it by value: the handler runs long after
        // this local array is gone.
        const RegistryPrint::Kind kind = p.kind;
        // Started by name: no list's query at hand, every animal (of the pen).
        r.add(QString::fromLatin1(p.name), K::Report, S::CallersSession, [kind](const ui::ProcedureCall &call) {
            return runRegistryPrint(*call.session, kind, QString(), call.caller);
        });
    }
    // The blank cards: one animal's straight to the preview, an owner's after the output choice.
    const struct { const char *name; BlankCard card; } blanks[] = {
        {"BlankoKartonLek", BlankCard::Treatment},
        {"BlankoKartonO", BlankCard::Insemination},
        {"BlankoKartonOV", BlankCard::OwnersInseminations},
    };
    for (const auto &b : blanks) {
        const BlankCard card = b.card;
        r.add(QString::fromLatin1(b.name), K::Report, S::CallersSession, [card](const ui::ProcedureCall &call) {
            // The controller and the request both belong to this object, so it has to stay alive
            // until the run returns.
            const std::unique_ptr<report::ViewReport> print = blankCard(*call.session, card);
            return card == BlankCard::OwnersInseminations
                       ? reportui::runReport(print->controller(), print->request(), call.caller)
                       : reportui::runReportPreview(print->controller(), print->request(), call.caller);
        });
    }
    // The print of a cow's natural matings is not provided: its name answers so.
    r.add(u"IspisPripustaK"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
    // These calls take no registry: they reach beyond r, whichever registry this function is
    // filling.
    ui::registerPicker(Majke::def(), u"VidiMajke"_s);
    ui::registerPicker(Ocevi::def(), u"IzborIDotac"_s);
}

} // namespace goveda
