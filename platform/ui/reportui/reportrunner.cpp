#include "platform/ui/reportui/reportrunner.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/reportservices.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace reportui {

namespace {

// The printer without asking: the preview comes before anything is printed.
class PreviewOnlyChooser : public report::OutputChooser
{
public:
    std::optional<report::OutputChoice> chooseOutput(const QString &) override { return report::OutputChoice{}; }
};

// What the user is to do after a failure in `where`, told after what happened.
QString whatToDo(report::ReportFailure where)
{
    switch (where) {
    case report::ReportFailure::Rows:
        return QStringLiteral("Ispis nije uspeo: podaci izveštaja nisu pročitani, pa izveštaj nije prikazan, "
                              "odštampan ni upisan u datoteku. Pokušajte ponovo; ako se greška ponovi, javite je "
                              "podršci.");
    case report::ReportFailure::Query:
        return QStringLiteral("Ispis nije uspeo: upit liste nije prihvaćen, pa izveštaj nije prikazan, odštampan ni "
                              "upisan u datoteku. Ispravite upit (ili ga obrišite) u listi, pa pokušajte ponovo.");
    case report::ReportFailure::PdfFile:
        return QStringLiteral("Ispis nije uspeo: PDF datoteka nije upisana. Izaberite drugi folder ili drugo ime "
                              "datoteke, pa pokušajte ponovo.");
    case report::ReportFailure::Printer:
        return QStringLiteral("Ispis nije uspeo: izveštaj nije poslat štampaču. Proverite da li je štampač uključen "
                              "i spreman (ili izaberite drugi u podešavanju štampe), pa pokušajte ponovo.");
    case report::ReportFailure::None:
    case report::ReportFailure::Output:
        break;
    }
    return QStringLiteral("Ispis nije uspeo. Pokušajte ponovo; ako se greška ponovi, javite je podršci.");
}

QMutex g_documentsMutex;
QString g_documentsCreator;

// A report that names no document of its own gets the program's, after the
// procedure that runs it.
void nameDocument(report::ReportController &controller)
{
    const QString creator = procedureDocumentsCreator();
    const QString procedure = ui::ProcedureRegistry::running();
    if (creator.isEmpty() || procedure.isEmpty() || controller.namesDocument())
        return;
    report::PdfDocumentInfo info;
    info.subject = info.producer = procedure;
    info.creator = creator;
    controller.setDocumentInfo(info);
}

} // namespace

void setProcedureDocuments(const QString &creator)
{
    QMutexLocker lock(&g_documentsMutex);
    g_documentsCreator = creator;
}

QString procedureDocumentsCreator()
{
    QMutexLocker lock(&g_documentsMutex);
    return g_documentsCreator;
}

QString reportFailureText(const report::ReportController &controller)
{
    const QString words = controller.errorString().trimmed();
    // A failure already worded for the user (the data layer's, a file's:
    // what happened and what to do, the engine's words on a line of their
    // own) stands as it is under the first line. A raw one (a server's
    // error has lines of its own: DETAIL, HINT) is told with what to do.
    if (controller.errorWorded())
        return QStringLiteral("Ispis nije uspeo.\n") + words;
    const QString told = whatToDo(controller.failure());
    return words.isEmpty() ? told : told + u'\n' + words;
}

ui::ResponseCode runReportWith(report::ReportController &controller, report::ReportRequest &request,
                               report::OutputChooser &chooser, QWidget *parent, bool placementKept)
{
    nameDocument(controller);
    PrintPreviewDialog preview(controller.definition().name, nullptr, parent);
    preview.setReportTitle(controller.definition().title);
    controller.setOutputChooser(&chooser);
    controller.setPreview(&preview);
    ReportProgressWindow window(parent);
    window.setPlacementKept(placementKept);
    const report::ReportOutcome outcome = window.run(controller, request);
    controller.setOutputChooser(nullptr);
    controller.setPreview(nullptr);
    if (outcome == report::ReportOutcome::Failed) {
        // A print that could not be made (a file not written) is said, never passed over.
        ui::MessageBox::show(reportFailureText(controller), QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, parent);
        return ui::ResponseCode::Cancelled;
    }
    if (outcome == report::ReportOutcome::Completed && controller.printedNothing()) {
        // Nothing to print is said, not shown as a blank page.
        ui::MessageBox::show(QStringLiteral("Nema podataka za ispis."), QString(), ui::MessageIcon::Information,
                             QStringLiteral("&OK"), 1, false, parent);
        return ui::ResponseCode::Cancelled;
    }
    return outcome == report::ReportOutcome::Completed ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

ui::ResponseCode runReport(report::ReportController &controller, report::ReportRequest &request, QWidget *parent)
{
    if (!controller.printer())
        controller.setPrinter(&ui::AppState::instance().printer());
    OutputTargetDialog chooser(controller.printer(), parent);
    return runReportWith(controller, request, chooser, parent);
}

ui::ResponseCode runReportPreview(report::ReportController &controller, report::ReportRequest &request,
                                  QWidget *parent)
{
    if (!controller.printer())
        controller.setPrinter(&ui::AppState::instance().printer());
    PreviewOnlyChooser chooser;
    return runReportWith(controller, request, chooser, parent);
}

} // namespace reportui
