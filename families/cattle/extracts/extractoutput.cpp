/*
 * Lends the controller this call's output choice, preview and optional PDF writer for one run,
 * then takes them back and returns the run's outcome.
 */
#include "families/cattle/extracts/extractoutput.h"

#include "platform/report/pdfreportwriter.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <optional>
#include <utility>

namespace cattle {

report::ReportOutcome printOnChosenOutput(report::ReportController &controller, report::ReportRequest &request,
                                          const report::OutputChoice &choice, const QString &name, int copies,
                                          QWidget *parent, report::PdfReportWriter *pdf)
{
    report::ChosenOutput chosen(choice);
    reportui::PrintPreviewDialog preview(name, nullptr, parent);
    controller.setPrinter(&ui::AppState::instance().printer());
    if (pdf)
        controller.setPdfWriter(pdf);
    controller.setOutputChooser(&chosen);
    controller.setPreview(&preview);
    // The count is written into the caller's own request and stays there after the run: 0 or -2
    // becomes 1, 3 stays 3.
    request.copies = qMax(1, copies);
    reportui::ReportProgressWindow window(parent);
    const report::ReportOutcome outcome = window.run(controller, request);
    // The chooser and the preview are locals of this call, so a controller that outlives it would
    // otherwise hold dangling pointers.
    controller.setOutputChooser(nullptr);
    controller.setPreview(nullptr);
    if (pdf)
        controller.setPdfWriter(nullptr);
    return outcome;
}

} // namespace cattle
