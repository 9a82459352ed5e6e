#pragma once
// Runs a report procedure the usual way: the choice of printer or PDF file,
// the report window "Report <name>" with progress and Cancel, and the preview
// before the pages go to the printer (its placement kept under the procedure's
// name). A report with a fixed output (a PDF written without asking) skips the
// choice and the preview. runReportPreview is the same run without the
// choice: the pages go straight to the preview, and from it to the printer.
//
//     report::ReportRequest request{list.queryFilter(), copies};
//     return reportui::runReport(controller, request, call.caller);

#include "platform/ui/procedure.h"

class QWidget;

namespace report {
class ReportController;
struct ReportRequest;
class OutputChooser;
} // namespace report

namespace reportui {

ui::ResponseCode runReport(report::ReportController &controller, report::ReportRequest &request,
                           QWidget *parent = nullptr);

// As runReport, but the output is not asked for: the report window, then the
// preview, then the printer.
ui::ResponseCode runReportPreview(report::ReportController &controller, report::ReportRequest &request,
                                  QWidget *parent = nullptr);

// The run onto an output the caller chose already (a register that asks for
// its output before it numbers anything): the report window, the preview
// where the choice wants one, and a print that failed or held nothing told.
// The report window takes and keeps its position under the report's name
// unless `placementKept` says otherwise.
ui::ResponseCode runReportWith(report::ReportController &controller, report::ReportRequest &request,
                               report::OutputChooser &chooser, QWidget *parent = nullptr, bool placementKept = true);

// What a failed run tells the user: in Serbian what happened (where it
// failed) and what to do, then the engine's or the file's words on a line of
// their own; a failure the lower layer already worded so stands under
// "Ispis nije uspeo.".
QString reportFailureText(const report::ReportController &controller);

// What a program's reports that name no document information of their own
// give their PDF file: the running procedure (ui::ProcedureRegistry::running)
// as producer and subject, `creator` as creator. Empty (the default): such a
// file carries none.
void setProcedureDocuments(const QString &creator);
QString procedureDocumentsCreator();

} // namespace reportui
