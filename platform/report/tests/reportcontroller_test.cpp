/*
 * Drives whole report runs over rows held in memory and checks the outcome, the files written and
 * the hooks called. A run asks startup() first, then the output chooser, and calls startReport()
 * only once an output is settled; shutdown() comes last, also after a cancel or a failure. Small
 * doubles stand in for the chooser, the progress window and the preview, and record what they were
 * asked so that a step left out can be proved. The culled-cows form, source and processor are
 * built afresh for each test, while the register of running reports is shared by the whole
 * process.
 */
#include "platform/report/reportcontroller.h"

#include "platform/core/atomicfile.h"

#include "platform/report/page.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/report/textrenderer.h"
#include "reporttestsupport.h"

#include <QtPrintSupport/QPrinter>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace report;
using namespace report::testing;

namespace {

// The culled-cows print: rows numbered after the last number of the period
// dialog, the send code on every page.
class CulledProcessor : public RecordProcessor
{
public:
    using RecordProcessor::RecordProcessor;
    Action onRecord(ReportEngine *engine, const Row &row) override
    {
        // The number goes up before the base class handles the row, so the row carries its own
        // number: with 100 set at the start, the first row gets 101.
        engine->setValue(QStringLiteral("JEDINICA"), engine->value(QStringLiteral("JEDINICA")).toInt() + 1);
        return RecordProcessor::onRecord(engine, row);
    }
};

// Logs the hooks in the order they are called, so a test can compare the whole sequence or just
// its end.
class CulledReport : public ReportController
{
public:
    using ReportController::ReportController;
    bool startup() override
    {
        // Logged before goOn is returned, so a refused startup still shows in the list.
        calls.append(QStringLiteral("Startup"));
        return goOn;
    }
    bool startReport(ReportEngine &engine) override
    {
        calls.append(QStringLiteral("StartReport"));
        engine.setValue(QStringLiteral("JEDINICA"), 100);
        engine.setValue(QStringLiteral("OZNAKA"), QStringLiteral("2025-10-15-153012"));
        return true;
    }
    void shutdown() override { calls.append(QStringLiteral("Shutdown")); }

