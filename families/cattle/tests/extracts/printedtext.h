#pragma once
// The pages of a print as text, run to its end without a printer, as both
// cattle programs' extract tests read their prints.

#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace cattletest {

inline QString printedText(report::ReportController &controller)
{
    report::TextRenderer out;
    controller.setFixedOutput(&out);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    EXPECT_EQ(controller.run(request), report::ReportOutcome::Completed);
    return out.text();
}

} // namespace cattletest
