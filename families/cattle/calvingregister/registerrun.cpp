/*
 * Runs the register's prints, the sending of the e-register and the export from the program's
 * declaration and the application's state. printRegister picks one of two prints by the book's
 * name, while the print by date and the export are entered directly. registerPrintValues gathers
 * the texts and the period that the prints share. The register of matings has the strictest order:
 * copies, consent to send, output, sending, printing, closing message. The code obtained by
 * sending is printed at its foot, so the sending must come first.
 */
#include "families/cattle/calvingregister/registerrun.h"

#include "common/frame/copiesdialog.h"
#include "common/calvingregister/filenamedialog.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/report/reportservices.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>

#include <optional>
#include <utility>

namespace cattle {
using namespace ::common;

namespace {

// The program declares names of settings, not their texts; the text is looked up at the time of
// use.
QString runSetting(const QString &name)
{
    return ui::AppState::instance().setting(name);
}

// An empty result means the question was cancelled, and the callers then stop before printing.
std::optional<int> askRegisterCopies(QWidget *parent)
{
    ui::ProcedureCall call;
    return askCopies(ui::ProcedureRegistry::program(), call, parent);
}

// The printer belongs to the application state and outlives the print, so a copy count left on it
// would still be there for the next job.
void registerCopiesBackToOne()
{
    ui::AppState::instance().printer().setCopyCount(1);
}

// The print onto the output chosen before: its window, the preview before
// the printer, and a failure said.
ui::ResponseCode runOntoChosen(report::ReportController &controller, report::ReportRequest &request,
                               const report::OutputChoice &choice, QWidget *parent)
{
    // Wraps a choice made earlier so the runner does not have to ask again; it is a local that
    // lives until the run returns.
    report::ChosenOutput chosen(choice);
    controller.setPrinter(&ui::AppState::instance().printer());
    return reportui::runReportWith(controller, request, chosen, parent);
}

} // namespace

// Fills what the prints have in common. The copies stay at 1 and the code stays empty, and a
// caller that needs others sets them before it builds the print.
RegisterPrintValues registerPrintValues(const RegisterProgram &program, const RegisterBook &book)
{
    const ui::AppState &state = ui::AppState::instance();
    RegisterPrintValues v;
    v.firm = runSetting(program.organisationName);
    v.address = runSetting(program.address);
    v.place = runSetting(program.place);
    // A report date of 0 counts as not set, and today's date is printed in its place.
    v.reportDay = state.period().reportDate ? state.period().reportDate : state.today();
    v.book = registerText(book.code);
    v.bookName = registerText(book.name);
    v.from = state.period().from;
    v.to = state.period().to;
    v.staffBasic = runSetting(program.staffBasic);
    v.staffZootechnician = runSetting(program.staffZootechnician);
    v.excludedOwner = program.excludedOwner;
    v.datePlaceThird = program.datePlaceThird;
    v.idPicture = program.idPicture;
    v.sirePicture = program.sirePicture;
    v.headerWidth = program.headerWidth;
    return v;
}

// Offers a single order, so the dialog serves as a confirmation: cancelling it ends here before a
// print is built.
ui::ResponseCode printRegisterByDate(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                     const QString &query, QWidget *parent)
{
    const std::optional<QString> order = reportui::chooseOrder({QStringLiteral("PO DATUMU")}, parent);
    if (!order)
        return ui::ResponseCode::Cancelled;
    RegisterPrint print(session, program.tables, RegisterPrint::Kind::ByDate, registerPrintValues(program, book), query);
    // Declared outside the condition because the controller is given its address and uses it
    // during the run below.
    report::PdfReportWriter scanned;
    if (program.byDateScanCopy) {
        scanned.setScanCopy(true, 200);
        print.controller().setPdfWriter(&scanned);
    }
    return reportui::runReport(print.controller(), print.request(), parent);
}

// The Latin register of a book kept apart, which is printed without any sending.
ui::ResponseCode printRegisterBG(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                 const QString &query, QWidget *parent)
{
    RegisterPrintValues values = registerPrintValues(program, book);
    // A program that does not ask keeps the one copy of the default values, and the shared
    // printer's count is then left alone below.
    if (program.bookAsksCopies) {
        const std::optional<int> asked = askRegisterCopies(parent);
        if (!asked)
            return ui::ResponseCode::Cancelled;
        values.copies = *asked;
    }
    RegisterPrint print(session, program.tables, RegisterPrint::Kind::Book, values, query);
    const ui::ResponseCode done = reportui::runReport(print.controller(), print.request(), parent);
    if (program.bookAsksCopies)
        registerCopiesBackToOne();
    return done;
}

// Copies, consent and output are settled before anything is sent, because a sending cannot be
// taken back by cancelling a later dialog. A refused or failed sending does not stop the print.
ui::ResponseCode printRegisterOfMatings(const RegisterProgram &program, data::Session &session,
                                       const RegisterBook &book, const QString &query, QWidget *parent)
{
    const std::optional<int> asked = askRegisterCopies(parent);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    RegisterPrintValues values = registerPrintValues(program, book);
    values.copies = *asked;
    // The e-register: offered when the organisation may send.
    bool sendOn = eRegisterAllowed(session, runSetting(program.registrationNumber), program.switchTable,
                                   program.switchFlag);
    // Button 1 is "Da". Any other answer turns the sending off and the register is still printed.
    if (sendOn
        && ui::MessageBox::show(QStringLiteral("Konacna vrezija registra, zelite li je automatski poslati i u GOO?"),
                                QStringLiteral("eRegistar"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 1,
                                false, parent)
               != 1)
        sendOn = false;
    // The output first: a cancelled choice prints and sends nothing.
    ui::AppState &state = ui::AppState::instance();
    std::optional<report::OutputChoice> choice;
    {
        // Built just to learn the report's name for the output dialog and never run; the block
        // ends its life before the sending starts.
        RegisterPrint named(session, program.tables, RegisterPrint::Kind::Breeding, values, query);
        reportui::OutputTargetDialog target(&state.printer(), parent);
        choice = target.chooseOutput(named.controller().definition().name);
    }
    if (!choice) {
        // This way out also resets the copies, since they were asked for above.
        registerCopiesBackToOne();
        return ui::ResponseCode::Cancelled;
    }
    QString code;
    int leftOut = 0;
    QString leftOutUncounted;
    // Skipped without consent; the code then stays empty and so does its line at the foot.
    if (sendOn) {
        // Exactly the calvings the register lists go, under the code its foot prints.
        RegisterPrint listing(session, program.tables, RegisterPrint::Kind::Breeding, values, query);
        // The listing has the same kind, values and query as the print below, so both select by
        // the same conditions. It is a separate object because listing spends a print.
        const std::optional<QStringList> listed = listing.listedCalvings(program.tables.rowId);
        // A code proposed from the current time; a successful sending replaces it with the code it
        // returns.
        code = eRegisterCode(core::Clock::current().now());
        // When the listing could not run, nothing is sent and the code becomes ".", the same mark
        // a failed sending leaves.
        if (listed)
            sendRegisterWithCode(program, session, book, &code, parent, *listed, &leftOut, &leftOutUncounted);
        else
            code = QStringLiteral(".");
    }
    // Must precede the print below, whose foot takes the code over at construction.
    values.code = code;
    ui::ResponseCode done;
    {
        RegisterPrint print(session, program.tables, RegisterPrint::Kind::Breeding, values, query);
        done = runOntoChosen(print.controller(), print.request(), *choice, parent);
    }
    registerCopiesBackToOne();
    // Shown whatever the print's outcome was, as it also reports on the sending: the code, whether
    // it was wanted, and the calvings left out decide both the text and the icon.
    ui::MessageBox::show(eRegisterClosingMessage(code, sendOn, leftOut, leftOutUncounted), QString(),
                         eRegisterClosingWarns(code, sendOn, leftOut, leftOutUncounted) ? ui::MessageIcon::Exclamation
                                                                                         : ui::MessageIcon::Information,
                         QStringLiteral("&OK"), 1, false, parent);
    return done;
}

// An underscore in the book's name marks a book kept apart: "A_1" goes to the Latin register, "A1"
// to the register of matings with its offer to send.
ui::ResponseCode printRegister(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                               const QString &query, QWidget *parent)
{
    return registerText(book.name).contains(QLatin1Char('_'))
               ? printRegisterBG(program, session, book, query, parent)
               : printRegisterOfMatings(program, session, book, query, parent);
}

// `code` is read and written and must not be null: it brings the proposed code in and takes out
// the final one, or "." on failure. `leftOut` and `leftOutUncounted` may be null and are written
// only after a successful sending.
void sendRegisterWithCode(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                          QString *code, QWidget *parent, const std::optional<QStringList> &listed, int *leftOut,
                          QString *leftOutUncounted)
{
    const ui::AppState &state = ui::AppState::instance();
    const ereports::Organisation organisation{runSetting(program.organisationName),
                                              runSetting(program.registrationNumber)};
    const ereports::Period period{0, state.period().from, state.period().to};
    // The result of the process is discarded, so this text, set inside the lambda, is what tells
    // the code after it that the sending failed.
    QString failure;
    const ui::ProcessDeclaration sending{.procedure = QStringLiteral("PosaljiERegistar"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery,
                                         .cancellable = false,
                                         .doneText = QString(),
                                         .cancelledText = QString(),
                                         .failedMessage = [](const data::Result &r) { return r.text(); },
                                         .failedIcon = ui::MessageIcon::Exclamation};
    (void)ui::runProcess(sending, [&](ui::ProcessRun &run) -> data::Result {
        // With four steps the sending moves the bar itself through `advance`; otherwise it gets an
        // empty function and the bar jumps from 0 to 1 once the call is back.
        run.setRange(program.sendInFourSteps ? 4 : 1);
        const std::function<void()> advance = [&run] { run.step(); };
        const ERegisterOutcome out = sendERegister(session, program.eRegisterRow(), QStringLiteral("p.") + program.tables.book,
                                                   organisation, period, *code, book.code, listed,
                                                   QStringLiteral("p.") + program.tables.rowId,
                                                   program.sendInFourSteps ? advance : std::function<void()>());
        if (!program.sendInFourSteps)
            run.setProgress(1);
        if (out.sent) {
            *code = out.code;
            if (leftOut)
                *leftOut = out.leftOut;
            if (leftOutUncounted)
                *leftOutUncounted = out.leftOutUncounted;
        }
        // Returning an error makes the process window show the failure, through failedMessage,
        // with the exclamation icon.
        if (!out.sent) {
            failure = eRegisterFailure(out);
            return data::Error(data::BackEndError, failure);
        }
        return {};
    }, parent);
    if (!failure.isEmpty())
        *code = QStringLiteral(".");
}

// Asks for a file and writes the book's births of the period to it, narrowed by the list's query,
// with progress and a way to stop.
ui::ResponseCode exportRegister(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                const QString &query, QWidget *parent)
{
    const ui::AppState &state = ui::AppState::instance();
    RegisterExportRequest request{runSetting(program.organisationName), registerText(book.name), state.period().from,
                                  state.period().to, query};
    // One switch governs two things: the export limited to the book's code, and the register's
    // order.
    if (program.exportByBook)
        request.book = registerText(book.code);
    request.registerOrder = program.exportByBook;
    common::ExportFileTexts texts;
    // An empty filter in the declaration leaves the dialog's default in place.
    if (!program.exportFilter.isEmpty())
        texts.filter = program.exportFilter;
    const std::optional<QString> name =
        chooseExportFile(RegisterExport::proposedName(request.firm, request.bookName), texts, parent);
    // A name of blanks alone is treated like a cancelled dialog, so no path is made from it.
    if (!name || name->trimmed().isEmpty())
        return ui::ResponseCode::Cancelled;
    const QString path = RegisterExport::resolvedPath(*name);
    const ui::ProcessDeclaration exporting{.procedure = QStringLiteral("ExportKnjigeRegistar"),
                                           .title = program.exportTitle,
                                           .recordsText = !program.exportTitle.isEmpty(),
                                           .doneText = QString(),
                                           .cancelledText = QString(),
                                           .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(exporting, [&](ui::ProcessRun &run) {
        run.setRange(100);
        bool cancelled = false;
        // The callback both reports the percentage and answers whether to go on; a false answer
        // stops the writing, and `cancelled` tells that apart from an ordinary end.
        const data::Result r = RegisterExport::write(session, program.tables, path, request, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        // A stop is reported only when the writing itself succeeded. If it failed as well, the
        // error is returned, so a cancel does not hide it.
        return r && cancelled ? run.stopped() : r;
    }, parent);
}

} // namespace cattle
