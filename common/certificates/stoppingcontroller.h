#pragma once
// A report whose progress window's Cancel raises a run's stop request as well
// as ending the report: a certificate or sheet written within a run of files.

#include "pdfrun.h"

#include "platform/report/reportcontroller.h"

namespace common {

class StoppingController : public report::ReportController
{
public:
    StoppingController(const report::ReportDefinition &def, report::RecordProcessor &processor, StopRequest *stop)
        : ReportController(def, processor), m_stop(stop)
    {
    }

    void onEvent(report::ReportEvent event) override
    {
        if (event == report::ReportEvent::CancelPressed && m_stop)
            m_stop->raise();
        ReportController::onEvent(event);
    }

private:
    StopRequest *m_stop;
};

} // namespace common
