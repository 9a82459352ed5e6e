/*
 * Drives one report from start to finish: prepare() picks the output, opens the rows and starts
 * the engine, processRows() passes rows from the source to the processor in portions, and
 * complete() ends the engine, prints if wanted and closes the rows. These steps share the Private
 * state, whose failed and cancelled flags decide the outcome. A failure or cancel while preparing
 * or reading is only recorded there and becomes a ReportOutcome in complete(), which must
 * therefore follow prepare() even when that returned false.
 */
#include "platform/report/reportcontroller.h"

#include "platform/report/breaktracker.h"
#include "platform/report/page.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/printeroutput.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"


namespace report {

RunningReports &RunningReports::instance()
{
    // Created on the first call and shared by the controllers that are not given another counter,
    // so one controller's close-down check sees the reports of the others.
    static RunningReports counter;
    return counter;
}

// Holds both the settings and the run's state. The definition, the processor and the objects
// behind the raw pointers are not owned and must stay alive while the controller uses them; only
// ownPdf, the collector and the engine belong to it. The engine is declared after the two outputs
// it may write to, so it is destroyed before them.
struct ReportController::Private
{
    Private(const ReportDefinition &definition, RecordProcessor &processor)
        : def(definition), processor(processor)
    {
    }

    // prepare() moves Idle to Reading; the end of the rows, a Stop from the processor or
    // complete() moves it to Done. processRows() reads only in Reading.
    enum class State { Idle, Reading, Done };

    const ReportDefinition &def;
    RecordProcessor &processor;
    OutputChooser *chooser = nullptr;
    ProgressSink *progress = nullptr;
    PreviewPresenter *preview = nullptr;
    QPrinter *printer = nullptr;
    PdfReportWriter ownPdf;
    PdfReportWriter *pdf = &ownPdf;
    int scanDpi = 0;
    PageSink *fixed = nullptr;
    BreakTracker *tracker = nullptr;
    RunningReports *counter = &RunningReports::instance();
    bool countsAsRunning = true;
    // True between started() and finished() on the counter, so the two calls stay paired even if
    // complete() is called twice.
    bool counted = false;
    QString title;
    std::function<QString(const Row &)> stepText;
    std::optional<PdfDocumentInfo> info;

    State state = State::Idle;
    ReportRequest *request = nullptr;
    OutputChoice::Target target = OutputChoice::Target::Printer;
    PageCollector collector;
    PageSink *output = nullptr;
    std::unique_ptr<ReportEngine> engine;
    qint64 rows = 0;
    bool stop = false;
    bool cancelled = false;
    bool failed = false;
    bool shutDown = false;
    bool printedNothing = false;
    QString error;
    bool errorWorded = false;
    ReportFailure failure = ReportFailure::None;

