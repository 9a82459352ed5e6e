/*
 * Connects procedure names to the code that prints contracts and owner forms, exports owners and
 * imports D-register numbers. registerLetterProcedures gives the registry handlers that receive a
 * ProcedureCall; a print handler builds a print object and passes its controller and request to
 * reportui, and the import runs as a process with a progress callback. Two things outlive a call:
 * the session's letter queue, which printContract empties, and the kept SubsidyCalculation, which
 * the settings procedure is given and the calculated subsidy form then uses. Where a form needs
 * the working year, it is asked for before the form is built.
 */
#include "letterprocedures.h"

#include "contracts.h"
#include "dregister.h"
#include "lettersupport.h"
#include "kraveownerexport.h"
#include "ownerforms.h"
#include "ownerprints.h"

#include "common/applications/subsidysettings.h"
#include "common/frame/workingyear.h"
#include "common/finance/letterwindows.h"
#include "families/cattle/owners/ownerletters.h"
#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/owners/ownerexportrun.h"
#include "krave_dict/tables/IZVSTAV.h"
#include "krave_dict/tables/PISMA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/error.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtCore/QDir>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// ---- Prints --------------------------------------------------------------

// The highlighted owner's contract of type `code`, printed; the list's queue
// is emptied afterwards whatever the print did.
ui::ResponseCode printContract(const ui::ProcedureCall &call, const QString &code)
{
    // The queue is attached to the session and outlives this call, so both ways out have to empty
    // it; documents left behind could turn up in a later print.
    common::LetterQueue &queue = call.session->attachment<common::LetterQueue>();
    // A contract that could not be read is told and not printed, not even blank.
    if (mergeContract(*call.session, queue, code, Organisation::fromSettings(), call.caller) == 0) {
        queue.clear();
        return ui::ResponseCode::Cancelled;
    }
    // The inner block ends the print object, which was built on the queue's documents, before the
    // queue is cleared.
    ui::ResponseCode response;
    {
        common::LetterPrint print(call.name, queue.documents());
        response = reportui::runReport(print.controller(), print.request(), call.caller);
    }
    queue.clear();
    return response;
}

// The forms that count or ask for the working year: without one nothing is printed.
bool wantsWorkingYear(OwnerForm::Kind kind)
{
    return kind == OwnerForm::Kind::Application || kind == OwnerForm::Kind::Subsidy
           || kind == OwnerForm::Kind::SubsidyCalculated;
}

// Shared by the forms for one owner. The year question has to come before OwnerForm is built,
// because its constructor reads the held year. The order stays empty, as only the application form
// looks at it, and that one has its own handler.
ui::ResponseCode ownerForm(const ui::ProcedureCall &call, OwnerForm::Kind kind, const SubsidyCalculation &calc = {})
{
    if (wantsWorkingYear(kind) && !common::workingYear(call.caller))
        return ui::ResponseCode::Cancelled;
    OwnerForm form(*call.session, kind, QString(), calc);
    return reportui::runReportPreview(form.controller(), form.request(), call.caller);
}

// The subsidy's values, kept while the program runs (the copies keep their last choice).
SubsidyCalculation &subsidyCalculation()
{
    // Returned by reference, so the object handed to the settings window is the very one
    // IspisPodsticajAP passes to its form afterwards.
    return ui::AppState::instance().keptInput<SubsidyCalculation>(u"letters.subsidyCalculation"_s);
}

// "PODSTICAJ": the number of animals, the amount per animal and the copies.
ui::ResponseCode subsidySettings(const ui::ProcedureCall &call)
{
    // Nothing is read from the table here: the count is whatever the session's IZVSTAV buffer
    // holds at the time of the call, or 0 when the call brings no session.
    const int animals = call.session ? call.session->record<IZVSTAV>().BROJ_GRLA : 0;
    return common::subsidySettings(call, subsidyCalculation(), animals);
}

