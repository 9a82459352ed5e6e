#pragma once
// The pages of a print as text, run to its end without a printer.

#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"

#include <gtest/gtest.h>

namespace extractstest {

inline QString printedText(report::ReportController &controller)
{
    report::TextRenderer out;
    controller.setFixedOutput(&out);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    EXPECT_EQ(controller.run(request), report::ReportOutcome::Completed);
    return out.text();
}

} // namespace extractstest
