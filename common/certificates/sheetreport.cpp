/*
 * Lays one pedigree sheet out band by band and sends it to a page sink, the print preview, a PDF
 * file or the printer. printSheet feeds the report controller a single row, whose processor prints
 * the whole sheet in one call; an output that asks then goes through the report runner, the others
 * run on a fixed output. renderSheet drives the same band printing on an engine directly. Both
 * refuse content with an `unread` text before any output opens. The processor and the file writer
 * keep references to the caller's content and print settings, so these must outlive the run.
 */
#include "sheetreport.h"

#include "stoppingcontroller.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/tabledef.h"
#include "platform/report/page.h"
#include "platform/report/printeroutput.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/report/reportservices.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QPushButton>

#include <optional>

namespace common {

namespace {

// Every step is chained through `ok`, so the first failed band or record keeps all later ones from
// printing.
bool printBands(report::ReportEngine &engine, const SheetContent &content)
{
    if (content.band.isEmpty())
        return true;   // no animal: no pages
    bool ok = engine.setRecord(content.row) && engine.printBand(content.band);
    for (const SheetSection &section : content.sections) {
        // The heading sets no record of its own: after a section with rows but no closing, the
        // last record set is that section's last row.
        ok = ok && engine.printBand(section.heading);
        for (const report::Row &row : section.rows)
            ok = ok && engine.setRecord(row) && engine.printBand(section.line);
        // The line bands have replaced the current record, so the sheet's own row is set again
        // before the closing prints.
        if (!section.closing.isEmpty())
            ok = ok && engine.setRecord(content.row) && engine.printBand(section.closing);
    }
    return ok;
}

// Prints the entire sheet for one record, so the row source must hold exactly one row; a second
// would print the sheet again.
class SheetBands : public report::RecordProcessor
{
public:
    SheetBands(report::RowSource &rows, const SheetContent &content) : RecordProcessor(rows), m_content(content) {}

    Action onRecord(report::ReportEngine *engine, const report::Row &) override
    {
        if (engine)
            printBands(*engine, m_content);
        return Action::Continue;
    }

private:
    const SheetContent &m_content;
};

// The sheet's file and document information, whether the file is the only
// output or the one the user chose.
class SheetFileWriter : public report::PdfReportWriter
{
public:
    explicit SheetFileWriter(const SheetPrint &print) : m_print(print)
    {
        setFileName(print.file);
        if (print.scanCopy)
            setScanCopy(true);
    }

    // With a title given, the base class is not called. With an empty one it runs first and its
    // title is copied into the caller's information, whose other fields stay as given.
    void configureOutput(const QString &reportName) override
    {
        // The sheet's own file when it has one; otherwise the one chosen.
        if (!m_print.file.isEmpty())
            setFileName(m_print.file);
        report::PdfDocumentInfo info = m_print.info;
        if (info.title.isEmpty()) {
            PdfReportWriter::configureOutput(reportName);
            info.title = documentInfo().title;
        }
        setDocumentInfo(info);
    }

private:
    const SheetPrint &m_print;
};

// The preview's choice of printer or PDF file for a sheet that has its own
// file: the PDF goes there without a name being asked, and the choice is noted.
class SheetFileChooser : public report::OutputChooser
{
public:
    SheetFileChooser(const QString &file, QWidget *parent)
        : m_dialog(&ui::AppState::instance().printer(), parent)
    {
        // The file name is captured by value, so the asker does not depend on the constructor's
        // argument staying alive.
        m_dialog.setPdfFileAsker([this, file](const QString &) {
            m_pdfChosen = true;
            return file;
        });
    }

    std::optional<report::OutputChoice> chooseOutput(const QString &reportName) override
    {
        // Cleared before each choice, so a PDF picked earlier is not reported when the printer is
        // picked next.
        m_pdfChosen = false;
        return m_dialog.chooseOutput(reportName);
    }

