#pragma once
// A report whose progress window's Cancel raises a run's stop request as well
// as ending the report: a certificate or sheet written within a run of files.
// Given its PDF file, the Cancel also drops that file, so that a certificate
// cancelled leaves the one written before as it was.

#include "pdfrun.h"

#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"

namespace common {

class StoppingController : public report::ReportController
{
public:
    StoppingController(const report::ReportDefinition &def, report::RecordProcessor &processor, StopRequest *stop,
                       report::PdfReportWriter *file = nullptr)
        : ReportController(def, processor), m_stop(stop), m_file(file)
    {
    }

    void onEvent(report::ReportEvent event) override
    {
        if (event == report::ReportEvent::CancelPressed) {
            if (m_stop)
                m_stop->raise();
            if (m_file)
                m_file->cancel();
        }
        ReportController::onEvent(event);
    }

private:
    StopRequest *m_stop;
    report::PdfReportWriter *m_file;
};

} // namespace common
