// A run of flock sheets counts what each sheet's output answered: a sheet
// written, a fixed PDF file not written (with its reason), and an output that
// asks, cancelled at its choice or telling its own failure, as not written
// and not told again.

#include "families/flock/certificates/flocksheetprocedures.h"

#include "common/certificates/pdfrun.h"

#include <gtest/gtest.h>

namespace {

enum class Kind { Ewe };

// The answers of the sheets' output, one per row of the run.
struct Answer
{
    ui::ResponseCode response;
    const char *error;
};

TEST(FlockSheetRun, CountsOnlyTheSheetsItsOutputCompleted)
{
    const QList<Answer> answers{
        {ui::ResponseCode::Completed, ""},                 // written
        {ui::ResponseCode::Cancelled, ""},                 // cancelled at the choice, or told by the output
        {ui::ResponseCode::Cancelled, "Disk je pun."},     // a fixed file not written
        {ui::ResponseCode::Completed, ""},                 // written
    };
    int at = 0;
    flock::FlockSheetProcedures<Kind> p{
        .sheets = {{"MListOvca", Kind::Ewe, common::SheetOutput::Pdf}},
        .print = [&](data::Session &, Kind, common::SheetOutput, common::StopRequest *, QWidget *, QString *error) {
            const Answer &a = answers.at(at++);
            if (error)
                *error = QString::fromUtf8(a.error);
            return a.response;
        },
        .file = [&](data::Session &, Kind, common::SheetOutput) { return QStringLiteral("/nonexistent/%1.pdf").arg(at); },
        .dispatched = [](data::Session &, common::SheetOutput) { return QStringLiteral("MListOvca"); },
        .animalId = [](data::Session &) { return QStringLiteral("RS1"); },
    };
    const data::Dictionary dictionary{};
    data::Session session(dictionary, data::ConnectionSettings{});

    common::PdfRun run;
    int asked = 0;
    run.setStopQuestion([&] { ++asked; return false; });
    const auto walk = [&](const common::PdfRun::Visit &visit, QString *) {
        for (int row = 0; row < answers.size(); ++row)
            if (!visit(row))
                break;
        return true;
    };
    const int written = run.run(walk, [](const QVariant &) { return true; },
                                [&](const QVariant &, common::StopRequest &stop, QString *path, QString *error) {
                                    return flock::writeFlockSheet(p, session, false, &stop, nullptr, path, error);
                                });

    EXPECT_EQ(written, 2);
    ASSERT_EQ(run.failures().size(), 1);
    EXPECT_TRUE(run.failures().first().error.endsWith(QStringLiteral("Disk je pun."))) << run.failures().first().error.toStdString();
    EXPECT_EQ(asked, 1);   // the cancel asks whether to go on; the told failure is not told again
}

} // namespace
