#include "platform/ui/reportui/reportrunner.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/reportservices.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

namespace reportui {

namespace {

// The printer without asking: the preview comes before anything is printed.
class PreviewOnlyChooser : public report::OutputChooser
{
public:
    std::optional<report::OutputChoice> chooseOutput(const QString &) override { return report::OutputChoice{}; }
};

} // namespace

ui::ResponseCode runReportWith(report::ReportController &controller, report::ReportRequest &request,
                               report::OutputChooser &chooser, QWidget *parent)
{
    PrintPreviewDialog preview(controller.definition().name, nullptr, parent);
    controller.setOutputChooser(&chooser);
    controller.setPreview(&preview);
    ReportProgressWindow window(parent);
    const report::ReportOutcome outcome = window.run(controller, request);
    controller.setOutputChooser(nullptr);
    controller.setPreview(nullptr);
    if (outcome == report::ReportOutcome::Failed) {
        // A print that could not be made (a file not written) is said, never passed over.
        ui::MessageBox::show(QStringLiteral("Ispis nije uspeo.\n") + controller.errorString(), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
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