    // Fails the run with `why` from `where` (`worded`: told for the user
    // already); the first failure stands.
    void fail(ReportFailure where, const QString &why, bool worded)
    {
        if (!failed) {
            failure = where;
            error = why;
            errorWorded = worded;
        }
        failed = true;
    }
    // Needs an engine, since the reason is taken from it; call it only after prepare() has created
    // one.
    void engineFailed() { fail(outputFailure(), engine->errorString(), engine->errorWorded()); }
    // A failure of the output the pages go to.
    ReportFailure outputFailure() const
    {
        // Tested by type, so a fixed PDF writer counts as a PDF file just as the chooser's does.
        // Pages gathered in the collector are meant for the printer, and what remains is some
        // other fixed output.
        if (dynamic_cast<PdfReportWriter *>(output))
            return ReportFailure::PdfFile;
        return output == &collector ? ReportFailure::Printer : ReportFailure::Output;
    }
};

ReportController::ReportController(const ReportDefinition &definition, RecordProcessor &processor)
    : d(std::make_unique<Private>(definition, processor))
{
    d->title = QStringLiteral("Report %1").arg(definition.name);
}

ReportController::~ReportController() = default;

void ReportController::setOutputChooser(OutputChooser *chooser) { d->chooser = chooser; }
void ReportController::setProgress(ProgressSink *progress) { d->progress = progress; }
void ReportController::setPreview(PreviewPresenter *preview) { d->preview = preview; }
void ReportController::setPrinter(QPrinter *printer) { d->printer = printer; }
QPrinter *ReportController::printer() const { return d->printer; }
// Null goes back to the controller's own writer, so d->pdf is never null and is used without a
// check.
void ReportController::setPdfWriter(PdfReportWriter *writer) { d->pdf = writer ? writer : &d->ownPdf; }
// A negative value becomes 0, so -300 acts like 0 and leaves the writer's own scan setting alone.
void ReportController::setPdfScanCopy(int dpi) { d->scanDpi = qMax(0, dpi); }
int ReportController::pdfScanCopy() const { return d->scanDpi; }
void ReportController::setFixedOutput(PageSink *output) { d->fixed = output; }
void ReportController::setBreakTracker(BreakTracker *tracker) { d->tracker = tracker; }
void ReportController::setCountsAsRunning(bool on) { d->countsAsRunning = on; }
// Must not be null, and must be set before prepare(): finished() goes to the counter held at the
// end, which has to be the one that got started().
void ReportController::setRunningReports(RunningReports *counter) { d->counter = counter; }
QString ReportController::progressTitle() const { return d->title; }
void ReportController::setProgressTitle(const QString &title) { d->title = title; }
void ReportController::setStepText(std::function<QString(const Row &)> stepText) { d->stepText = std::move(stepText); }
void ReportController::setDocumentInfo(const PdfDocumentInfo &info) { d->info = info; }
std::optional<PdfDocumentInfo> ReportController::documentInfo() const { return d->info; }

bool ReportController::namesDocument() const
{
    if (d->info)
        return true;
    const auto given = [](const PdfReportWriter *writer) {
        if (!writer)
            return false;
        const PdfDocumentInfo info = writer->documentInfo();
        // One non-empty field is enough to count as given.
        return !(info.title.isEmpty() && info.author.isEmpty() && info.subject.isEmpty() && info.keywords.isEmpty()
                 && info.creator.isEmpty() && info.producer.isEmpty());
    };
    return given(d->pdf) || given(dynamic_cast<const PdfReportWriter *>(d->fixed));
}

bool ReportController::startup() { return true; }
void ReportController::shutdown() {}
bool ReportController::startReport(ReportEngine &) { return true; }

void ReportController::onEvent(ReportEvent event)
{
    // Only sets a flag; processRows() looks at it before it fetches the next row. An override that
    // does not pass the event on here keeps the report reading after Cancel.
    if (event == ReportEvent::CancelPressed)
        d->stop = true;
}

bool ReportController::onWindowEvent(WindowEvent event)
{
    // With two reports running the close is refused and remembered; with none, or for the Opened
    // event, the window may go on.
    if (event == WindowEvent::CloseDown && d->counter->count() != 0) {
        d->counter->setCloseRequested(true);
        return false;
    }
    return true;
}

ReportEngine *ReportController::engine() const { return d->engine.get(); }
const ReportDefinition &ReportController::definition() const { return d->def; }
qint64 ReportController::rowsRead() const { return d->rows; }
bool ReportController::printedNothing() const { return d->printedNothing; }
QString ReportController::errorString() const { return d->error; }
bool ReportController::errorWorded() const { return d->errorWorded; }
ReportFailure ReportController::failure() const { return d->failure; }
OutputChoice::Target ReportController::chosenTarget() const { return d->target; }

bool ReportController::prepare(ReportRequest &request)
{
    // Only the address is kept, and complete() reads the copy count through it, so the request
    // must live until then.
    d->request = &request;
    d->state = Private::State::Reading;
    if (d->countsAsRunning && !d->counted) {
        d->counter->started();
        d->counted = true;
    }
    // Runs after the report is counted but before an output is asked for or a row is opened. False
    // is treated as a cancel, not a failure.
    if (!startup()) {
        d->cancelled = true;
        return false;
    }
    if (d->fixed) {
        d->output = d->fixed;
        if (auto *pdf = dynamic_cast<PdfReportWriter *>(d->fixed); pdf && d->info)
            pdf->setDocumentInfo(*d->info);
    } else {
        // No chooser and a chooser that returns nothing end alike: the run is cancelled before the
        // rows are opened.
        const std::optional<OutputChoice> choice =
            d->chooser ? d->chooser->chooseOutput(d->def.name) : std::nullopt;
        if (!choice) {
            d->cancelled = true;
            return false;
        }
        d->target = choice->target;
        if (choice->target == OutputChoice::Target::Pdf) {
            d->pdf->setFileName(choice->fileName);
            d->pdf->setLeaveNothingWhenBlank(true);
            if (d->scanDpi > 0)
                d->pdf->setScanCopy(true, d->scanDpi);
            if (d->info)
                d->pdf->setDocumentInfo(*d->info);
            d->output = d->pdf;
        } else {
            d->output = &d->collector;
        }
    }
    QString error;
    // The query is taken from the request only once the rows opened, so a
    // query still there after a failure means the rows did not open.
    const bool queried = !request.pendingFilter.trimmed().isEmpty();
    d->processor.clearStepFailure();
    if (!d->processor.openView(request.pendingFilter, &error)) {
        d->fail(queried && request.pendingFilter.isEmpty() ? ReportFailure::Query : ReportFailure::Rows, error,
                d->processor.source().failureWorded());
        return false;
    }
    if (d->progress) {
        d->progress->setText(QString());
        // A source that cannot tell its number of rows gives a range of 0.
        d->progress->setRange(d->processor.source().count().value_or(0));
        d->progress->setValue(0);
    }
    d->engine = std::make_unique<ReportEngine>(d->def, *d->output);
    if (d->tracker)
        d->engine->setBreakTracker(d->tracker);
    if (!d->engine->begin()) {
        d->engineFailed();
        return false;
    }
    // The engine has already begun here, so a refusal still has its finish() called in complete().
    if (!startReport(*d->engine)) {
        d->cancelled = true;
        return false;
    }
    return true;
}

// Reads at most maxRows rows and returns true if there may be more. With 600 rows and portions of
// 256, two calls return true, and the third handles 88 rows, finds the end and returns false.
// False alone does not tell success from cancel or failure; complete() does.
bool ReportController::processRows(int maxRows)
{
    if (d->state != Private::State::Reading || d->cancelled || d->failed)
        return false;
    Row row;
    for (int i = 0; i < maxRows; ++i) {
        // Goes through the virtual onEvent(), so the procedure sees the Cancel before the stop
        // flag is tested below. A row already begun is always completed first.
        if (d->progress && d->progress->cancelRequested())
            onEvent(ReportEvent::CancelPressed);
        if (d->stop) {
            d->cancelled = true;
            return false;
        }
        if (!d->processor.source().next(row)) {
            d->state = Private::State::Done;
            // Rows that could not be read on leave a report that only looks
            // whole: it fails with the reason instead.
            const QString readError = d->processor.source().readError();
            if (!readError.isEmpty())
                d->fail(ReportFailure::Rows, readError, d->processor.source().failureWorded());
            return false;
        }
        // Counted before the row's step runs, so rowsRead() includes a row that stops the run,
        // while the progress value does not move for it.
        ++d->rows;
        if (d->progress && d->stepText)
            d->progress->setText(d->stepText(row));
        if (d->processor.onRecord(d->engine.get(), row) == RecordProcessor::Action::Stop) {
            d->state = Private::State::Done;
            // The step's own reason comes before the engine's. With neither, Stop is a normal
            // early end: the run is not failed and the pages made so far are kept.
            if (!d->processor.stepFailure().isEmpty())
                d->fail(ReportFailure::Rows, d->processor.stepFailure(), d->processor.stepFailureWorded());
            else if (!d->engine->errorString().isEmpty())
                d->engineFailed();
            return false;
        }
        if (d->progress)
            d->progress->setValue(d->rows);
    }
    return true;
}

ReportOutcome ReportController::complete()
{
    ReportOutcome outcome = ReportOutcome::Completed;
    // A cancelled run puts no PDF of the user's choice in place: the earlier
    // file stays as it was. (A fixed output keeps the pages printed so far.)
    if (d->cancelled && d->output == d->pdf && !d->fixed)
        d->pdf->cancel();
    if (d->engine && !d->failed) {
        // Also reached by a cancelled run. If finishing fails there, the outcome is Failed rather
        // than Cancelled, because failed is tested first below.
        if (!d->engine->finish())
            d->engineFailed();
    }
    // A report without a page (no row, nothing printed when empty) leaves no
    // blank file and no empty preview behind.
    d->printedNothing = !d->failed && !d->cancelled && d->engine && d->engine->pagesCompleted() == 0;
    // A failed run leaves no half-written file, and the earlier file of that
    // name stays as it was.
    if (d->failed) {
        if (auto *pdf = dynamic_cast<PdfReportWriter *>(d->output))
            pdf->cancel();
    }
    if (d->failed)
        outcome = ReportOutcome::Failed;
    else if (d->cancelled)
        outcome = ReportOutcome::Cancelled;
    else if (d->output == &d->collector && !d->printedNothing) {
        // Without a preview the pages go on to the printer. If present() returns false the run
        // counts as cancelled; if it returns true and no printer is set, it stays Completed.
        const bool print = d->preview ? d->preview->present(d->collector) : true;
        if (print && d->printer) {
            PrinterOutput printer(d->printer, d->request ? d->request->copies : 1);
            bool ok = printer.begin(d->def.shownTitle(), d->def.page.sheetMm());
            for (const Page &page : d->collector.pages)
                ok = ok && printer.addPage(page);
            // end() stands on the left so that it runs even after a failed page: it closes the
            // painter and sets the printer's copy count back to 1.
            ok = printer.end() && ok;
            if (!ok) {
                d->error = printer.errorString();
                d->errorWorded = printer.errorWorded();
                d->failure = ReportFailure::Printer;
                outcome = ReportOutcome::Failed;
            }
        } else if (!print) {
            outcome = ReportOutcome::Cancelled;
        }
    }
    // The rows are closed before the procedure's own shutdown(), so an override cannot go on
    // reading them. The flag is set first and keeps a second complete() from repeating either
    // step.
    if (!d->shutDown) {
        d->shutDown = true;
        d->processor.source().close();
        shutdown();
    }
    // Lowered only after shutdown(), so the program's close-down is still refused while the
    // closing steps run.
    if (d->counted) {
        d->counter->finished();
        d->counted = false;
    }
    d->state = Private::State::Done;
    return outcome;
}

ReportOutcome ReportController::run(ReportRequest &request)
{
    // complete() is called whether or not preparing succeeded, since it closes the rows, runs
    // shutdown() and lowers the counter.
    if (prepare(request)) {
        while (processRows(256)) {
        }
    }
    return complete();
}

} // namespace report