ui::ResponseCode importDRegister(const ui::ProcedureCall &call)
{
    // The file is sought in the process's current directory, so the folder the program works in at
    // that moment decides which file is read.
    const QString path = QDir::current().filePath(DRegisterImport::fileName());
    // failedMessage tells failures apart by their origin. AccessDenied with an empty SQL state is
    // taken as the file's own failure and its text is shown as it is; the others get the fixed
    // advice with the engine's words appended.
    const ui::ProcessDeclaration importing{.procedure = u"PreuzmiDRegistar"_s,
                                           .title = u"PREUZIMANJE PODATAKA IZ D REGISTRA ..."_s,
                                           .cancellable = false,
                                           .doneText = QString(),
                                           .cancelledText = QString(),
                                           .failedMessage = [](const data::Result &failed) {
                                               // The file's own failures are worded with what to do.
                                               if (failed.code() == data::AccessDenied && failed.error().sqlState().isEmpty())
                                                   return u"Preuzimanje nije uspelo: "_s + failed.text();
                                               // The numbers are written in one transaction: none of them stays.
                                               return u"Preuzimanje nije uspelo: čitanje ili upis u bazu podataka nije "
                                                      "uspeo, pa nijedan broj nije upisan. Proverite vezu sa bazom i "
                                                      "pokrenite preuzimanje ponovo; ako se greška ponovi, javite je "
                                                      "podršci.\n"_s
                                                      + failed.error().engineWords().trimmed();
                                           }};
    // Declared outside the process because the summary below reads it after runProcess has
    // returned.
    DRegisterImport::Outcome outcome;
    const ui::ResponseCode response = ui::runProcess(importing, [&](ui::ProcessRun &run) {
        return DRegisterImport::run(*call.session, path, &outcome, [&run](int line, int lines, int written) {
            run.setRange(lines);
            run.setProgress(line);
            run.setText(u"PREUZETO: %1    RED: %2"_s.arg(written, 5).arg(line, 5));
            // The answer is not used: the process is declared not cancellable, and the import's
            // callback returns nothing that could stop it.
            run.keepGoing();
        });
    }, call.caller);
    // The counts are reported only for a completed run; a failed one has already been worded by
    // failedMessage.
    if (response != ui::ResponseCode::Completed)
        return response;
    QString text = u"Ukupno upisano: %1"_s.arg(outcome.written);
    if (outcome.badLines > 0) {
        text += u"\nPreskočeno neispravnih redova: %1"_s.arg(outcome.badLines);
        // Each skipped line with its reason, so that the file can be mended;
        // a long list is cut to what a message box holds.
        constexpr int kShownLines = 20;
        // With 23 bad lines the first 20 are listed and the text ends with "... i još 3". The size
        // is cast to int so that it is compared with signed numbers.
        for (int i = 0; i < int(outcome.bad.size()) && i < kShownLines; ++i)
            text += u"\nred %1: %2"_s.arg(outcome.bad[i].line).arg(outcome.bad[i].reason);
        if (int(outcome.bad.size()) > kShownLines)
            text += u"\n... i još %1"_s.arg(int(outcome.bad.size()) - kShownLines);
    }
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

// The print object is a local and must live until runReport returns, since the run works on its
// controller and request.
ui::ResponseCode runOwnerPrint(data::Session &session, bool byPlace, const QString &query, QWidget *parent)
{
    OwnerPrint print(session, byPlace ? OwnerPrint::Kind::ByPlace : OwnerPrint::Kind::ByCode, query);
    return reportui::runReport(print.controller(), print.request(), parent);
}

// Handlers with CallersSession can rely on what the caller's record buffers hold, such as the
// highlighted owner's SH_UGOVORA or SH_VLASNIKA. A handler moved to a session of its own would no
// longer see that row.
void registerLetterProcedures(ui::ProcedureRegistry &r)
{
    cattle::registerLetterTemplates<PISMA>(r);
    cattle::registerMarkerHelp(r, {.okTip = QString()});
    r.add(u"IspisUgovora"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return printContract(call, call.session->record<VLASNICI>().SH_UGOVORA);
    });
    r.add(u"IspisLUgovora"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The contract code is fixed here, so this print does not depend on the type stored with
        // the owner.
        return printContract(call, QString::fromLatin1(kFrameworkContract));
    });
    // No letter made yet: nothing to show.
    r.add(u"IspisPisma"_s, K::Report, S::CallersSession, &common::printLetterQueue);
    r.add(u"IspisVlasnikaSifra"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runOwnerPrint(*call.session, false, call.handed.query, call.caller);
    });
    r.add(u"IspisVlasnikaMesto"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runOwnerPrint(*call.session, true, call.handed.query, call.caller);
    });
    r.add(u"IspisPodatakaV"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        OwnerPrint print(*call.session, OwnerPrint::Kind::DataSheet);
        return reportui::runReport(print.controller(), print.request(), call.caller);
    });
    r.add(u"ExportVlasnici"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        return common::runOwnerExport(call,
                                      {.name = OwnerExport::fileName(Internal::firmName()),
                                       .folder = QDir::currentPath(),
                                       .title = u"Process Promene"_s,
                                       .cancelledText = QString()},
                                      [&call](const QString &path, const QString &query, const auto &progress,
                                              bool *cancelled) {
                                          return OwnerExport::write(*call.session, path, query, progress, cancelled);
                                      });
    });
    // This form sets no filter on the highlighted owner, so it needs nothing from the caller's
    // buffers and can run in its own session.
    r.add(u"IspisPrijava"_s, K::Report, S::OwnSession, [](const ui::ProcedureCall &call) {
        if (!common::workingYear(call.caller))
            return ui::ResponseCode::Cancelled;
        // The chosen text itself goes to OwnerForm, which compares it with "po prezimenu"; closing
        // the dialog without a choice gives no value and prints nothing.
        const std::optional<QString> order = reportui::chooseOrder(OwnerForm::applicationOrders(), call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        OwnerForm form(*call.session, OwnerForm::Kind::Application, *order);
        return reportui::runReport(form.controller(), form.request(), call.caller);
    });
    r.add(u"IspisZahtevZem"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ownerForm(call, OwnerForm::Kind::LandRequest); });
    r.add(u"IspisKoordinacija"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ownerForm(call, OwnerForm::Kind::Coordination); });
    r.add(u"IspisPodsticaj"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ownerForm(call, OwnerForm::Kind::Subsidy); });
    r.add(u"PostavkePodsticaj"_s, K::PlainWindow, S::CallersSession, &subsidySettings);
    r.add(u"IspisPodsticajAP"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The year first, before its figures are asked.
        if (!common::workingYear(call.caller))
            return ui::ResponseCode::Cancelled;
        // The settings are called through the registry with the same call, so they see the
        // caller's session and its IZVSTAV row. Any response but Completed stops the print, and
        // the kept figures are read only after that.
        if (ui::ProcedureRegistry::forCall(call).call(u"PostavkePodsticaj"_s, ui::RequestCode::None, call, call.caller)
            != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        return ownerForm(call, OwnerForm::Kind::SubsidyCalculated, subsidyCalculation());
    });
    // Marked as writing data, unlike the other procedures added one by one above.
    r.add(u"PreuzmiDRegistar"_s, K::Process, S::OwnSession, &importDRegister, ui::DataUse::Writes);
}

} // namespace krave
