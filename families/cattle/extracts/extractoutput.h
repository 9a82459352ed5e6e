#pragma once
// The extract prints of both cattle programs ask the output before anything
// is sent (so that a cancel sends nothing) and print onto it afterwards:
// `printOnChosenOutput` runs the print's controller on that output with the
// program's printer, a preview window under the print's name and the
// progress window, in the copies asked (at least one), and the PDF writer
// when one is given; the controller is left without them.

#include "platform/report/reportcontroller.h"
#include "platform/report/reportservices.h"

#include <QtCore/QString>

class QWidget;

namespace report { class PdfReportWriter; }

namespace cattle {

report::ReportOutcome printOnChosenOutput(report::ReportController &controller, report::ReportRequest &request,
                                          const report::OutputChoice &choice, const QString &name, int copies,
                                          QWidget *parent, report::PdfReportWriter *pdf = nullptr);

} // namespace cattle
