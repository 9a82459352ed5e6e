#pragma once
// Runs a report procedure the usual way: the choice of printer or PDF file,
// the report window "Report <name>" with progress and Cancel, and the preview
// before the pages go to the printer (its placement kept under the procedure's
// name). A report with a fixed output (a PDF written without asking) skips the
// choice and the preview.
//
//     report::ReportRequest request{list.queryFilter(), copies};
//     return reportui::runReport(controller, request, call.caller);

#include "platform/ui/procedure.h"

class QWidget;

namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace reportui {

ui::ResponseCode runReport(report::ReportController &controller, report::ReportRequest &request,
                           QWidget *parent = nullptr);

} // namespace reportui