    bool pdfChosen() const { return m_pdfChosen; }

private:
    reportui::OutputTargetDialog m_dialog;
    bool m_pdfChosen = false;
};

// The preview's run as the report runner's, with the sheet's file chooser. A
// failure is told here, once, as every report tells it (what happened and
// what to do, the engine's words after), so nothing is left for the caller
// to tell again.
ui::ResponseCode runWithSheetFile(report::ReportController &controller, const QString &file, bool placementKept,
                                  QWidget *parent)
{
    if (!controller.printer())
        controller.setPrinter(&ui::AppState::instance().printer());
    SheetFileChooser chooser(file, parent);
    report::ReportRequest request;
    const ui::ResponseCode response = reportui::runReportWith(controller, request, chooser, parent, placementKept);
    // Only a completed run that asked for the PDF names the file; a printer choice or a cancel
    // says nothing.
    if (response == ui::ResponseCode::Completed && chooser.pdfChosen())
        tellSheetFile(file, parent);
    return response;
}

} // namespace

void tellSheetFile(const QString &file, QWidget *parent)
{
    ui::MessageBox::show(QStringLiteral("Kreirana je datoteka: ") + QDir::toNativeSeparators(file), QString(),
                         ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, parent);
}

void putRecordFields(report::Row &row, const data::TableDef &table, const void *buffer, const QString &prefix)
{
    for (int i = 0; i < table.fieldCount; ++i)
        row.set(prefix + u':' + QString::fromLatin1(table.fields[i].name), data::fieldValue(table, buffer, i));
}

bool renderSheet(const report::ReportDefinition &definition, const SheetContent &content, report::PageSink &sink,
                 QString *error)
{
    if (!content.unread.isEmpty()) {
        if (error)
            *error = content.unread;
        return false;
    }
    report::ReportEngine engine(definition, sink);
    bool ok = engine.begin() && printBands(engine, content);
    // finish() stands first in the expression so that it runs even when begin() or a band failed.
    ok = engine.finish() && ok;
    if (!ok && error)
        *error = engine.errorString().isEmpty() ? sink.errorString() : engine.errorString();
    return ok;
}

ui::ResponseCode printSheet(const report::ReportDefinition &definition, const SheetContent &content,
                            const SheetPrint &print, QWidget *parent, QString *error)
{
    // Figures that were not read are never printed as if they were the animal's.
    if (!content.unread.isEmpty()) {
        if (error)
            *error = content.unread;
        return ui::ResponseCode::Cancelled;
    }
    report::MemoryRowSource rows({content.row});
    SheetBands processor(rows, content);
    // A preview asks whatever `pdfAsks` says, a PDF only with `pdfAsks` set, and the printer
    // never.
    const bool asks = print.output == SheetOutput::Preview || (print.output == SheetOutput::Pdf && print.pdfAsks);
    SheetFileWriter writer(print);
    // A sheet cancelled on its own file leaves the one written before as it was.
    const bool ownFile = print.output == SheetOutput::Pdf && !asks;
    // An output that asks gets no stop request, so cancelling it does not end the caller's run of
    // files.
    StoppingController controller(definition, processor, asks ? nullptr : print.stop, ownFile ? &writer : nullptr);
    controller.setProgressTitle(print.progressTitle);
    report::ReportRequest request;
    if (asks) {
        controller.setPdfWriter(&writer);
        if (print.output == SheetOutput::Preview && print.outputChosen)
            return reportui::runReportPreview(controller, request, parent);
        if (!print.file.isEmpty()) {
            // No file dialog runs for a sheet with its own file, so its folder is made here,
            // before it is known whether the PDF or the printer will be chosen.
            QDir().mkpath(QFileInfo(print.file).absolutePath());
            return runWithSheetFile(controller, print.file, print.progressPlacementKept, parent);
        }
        return reportui::runReport(controller, request, parent);
    }
    // Declared outside the branches because the controller uses the printer output until the run
    // below has ended.
    std::unique_ptr<report::PrinterOutput> printer;
    if (print.output == SheetOutput::Pdf) {
        controller.setFixedOutput(&writer);
    } else if (print.printer) {
        controller.setFixedOutput(print.printer);
    } else {
        printer = std::make_unique<report::PrinterOutput>(&ui::AppState::instance().printer());
        controller.setFixedOutput(printer.get());
    }
    report::ReportOutcome outcome;
    if (parent) {
        reportui::ReportProgressWindow window(parent);
        window.setPlacementKept(print.progressPlacementKept);
        if (auto *cancel = window.findChild<QPushButton *>()) {
            cancel->setText(print.cancelText);
            cancel->setToolTip(print.cancelTip);
        }
        outcome = window.run(controller, request);
    } else {
        outcome = controller.run(request);
    }
    // A user's cancel leaves `error` untouched. As failure and cancel both return Cancelled, the
    // text is what tells a caller of a fixed output which one it was.
    if (outcome == report::ReportOutcome::Failed && error)
        *error = controller.errorString().isEmpty() ? writer.errorString() : controller.errorString();
    return outcome == report::ReportOutcome::Completed ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace common
