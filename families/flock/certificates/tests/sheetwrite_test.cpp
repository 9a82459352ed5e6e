// A run of flock sheets counts what each sheet's output answered: a sheet
// written, a fixed PDF file not written (with its reason), and an output that
// asks, cancelled at its choice or telling its own failure, as not written
// and not told again. Only a sheet's own Cancel (its stop request raised)
// asks whether to stop the run, and a second output that asks cancelled
// straight after another.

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
    bool raisesStop = false;   // the sheet's progress window's Cancel
};

TEST(FlockSheetRun, CountsOnlyTheSheetsItsOutputCompleted)
{
    using R = ui::ResponseCode;
    const QList<Answer> answers{
        {R::Completed, ""},                 // 1 written
        {R::Cancelled, ""},                 // 2 cancelled at the choice, or told by the output: unasked
        {R::Cancelled, "Disk je pun."},     // 3 a fixed file not written
        {R::Cancelled, "", true},           // 4 the sheet's own Cancel: asked
        {R::Cancelled, ""},                 // 5 cancelled at the choice: unasked
        {R::Cancelled, ""},                 // 6 again, straight after: asked
        {R::Cancelled, ""},                 // 7 after "Ne", again unasked
        {R::Completed, ""},                 // 8 written
    };
    int at = 0;
    flock::FlockSheetProcedures<Kind> p{
        .sheets = {{"MListOvca", Kind::Ewe, common::SheetOutput::Pdf}},
        .content = [](data::Session &, Kind) { return common::SheetContent{.band = QStringLiteral("SHEET")}; },
        .print = [&](data::Session &, Kind, const common::SheetContent &, common::SheetOutput, common::StopRequest *stop,
                     QWidget *, QString *error) {
            const Answer &a = answers.at(at++);
            if (error)
                *error = QString::fromUtf8(a.error);
            if (a.raisesStop && stop)
                stop->raise();
            return a.response;
        },
        .file = [&](data::Session &, Kind, common::SheetOutput) { return QStringLiteral("/nonexistent/%1.pdf").arg(at); },
        .dispatched = [](data::Session &, common::SheetOutput, QString *) { return QStringLiteral("MListOvca"); },
        .animalId = [](data::Session &) { return QStringLiteral("RS1"); },
    };
    const data::Dictionary dictionary{};
    data::Session session(dictionary, data::ConnectionSettings{});

    common::PdfRun run;
    QList<int> askedAfter;   // the rows after which the run asked
    run.setStopQuestion([&] { askedAfter << at; return false; });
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
    EXPECT_EQ(askedAfter, (QList<int>{4, 6}));
    EXPECT_FALSE(run.stopped());
}

} // namespace