    bool goOn = true;
    QStringList calls;
};

// Answers with a choice set beforehand; an empty optional plays the user cancelling. The report
// name is noted in either case, so an empty asked means the chooser was never reached.
struct FixedChooser : OutputChooser
{
    std::optional<OutputChoice> chooseOutput(const QString &name) override
    {
        asked = name;
        return choice;
    }
    std::optional<OutputChoice> choice;
    QString asked;
};

// Cancels by itself once the reported value reaches cancelAt; 0 leaves that off. The cancel flag
// stays set after that, and a total still at -1 means no range was given.
struct ControllerProgress : ProgressSink
{
    void setRange(qint64 t) override { total = t; }
    void setValue(qint64 v) override
    {
        value = v;
        if (cancelAt > 0 && v >= cancelAt)
            cancel = true;
    }
    bool cancelRequested() const override { return cancel; }
    qint64 total = -1, value = 0, cancelAt = 0;
    bool cancel = false;
};

// Notes how many pages it was handed; -1 means it was never called, which differs from being shown
// an empty report.
struct Preview : PreviewPresenter
{
    bool present(const PageCollector &pages) override
    {
        shown = int(pages.pages.size());
        return print;
    }
    int shown = -1;
    bool print = true;
};

MemoryRowSource culledSource()
{
    MemoryRowSource source(culledCowsRows());
    // A stand-in for the filter language: "MESTO_VLASNIKA=<text>".
    source.setFilterEvaluator([](const QString &filter, const Row &row) {
        // The text is split at the first equals sign only: "MESTO_VLASNIKA=Šabac" compares the
        // field MESTO_VLASNIKA with "Šabac", and any further equals sign would belong to the text.
        // The match is exact, including case.
        return row.value(filter.section(QLatin1Char('='), 0, 0)).toString() == filter.section(QLatin1Char('='), 1);
    });
    return source;
}

TEST(ReportController, CyrillicFormWithRotatedTitlesAndBoxes)
{
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    CulledProcessor processor(source);
    CulledReport controller(def, processor);
    TextRenderer text;
    // With a fixed output the run needs no chooser, so none is set here.
    controller.setFixedOutput(&text);
    ReportRequest request;
    EXPECT_EQ(controller.run(request), ReportOutcome::Completed);
    expectMatchesData(text.text(), QStringLiteral("culled_cows.txt"));
    EXPECT_EQ(controller.calls, QStringList({QStringLiteral("Startup"), QStringLiteral("StartReport"), QStringLiteral("Shutdown")}));
    // The text output marks a title turned by 90 degrees with this sign, so the rotation can be
    // checked without drawing anything.
    EXPECT_TRUE(text.text().contains(QStringLiteral("↺90 Ред. бр")));
    // Numbering starts at 101, so the row numbered 123 is the 23rd: 100 + 23.
    EXPECT_TRUE(text.text().contains(QStringLiteral("123 | RS0001027214")));
}

TEST(ReportController, ListFilterIsAppliedOnceAfterTheViewOpens)
{
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    CulledProcessor processor(source);
    CulledReport controller(def, processor);
    TextRenderer text;
    ControllerProgress progress;
    controller.setFixedOutput(&text);
    controller.setProgress(&progress);
    // The second value is the number of copies; it has no bearing on the filter.
    ReportRequest request{QStringLiteral("MESTO_VLASNIKA=Šabac"), 1};
    EXPECT_EQ(controller.run(request), ReportOutcome::Completed);
    // The run takes the filter out of the caller's request once it is applied, so running the same
    // request again would not apply it twice. The source keeps it as its applied filter.
    EXPECT_TRUE(request.pendingFilter.isEmpty());
    EXPECT_EQ(source.appliedFilter(), QStringLiteral("MESTO_VLASNIKA=Šabac"));
    EXPECT_EQ(controller.rowsRead(), 6);
    // The range is the number of rows left after filtering, so the progress ends exactly at its
    // total: 6 of 6.
    EXPECT_EQ(progress.total, 6);
    EXPECT_EQ(progress.value, 6);
    EXPECT_EQ(text.text().count(QStringLiteral("Đorđević Žarko")), 6);
}

TEST(ReportController, RefusedFilterFailsTheReport)
{
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source(culledCowsRows()); // no filter language: every filter is refused
    CulledProcessor processor(source);
    CulledReport controller(def, processor);
    TextRenderer text;
    controller.setFixedOutput(&text);
    ReportRequest request{QStringLiteral("MESTO_VLASNIKA=Šabac"), 1};
    EXPECT_EQ(controller.run(request), ReportOutcome::Failed);
    EXPECT_EQ(controller.errorString(), QStringLiteral("Upit se ne može primeniti na redove ovog izveštaja."));
    // The refusal comes before any page is laid out; the report must not fall back to printing the
    // unfiltered rows.
    EXPECT_EQ(text.pageCount(), 0);
    // A failed run still owes the procedure its closing hook.
    EXPECT_EQ(controller.calls.last(), QStringLiteral("Shutdown"));
}

TEST(ReportController, CancelledOutputChoiceReadsAndPrintsNothing)
{
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    CulledProcessor processor(source);
    CulledReport controller(def, processor);
    FixedChooser chooser; // no choice: the user cancelled
    Preview preview;
    controller.setOutputChooser(&chooser);
    controller.setPreview(&preview);
    ReportRequest request{QStringLiteral("MESTO_VLASNIKA=Šabac"), 1};
    EXPECT_EQ(controller.run(request), ReportOutcome::Cancelled);
    EXPECT_EQ(chooser.asked, QStringLiteral("IspisIzlucenih"));
    EXPECT_EQ(controller.rowsRead(), 0);
    // Still the starting value: the preview was not even offered an empty set of pages.
    EXPECT_EQ(preview.shown, -1);
    // The choice is made before the filter is applied, so a cancel there leaves the filter pending
    // and the caller can run the same request again with it.
    EXPECT_EQ(request.pendingFilter, QStringLiteral("MESTO_VLASNIKA=Šabac"));
    // StartReport is missing because no output was settled; Startup had already run, so Shutdown
    // has to follow it.
    EXPECT_EQ(controller.calls, QStringList({QStringLiteral("Startup"), QStringLiteral("Shutdown")}));
}

TEST(ReportController, StartupRefusalEndsBeforeTheOutputChoice)
{
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    CulledProcessor processor(source);
    CulledReport controller(def, processor);
    controller.goOn = false;
    FixedChooser chooser;
    // A valid choice is ready, so if the chooser were asked the run would go on; the cancelled
    // outcome can only come from startup.
    chooser.choice = OutputChoice{};
    controller.setOutputChooser(&chooser);
    ReportRequest request;
    EXPECT_EQ(controller.run(request), ReportOutcome::Cancelled);
    EXPECT_TRUE(chooser.asked.isEmpty());
}

TEST(ReportController, CancelInProgressWindowStopsReading)
{
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    CulledProcessor processor(source);
    CulledReport controller(def, processor);
    FixedChooser chooser;
    // Any choice gets the run past the chooser, leaving the progress window as the only source of
    // the cancel.
    chooser.choice = OutputChoice{};
    Preview preview;
    ControllerProgress progress;
    // Reporting the fifth row raises the cancel flag, so that row still counts as read and the
    // sixth is never fetched.
    progress.cancelAt = 5;
    controller.setOutputChooser(&chooser);
    controller.setPreview(&preview);
    controller.setProgress(&progress);
    ReportRequest request;
    EXPECT_EQ(controller.run(request), ReportOutcome::Cancelled);
    EXPECT_EQ(controller.rowsRead(), 5);
    // A cancelled run does not show the pages it had finished by then.
    EXPECT_EQ(preview.shown, -1);
    EXPECT_EQ(controller.calls.last(), QStringLiteral("Shutdown"));
}

// The printer gets the copies of this job, then its count goes back to 1; the
// pages pass through the preview first.
TEST(ReportController, PrinterCopiesThroughPreviewAndCounterOfRunningReports)
{
    QTemporaryDir dir;
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    CulledProcessor processor(source);

    // Looks at the register from inside the run, since by the time run() returns the report has
    // already been taken off it.
    class CountingReport : public CulledReport
    {
    public:
        using CulledReport::CulledReport;
        bool startReport(ReportEngine &engine) override
        {
            runningDuringReport = RunningReports::instance().count();
            // A close request during a run is refused but remembered: the event returns false and
            // the shared close flag goes up.
            closeDownAccepted = onWindowEvent(WindowEvent::CloseDown);
            return CulledReport::startReport(engine);
        }
        int runningDuringReport = -1;
        // Starts as true, so the false expected later also proves that the hook was called.
        bool closeDownAccepted = true;
    } controller(def, processor);

    QPrinter printer(QPrinter::HighResolution);
    // Printing to a PDF file lets the printer path run on a machine with no printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    FixedChooser chooser;
    chooser.choice = OutputChoice{OutputChoice::Target::Printer, QString()};
    Preview preview;
    controller.setOutputChooser(&chooser);
    controller.setPreview(&preview);
    controller.setPrinter(&printer);
    // The register outlives this test, so the flag is lowered first and the count is compared with
    // its earlier value, not with zero.
    RunningReports::instance().setCloseRequested(false);
    const int before = RunningReports::instance().count();
    ReportRequest request{QString(), 3};
    EXPECT_EQ(controller.run(request), ReportOutcome::Completed);
    EXPECT_EQ(preview.shown, 2);
    EXPECT_EQ(printer.copyCount(), 1);
    EXPECT_TRUE(QFileInfo(printer.outputFileName()).size() > 1000);
    EXPECT_EQ(controller.runningDuringReport, before + 1);
    EXPECT_FALSE(controller.closeDownAccepted);
    EXPECT_TRUE(RunningReports::instance().closeRequested());
    EXPECT_EQ(RunningReports::instance().count(), before);
    // With the run over, the same event is accepted.
    EXPECT_TRUE(controller.onWindowEvent(WindowEvent::CloseDown));
    // Lowers the flag raised during the run, which would otherwise carry over into later tests of
    // the process.
    RunningReports::instance().setCloseRequested(false);
}

// The PDF choice writes the file the user named; its document is named after
// the report. A cancelled run leaves no half-written file behind: the file
// the first run wrote stays as it was.
TEST(ReportController, PdfChoiceWritesTheNamedFile)
{
    QTemporaryDir dir;
    const ReportDefinition def = culledCowsForm();
    QByteArray written;
    // The order matters: the full run goes first and fills written, then the cancelled run aims at
    // the same file and must leave those bytes alone.
    for (const bool cancel : {false, true}) {
        MemoryRowSource source = culledSource();
        CulledProcessor processor(source);
        CulledReport controller(def, processor);
        FixedChooser chooser;
        chooser.choice = OutputChoice{OutputChoice::Target::Pdf, dir.filePath(QStringLiteral("spisak.pdf"))};
        ControllerProgress progress;
        // In the second pass the run stops at the third row; 0 in the first pass means no cancel.
        progress.cancelAt = cancel ? 3 : 0;
        controller.setOutputChooser(&chooser);
        controller.setProgress(&progress);
        ReportRequest request;
        EXPECT_EQ(controller.run(request), cancel ? ReportOutcome::Cancelled : ReportOutcome::Completed);
        // The chosen target can be read after a cancelled run as well.
        EXPECT_EQ(controller.chosenTarget(), OutputChoice::Target::Pdf);
        QFile file(chooser.choice->fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (cancel)
            EXPECT_EQ(file.readAll(), written);
        else
            written = file.readAll();
        EXPECT_GT(written.size(), 1000);
        // Hidden files are counted too, so a leftover temporary file beside the PDF would make
        // this 2.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        if (!cancel && toolAvailable(QStringLiteral("pdfinfo"))) {
            const QString info = runTool(QStringLiteral("pdfinfo"), {chooser.choice->fileName});
            EXPECT_TRUE(info.contains(QStringLiteral("IspisIzlucenih"))) << info.toStdString();
        }
    }
}

// A PDF the disk refuses half way, and one with nothing to print, leave the
// file the user named as it was; the refusal fails the run naming the file
// and the cause.
TEST(ReportController, RefusedOrEmptyPdfLeavesTheEarlierFile)
{
    struct Case
    {
        const char *name;
        QString filter;
        qint64 room;   // bytes the disk takes (-1: enough)
        ReportOutcome outcome;
    };
    const Case cases[] = {
        {"the disk fills up", QString(), 3000, ReportOutcome::Failed},
        {"no row to print", QStringLiteral("MESTO_VLASNIKA=Nigde"), -1, ReportOutcome::Completed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("spisak.pdf"));
        // The content need not be a readable PDF; it only has to differ from anything the run
        // would write, so that a replaced file is noticed.
        const QByteArray earlier = "%PDF-1.4 the earlier list\n";
        // Written before the limit is set, so the limit counts only what the run itself writes.
        ASSERT_TRUE(core::writeWholeFile(path, earlier));
        const ReportDefinition def = culledCowsForm();
        MemoryRowSource source = culledSource();
        CulledProcessor processor(source);
        CulledReport controller(def, processor);
        FixedChooser chooser;
        chooser.choice = OutputChoice{OutputChoice::Target::Pdf, path};
        controller.setOutputChooser(&chooser);
        ReportRequest request{c.filter, 1};
        // Held in an optional so that the limit covers the run alone: it is set up just before,
        // only for a case with room of 0 or more, and dropped before the file is read back.
        std::optional<core::testing::WriteLimit> full;
        if (c.room >= 0)
            full.emplace(c.room);
        EXPECT_EQ(controller.run(request), c.outcome);
        full.reset();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        if (c.outcome == ReportOutcome::Failed) {
            // Only the start is compared, so the message may go on after the cause. The path is
            // expected with the platform's own separators.
            EXPECT_TRUE(controller.errorString().startsWith(
                QStringLiteral("Datoteka %1 nije upisana: na disku nema dovoljno mesta").arg(QDir::toNativeSeparators(path))))
                << controller.errorString().toStdString();
        } else {
            // An empty report counts as completed, so this flag is what tells the caller that no
            // file was written.
            EXPECT_TRUE(controller.printedNothing());
        }
    }
}

// The document information the procedure gives its controller is what the PDF
// file carries, written to the file the user chose or to a fixed PDF output;
// an empty title keeps the report's name.
TEST(ReportController, PdfCarriesTheProceduresDocumentInformation)
{
    // The checks all read the file through pdfinfo, so without it the whole test is skipped, not
    // passed.
    if (!toolAvailable(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "pdfinfo is not installed; the PDF's document information is not read";
    QTemporaryDir dir;
    const ReportDefinition def = culledCowsForm();
    for (const bool chosen : {true, false}) {
        MemoryRowSource source = culledSource();
        CulledProcessor processor(source);
        CulledReport controller(def, processor);
        // The title is left empty on purpose: the Title line expected below is the report's own
        // name.
        PdfDocumentInfo given;
        given.author = QStringLiteral("Ovce");
        given.subject = given.keywords = QStringLiteral("IspisSmotreVLA");
        controller.setDocumentInfo(given);
        FixedChooser chooser;
        chooser.choice = OutputChoice{OutputChoice::Target::Pdf, dir.filePath(QStringLiteral("izbor.pdf"))};
        PdfReportWriter fixed;
        fixed.setFileName(dir.filePath(QStringLiteral("stalno.pdf")));
        if (chosen)
            controller.setOutputChooser(&chooser);
        else
            controller.setFixedOutput(&fixed);
        ReportRequest request;
        ASSERT_EQ(controller.run(request), ReportOutcome::Completed) << controller.errorString().toStdString();
        const QString info = runTool(QStringLiteral("pdfinfo"), {chosen ? chooser.choice->fileName : fixed.fileName()});
        // The spaces follow the column layout of pdfinfo, and the line break pins the end of each
        // value, so "Ovce" followed by more text would not match.
        for (const char *line : {"Title:           IspisIzlucenih\n", "Author:          Ovce\n",
                                 "Subject:         IspisSmotreVLA\n", "Keywords:        IspisSmotreVLA\n"})
            EXPECT_TRUE(info.contains(QString::fromLatin1(line))) << chosen << info.toStdString();
    }
}

// A procedure whose PDF file holds its pages as images: the file the user
// chose has no text layer and one image a page at the dots per inch asked.
TEST(ReportController, APdfOfPageImagesWhenTheProcedureAsksForThem)
{
    if (!toolAvailable(QStringLiteral("pdfimages")) || !toolAvailable(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdfimages or pdftotext is not installed; the PDF's pages are not read";
    QTemporaryDir dir;
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    CulledProcessor processor(source);
    CulledReport controller(def, processor);
    controller.setPdfScanCopy(200);
    FixedChooser chooser;
    chooser.choice = OutputChoice{OutputChoice::Target::Pdf, dir.filePath(QStringLiteral("slike.pdf"))};
    controller.setOutputChooser(&chooser);
    ReportRequest request;
    ASSERT_EQ(controller.run(request), ReportOutcome::Completed) << controller.errorString().toStdString();
    const QString path = chooser.choice->fileName;
    // The dash sends the text to standard output. Even a page without text yields a form feed,
    // which trimmed() removes before the check.
    EXPECT_TRUE(runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).trimmed().isEmpty());
    const QStringList lines =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The list opens with a line of column names and a line of dashes, so at least three lines
    // mean at least one image.
    ASSERT_GE(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    // The two heading lines are skipped. Once the padding is collapsed, the column at index 12,
    // counted from 0, is the horizontal resolution, which has to be the 200 asked for above.
    for (const QString &line : lines.mid(2))
        EXPECT_EQ(line.simplified().split(QLatin1Char(' ')).at(12), QStringLiteral("200")) << line.toStdString();
}

// A row's step that cannot do its part ends the run there as failed, with
// its words and whether they are worded for the user; the next run of the
// same processor starts with no failure.
TEST(ReportController, AStepThatFailsEndsTheRunAsFailedWithItsWords)
{
    class FailingProcessor : public CulledProcessor
    {
    public:
        using CulledProcessor::CulledProcessor;
        Action onRecord(ReportEngine *engine, const Row &row) override
        {
            // Rows are counted only while failAt is above 0. With 2, the first row goes through as
            // usual and the second fails; the true passed with the words marks them as worded for
            // the user.
            if (failAt > 0 && ++seen == failAt)
                return fail(QStringLiteral("Broj nije pročitan.\nno such table # 1"), true);
            return CulledProcessor::onRecord(engine, row);
        }
        int failAt = 0;
        int seen = 0;
    };
    const ReportDefinition def = culledCowsForm();
    MemoryRowSource source = culledSource();
    FailingProcessor processor(source);
    processor.failAt = 2;
    CulledReport controller(def, processor);
    TextRenderer text;
    controller.setFixedOutput(&text);
    ReportRequest request;
    EXPECT_EQ(controller.run(request), ReportOutcome::Failed);
    EXPECT_EQ(controller.failure(), ReportFailure::Rows);
    EXPECT_EQ(controller.errorString(), QStringLiteral("Broj nije pročitan.\nno such table # 1"));
    EXPECT_TRUE(controller.errorWorded());
    // The row whose step failed counts as read; nothing after it is fetched.
    EXPECT_EQ(controller.rowsRead(), 2);

    processor.failAt = 0;
    // A new controller over the same processor: a failure still held by the processor would show
    // up in this second run.
    CulledReport again(def, processor);
    TextRenderer whole;
    again.setFixedOutput(&whole);
    EXPECT_EQ(again.run(request), ReportOutcome::Completed);
    EXPECT_TRUE(processor.stepFailure().isEmpty());
}

} // namespace
