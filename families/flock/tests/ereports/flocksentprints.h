#pragma once
// What the tests of the prints and summaries of a period's rows sent share:
// the period they read, a print's rendering as text, and their fixture on
// each engine with the clock standing at 20 January 2025, half past eight.

#include "families/flock/ereports/requestperiods.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QTime>

#include <gtest/gtest.h>

#include <memory>

namespace flocksendtest {

// Organisation M12's period "2024" (the whole year) of `kind`.
inline flock::ereports::RequestPeriod sentPeriod(const QString &kind = QString())
{
    flock::ereports::RequestPeriod p;
    p.organisationId = QStringLiteral("M12");
    p.kind = kind;
    p.period.mark = QStringLiteral("2024");
    p.period.from = core::dayNumber(2024, 1, 1);
    p.period.to = core::dayNumber(2024, 12, 31);
    return p;
}

// The print's rendering as text; a print that does not complete fails.
inline QString renderedPrint(report::ViewReport &print)
{
    report::TextRenderer out;
    EXPECT_EQ(print.runTo(out), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
    return out.text();
}

template<class Engine>
class SentPrintsTest : public Engine
{
protected:
    void SetUp() override
    {
        Engine::SetUp();
        if (!this->session)
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 1, 20), QTime(8, 30)));
        fixed = std::make_unique<core::ClockOverride>(*clock);
    }

    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> fixed;
};

} // namespace flocksendtest
