#include "commissionprint.h"

#include "commissionsend.h"

#include "common/frame/copiesdialog.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/page.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/printeroutput.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtPrintSupport/QPrinter>

namespace common::shows {

namespace {

const CommissionPrintIo *g_printIo = nullptr;

// A print that could not be made, told as the report window tells one: what
// happened and what to do, then the engine's words on a line of their own.
void tellFailure(const QString &whatAndWhatToDo, const QString &engineWords, QWidget *parent)
{
    ui::MessageBox::show(whatAndWhatToDo + QStringLiteral("\n") + engineWords, QString(), ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, false, parent);
}

// A pass that failed (`pass` null: the program gave none): a failure worded
// for the user (the program's, the data layer's or a file's: what happened
// and what to do, the engine's words after) stands as it is under the first
// line; the engine's words alone (a server's error has lines of its own:
// DETAIL, HINT) get what to do before them, a query of the list that was not
// accepted the advice to mend it.
void tellFailedPass(report::ViewReport *pass, QWidget *parent)
{
    const QString what = QStringLiteral("Ispis nije uspeo: zapisnik nije prikazan, odštampan ni upisan u datoteku.");
    const QString error = pass ? pass->controller().errorString() : QString();
    const QString toDo = pass && pass->controller().failure() == report::ReportFailure::Query
                             ? QStringLiteral(" Ispravite upit (ili ga obrišite) u listi, pa pokušajte ponovo.")
                             : QStringLiteral(" Pokušajte ponovo; ako se greška ponovi, javite je podršci.");
    if (pass && pass->controller().errorWorded())
        tellFailure(what, error, parent);
    else if (error.trimmed().isEmpty())
        ui::MessageBox::show(what + toDo, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                             parent);
    else
        tellFailure(what + toDo, error, parent);
}

CommissionPrintIo defaultPrintIo(QWidget *parent, const CommissionPrintRun &run)
{
    CommissionPrintIo io;
    // The number the copies dialog answers goes to the printer; a print that
    // does not ask prints the program's last number.
    auto asked = std::make_shared<std::optional<int>>();
    io.askCopies = [parent, asked] {
        ui::ProcedureCall call;
        *asked = common::askCopies(ui::ProcedureRegistry::program(), call, parent);
        return asked->has_value();
    };
    io.chooseOutput = [parent]() -> std::optional<report::OutputChoice> {
        reportui::OutputTargetDialog chooser(&ui::AppState::instance().printer(), parent);
        return chooser.chooseOutput(QString());
    };
    io.runPass = [parent](report::ReportController &controller, report::ReportRequest &request) {
        reportui::ReportProgressWindow window(parent);
        return window.run(controller, request);
    };
    io.deliver = [parent, run, asked](const report::PageCollector &pages, const report::OutputChoice &choice) {
        if (choice.target == report::OutputChoice::Target::Pdf) {
            report::PdfReportWriter pdf;
            pdf.setFileName(choice.fileName);
            pdf.setScanCopy(true, 200);
            report::PdfDocumentInfo info;
            info.title = run.pdfTitle.isEmpty() ? QStringLiteral("Grla") : run.pdfTitle;
            info.subject = run.pdfSubject.isEmpty() ? QStringLiteral("Zapisnik") : run.pdfSubject;
            info.author = run.pdfAuthor;
            info.keywords = run.pdfKeywords;
            pdf.setDocumentInfo(info);
            bool ok = pdf.begin(pages.name, pages.sheet);
            for (const report::Page &p : pages.pages)
                ok = ok && pdf.addPage(p);
            ok = pdf.end() && ok;
            if (!ok)
                tellFailure(QStringLiteral("Datoteka zapisnika nije upisana; prethodna je ostala kakva je bila. Proverite "
                                           "da li se u fasciklu može upisivati i da li na disku ima mesta, pa "
                                           "pokušajte ponovo."),
                            pdf.errorString(), parent);
            return ok;
        }
        reportui::PrintPreviewDialog preview(pages.name, nullptr, parent);
        if (!preview.present(pages))
            return false;
        QPrinter &printer = ui::AppState::instance().printer();
        report::PrinterOutput out(&printer, std::max(1, asked->value_or(ui::AppState::instance().numberOfCopies())));
        bool ok = out.begin(pages.name, pages.sheet);
        for (const report::Page &p : pages.pages)
            ok = ok && out.addPage(p);
        ok = out.end() && ok;
        if (!ok)
            tellFailure(QStringLiteral("Zapisnik nije odštampan. Proverite da li je štampač uključen i spreman, pa "
                                       "pokušajte ponovo."),
                        out.errorString(), parent);
        return ok;
    };
    return io;
}

} // namespace

void setCommissionPrintIo(const CommissionPrintIo *io)
{
    g_printIo = io;
}

QString commissionClosingMessage(const QString &code, bool sendOn, const QString &engineWords)
{
    if (code == QStringLiteral(".")) {
        QString told = QStringLiteral("Došlo je do greške prilikom slanja komisijskog zapisnika\nNijedno grlo nije "
                                      "poslato u GOO, pa zapisnik nema kod i ne može se overiti. Proverite vezu sa "
                                      "serverom GOO i odštampajte zapisnik ponovo sa slanjem.");
        if (!engineWords.trimmed().isEmpty())
            told += QStringLiteral("\n") + engineWords.trimmed();
        return told;
    }
    if (sendOn && !code.isEmpty())
        return QStringLiteral("Uspešno je poslan i komisijski zapsinik pod oznakom: ") + code.trimmed();
    return QStringLiteral("Ovaj komisijski zapisnik nije poslat u GOO nema kod i ne moze se overiti!");
}

ui::ResponseCode runCommissionPrint(data::Session &session, const CommissionPrintRun &run, QWidget *parent)
{
    // A service the installed ones leave empty is the program's own.
    CommissionPrintIo io = defaultPrintIo(parent, run);
    if (g_printIo) {
        const CommissionPrintIo &given = *g_printIo;
        if (given.askCopies)
            io.askCopies = given.askCopies;
        if (given.chooseOutput)
            io.chooseOutput = given.chooseOutput;
        if (given.runPass)
            io.runPass = given.runPass;
        if (given.deliver)
            io.deliver = given.deliver;
        io.beforeRow = given.beforeRow;
    }
    if ((run.sends || run.asksCopies) && !io.askCopies())
        return ui::ResponseCode::Cancelled;
    bool sendOn = false;
    QString code;
    QString sendError;   // the engine's words of a send that failed
    if (run.sends
        && ui::MessageBox::show(QStringLiteral("Konacna vrezija komisijskog zapisnika, zelite li je automatski poslati i u GOO?"),
                                QStringLiteral("eIzvestaj"), run.sendQuestionIcon, QStringLiteral("Da|Ne"), 2, false, parent)
               == 1) {
        sendOn = true;
        code = sendCode(core::Clock::current().now());
    }
    auto finish = [&](ui::ResponseCode response) {
        if (run.asksCopies && !run.sends)
            ui::AppState::instance().printer().setCopyCount(1);
        if (run.sends) {
            ui::AppState::instance().printer().setCopyCount(1);
            const bool failed = code == QStringLiteral(".");
            ui::MessageBox::show(commissionClosingMessage(code, sendOn, sendError), QString(),
                                 failed ? ui::MessageIcon::Exclamation : ui::MessageIcon::Information,
                                 QStringLiteral("&OK"), 1, false, parent);
        }
        return response;
    };
    const std::optional<report::OutputChoice> choice = io.chooseOutput();
    if (!choice) {
        sendOn = false;
        code.clear();
        return finish(ui::ResponseCode::Cancelled);
    }
    report::PageCollector pages;
    QList<QVariantMap> printed;
    {
        const std::unique_ptr<report::ViewReport> pass = run.pass(code, sendOn ? &printed : nullptr);
        // A program that could not lay the record out gives no pass: told as a failed one, nothing sent.
        report::ReportOutcome outcome = report::ReportOutcome::Failed;
        if (pass) {
            pass->controller().setFixedOutput(&pages);
            outcome = io.runPass(pass->controller(), pass->request());
        }
        if (outcome == report::ReportOutcome::Failed)
            tellFailedPass(pass.get(), parent);
        if (outcome != report::ReportOutcome::Completed) {
            sendOn = false;
            code.clear();
            return finish(ui::ResponseCode::Cancelled);
        }
    }
    if (sendOn) {
        CentralRows rows;
        rows.table = run.central;
        rows.codeColumn = run.codeColumn;
        rows.organisationId = run.organisationId;
        rows.rows = printed;
        const SendResult sent = sendRows(session, rows, QDateTime::fromString(code, QStringLiteral("yyyy-MM-dd-hhmmss")),
                                         io.beforeRow);
        const QString footer = sent.sent ? sent.code : QStringLiteral(".");
        if (!sent.sent)
            sendError = sent.error;
        if (footer != code) {
            // The pages carry the code the rows went under, or "." when none went:
            // laid out again apart, so a second pass that fails leaves no pages
            // with another code, nor a part of the record, to print.
            code = footer;
            const std::unique_ptr<report::ViewReport> again = run.pass(code, nullptr);
            report::PageCollector repaged;
            if (!again || again->runTo(repaged) != report::ReportOutcome::Completed) {
                tellFailedPass(again.get(), parent);
                return finish(ui::ResponseCode::Cancelled);
            }
            pages = std::move(repaged);
        }
    }
    const bool delivered = io.deliver(pages, *choice);
    return finish(delivered ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
}

} // namespace common::shows
