#pragma once
// The commission prints' dialogs and outputs in a cattle program's tests
// (common/shows/commissionprint.h): the copies answered, the output chosen
// unless cancelOutput, a pass cancelled when cancelPass, the row failAt
// refused by the back end, and the pages delivered read back as text
// (printedText, pageCount) with the texts on them that overlap or run off
// the sheet (printedFaults); the clock stands at 5 October 2025, 14:30:05. A
// fixture derives from it beside its engine test and installs io in its
// SetUp, taking it out again in its TearDown.

#include "common/shows/commissionprint.h"
#include "platform/core/clock.h"
#include "platform/data/error.h"
#include "platform/report/page.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportservices.h"
#include "platform/report/tests/support/checkedpages.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QTime>

#include <optional>

namespace cattletest {

class RecordedCommissionPrint
{
protected:
    RecordedCommissionPrint()
    {
        io.askCopies = [] { return true; };
        io.chooseOutput = [this]() -> std::optional<report::OutputChoice> {
            if (cancelOutput)
                return std::nullopt;
            return report::OutputChoice{};
        };
        io.runPass = [this](report::ReportController &controller, report::ReportRequest &request) {
            return cancelPass ? report::ReportOutcome::Cancelled : controller.run(request);
        };
        io.deliver = [this](const report::PageCollector &pages, const report::OutputChoice &) {
            report::testing::CheckedPages text;
            text.begin(pages.name, pages.sheet);
            for (const report::Page &p : pages.pages)
                text.addPage(p);
            printedText = text.text();
            printedFaults = text.faults;
            pageCount = int(pages.pages.size());
            return true;
        };
        io.beforeRow = [this](int row) -> data::Result {
            if (row == failAt)
                return data::Error(data::BackEndError, QStringLiteral("the fifth row refused"));
            return {};
        };
    }
    RecordedCommissionPrint(const RecordedCommissionPrint &) = delete;
    RecordedCommissionPrint &operator=(const RecordedCommissionPrint &) = delete;

    common::shows::CommissionPrintIo io;
    bool cancelOutput = false;
    bool cancelPass = false;
    int failAt = 0;
    int pageCount = 0;
    QString printedText;
    QStringList printedFaults;
    core::FixedClock clock{QDateTime(QDate(2025, 10, 5), QTime(14, 30, 5))};
    core::ClockOverride fixed{clock};
};

} // namespace cattletest
