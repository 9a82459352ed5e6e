/*
 * Registers certificate procedures by name and supplies the bodies that run them. Each call works
 * on the caller's session: the sheet procedures take the animal, place and owner from its records
 * and hand them to the female-sheet functions, while a dispatcher reads the animal's sex and
 * passes the call on by name. The window runs share one function, told apart by the run captured
 * at registration.
 */
#include "certificateprocedures.h"

#include "femalesheet.h"
#include "sheetruns.h"

#include "families/cattle/certificates/sheetprocedure.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// MlistKrava: the current animal's sheet on the printer (with preview) or as its PDF file.
ui::ResponseCode printFemaleSheet(const ui::ProcedureCall &call)
{
    data::Session &session = *call.session;
    return printFemaleSheetChoice(session, session.record<GRLA>(), session.record<MESTA>().NAZIV,
                                  session.record<VLASNICI>().IME, call.caller);
}

// MlistKrava2pdf: the file without asking; a cancelled sheet answers
// Cancelled, which the run that called it takes for its stop request.
ui::ResponseCode writeFemaleSheet(const ui::ProcedureCall &call)
{
    data::Session &session = *call.session;
    // The lambda borrows session by reference, so it may run only within this call.
    return cattle::writeSheetPdfProcedure(
        call, [&](common::StopRequest *stop, QWidget *parent, QString *path, QString *error, bool *unread) {
            return writeFemaleSheetPdf(session, session.record<GRLA>(), session.record<MESTA>().NAZIV,
                                       session.record<VLASNICI>().IME, stop, parent, path, error, unread);
        });
}

// A dispatcher: the bull's procedure for sex "M", the female's for any other.
ui::ProcedureEntry bySex(const QString &bulls, const QString &females)
{
    return [bulls, females](const ui::ProcedureCall &call) {
        // The sex is read at each call, not at registration, so one entry serves whichever animal
        // the session holds then.
        const QString name = sheetIsBulls(call.session->record<GRLA>()) ? bulls : females;
        return ui::ProcedureRegistry::forCall(call).call(name, call.request, call, call.caller, call.handed);
    };
}

ui::ResponseCode runSheetWindow(const ui::ProcedureCall &call, SheetRun run)
{
    data::Session &session = *call.session;
    const QString query = call.handed.query;
    common::PdfRunWindow window(sheetRunMember(run), call.caller);
    // The work is made from the window itself, so the window has to exist first, and exec() comes
    // after it has its work; closing without acceptance answers Cancelled.
    window.setWork(sheetRunWork(run, window, session, query));
    return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

void registerCertificateProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"MlistKrava"_s, K::Report, S::CallersSession, &printFemaleSheet);
    r.add(u"MlistKrava2pdf"_s, K::Report, S::CallersSession, &writeFemaleSheet);
    r.add(u"MlistPoPolu2pdf"_s, K::Process, S::CallersSession, bySex(u"MlistBik2pdf"_s, u"MlistKrava2pdf"_s));
    r.add(u"MlistPoPolu"_s, K::Process, S::CallersSession, bySex(u"MlistBik"_s, u"MlistKrava"_s));
    r.add(u"TelenjaPoPolu"_s, K::Process, S::CallersSession, bySex(u"TelenjaBik"_s, u"Telenja"_s));
    // These names are registered so that a call finds an entry, which answers notDefined with the
    // called name.
    for (const char *name : {"Ispis1KartonaBik", "SpisakPodsticaj", "IspisUsluga"})
        r.add(QString::fromLatin1(name), K::Report, S::CallersSession,
              [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
    // run is captured by value because the entry outlives the loop variable.
    for (const SheetRun run : sheetRuns)
        r.add(sheetRunMember(run).procedure, K::PlainWindow, S::CallersSession,
              [run](const ui::ProcedureCall &call) { return runSheetWindow(call, run); });
}

} // namespace goveda
