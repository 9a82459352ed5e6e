#pragma once
// The pages of a print as text, run to its end without a printer, as both
// cattle programs' extract tests read their prints: `printedText()` tells a
// print that stops early as a failure and goes on, `printText()` as a fatal
// one (ASSERT_NO_FATAL_FAILURE(cattletest::printText(controller, &text))).

#include "platform/report/pagecheck.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace cattletest {

// The text of the pages, each page looked at as a reader of the paper would:
// a text running off the sheet or into another text fails the test.
class CheckedText : public report::TextRenderer
{
public:
    using TextRenderer::TextRenderer;

    bool addPage(const report::Page &page) override
    {
        const QStringList faults = report::layoutFaults(page);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        return TextRenderer::addPage(page);
    }
};

// Runs the print into text; its outcome.
inline report::ReportOutcome runToText(report::ReportController &controller, QString *text)
{
    CheckedText out;
    controller.setFixedOutput(&out);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    const report::ReportOutcome outcome = controller.run(request);
    *text = out.text();
    return outcome;
}

inline QString printedText(report::ReportController &controller)
{
    QString text;
    EXPECT_EQ(runToText(controller, &text), report::ReportOutcome::Completed);
    return text;
}

inline void printText(report::ReportController &controller, QString *text)
{
    ASSERT_EQ(runToText(controller, text), report::ReportOutcome::Completed);
}

} // namespace cattletest
