#include "platform/ui/reportui/reportrunner.h"

#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

namespace reportui {

ui::ResponseCode runReport(report::ReportController &controller, report::ReportRequest &request, QWidget *parent)
{
    if (!controller.printer())
        controller.setPrinter(&ui::AppState::instance().printer());
    OutputTargetDialog chooser(controller.printer(), parent);
    PrintPreviewDialog preview(controller.definition().name, nullptr, parent);
    controller.setOutputChooser(&chooser);
    controller.setPreview(&preview);
    ReportProgressWindow window(parent);
    const report::ReportOutcome outcome = window.run(controller, request);
    controller.setOutputChooser(nullptr);
    controller.setPreview(nullptr);
    return outcome == report::ReportOutcome::Completed ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace reportui
