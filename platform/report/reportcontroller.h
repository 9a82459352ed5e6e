#pragma once
// Runs one report procedure: its own first steps, the choice of output, the
// rows with progress and Cancel, the pages to the PDF file or through the
// preview to the printer, and its closing steps. A procedure derives from it
// and overrides the operations it needs (Startup, Shutdown, StartReport,
// OnEvent, OnWindowEvent), and derives from RecordProcessor for OnRecord.
//
//     ReportRequest request{.pendingFilter = list.queryFilter(), .copies = copies};
//     MyReport controller(definition, processor);     // : ReportController
//     controller.setOutputChooser(&chooser);           // platform/ui/reportui
//     controller.setProgress(&progressWindow);
//     controller.setPreview(&preview);
//     controller.run(request);

#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportservices.h"

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace report {

class BreakTracker;
class OutputChooser;
class PageSink;
class PdfReportWriter;
class PreviewPresenter;
class ProgressSink;
class RecordProcessor;
class ReportEngine;
class Row;
class RunningReports;

// What the window that starts a report hands to it.
struct ReportRequest
{
    QString pendingFilter; // the list's query; cleared once applied
    int copies = 1;        // the copies dialog's number, for the printer
};

enum class ReportOutcome { Completed, Cancelled, Failed };
// Where a failed run failed, so the window that started it can tell the user
// what to do: the rows (not read, or a per-row step that could not do its
// part), the list's query (refused), the PDF file, the printer, or another
// output.
enum class ReportFailure { None, Rows, Query, PdfFile, Printer, Output };
enum class ReportEvent { CancelPressed };
enum class WindowEvent { Opened, CloseDown };

class ReportController
{
public:
    ReportController(const ReportDefinition &definition, RecordProcessor &processor);
    virtual ~ReportController();
    ReportController(const ReportController &) = delete;
    ReportController &operator=(const ReportController &) = delete;

    void setOutputChooser(OutputChooser *chooser);
    void setProgress(ProgressSink *progress);
    void setPreview(PreviewPresenter *preview);
    void setPrinter(QPrinter *printer);
    QPrinter *printer() const;
    // The PDF writer the chooser's PDF choice writes with (its ConfigureOutput
    // names the file's document); by default one of the controller's own.
    void setPdfWriter(PdfReportWriter *writer);
    // A PDF file the chooser's PDF choice writes holds its pages as images of
    // `dpi` dots per inch, with no text layer (0, the default: as the writer
    // is set).
    void setPdfScanCopy(int dpi);
    int pdfScanCopy() const;
    // Pages go here without asking and without preview (procedures that always
    // write a PDF file, tests).
    void setFixedOutput(PageSink *output);
    void setBreakTracker(BreakTracker *tracker);
    // Whether this report adds itself to the running-reports counter (default yes).
    void setCountsAsRunning(bool on);
    void setRunningReports(RunningReports *counter);

    // The progress window's title, "Report <name of the primary table>".
    QString progressTitle() const;
    void setProgressTitle(const QString &title);
    // The progress window's step text for each row read (the animal the report
    // is at); without it the text line stays empty.
    void setStepText(std::function<QString(const Row &)> stepText);
    // The document information a PDF file of this report carries (author,
    // subject, keywords ...), handed to the PDF writer when the output is a
    // PDF file, the chooser's or a fixed one; an empty title leaves the
    // writer's own (the report's name). Without it the writer keeps what it
    // was given.
    void setDocumentInfo(const PdfDocumentInfo &info);
    std::optional<PdfDocumentInfo> documentInfo() const;
    // Whether a PDF file of this report is given any document information:
    // the controller's, or its PDF writer's own (the chooser's or a fixed one).
    bool namesDocument() const;

    // Startup: the procedure's own first steps (copies dialog, questions,
    // preparations). False ends the report at once: nothing is read or printed.
    virtual bool startup();
    // Shutdown: the procedure's own closing steps; runs once, however the report ended.
    virtual void shutdown();
    // StartReport: the output is open and the rows are about to be read.
    virtual bool startReport(ReportEngine &engine);
    // OnEvent: an event of the progress window; Cancel stops the reading.
    virtual void onEvent(ReportEvent event);
    // OnWindowEvent: the program's close-down is refused (false) while reports
    // run, and the close request is remembered.
    virtual bool onWindowEvent(WindowEvent event);

    // Runs the whole report.
    ReportOutcome run(ReportRequest &request);

    // The same in steps, for a window whose timer drives the reading:
    // prepare(); while (processRows(n)) {}; complete().
    bool prepare(ReportRequest &request);
    bool processRows(int maxRows);
    ReportOutcome complete();

    ReportEngine *engine() const;
    const ReportDefinition &definition() const;
    qint64 rowsRead() const;
    // The last run completed without a page: no file written, nothing shown.
    bool printedNothing() const;
    QString errorString() const;
    // Whether errorString() is worded for the user already (the data layer's
    // or a file's message: what happened and what to do, the engine's words
    // after); otherwise it is the engine's words alone, to be told with what
    // to do.
    bool errorWorded() const;
    // Where the last run failed (None unless it ended Failed).
    ReportFailure failure() const;
    OutputChoice::Target chosenTarget() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace report
