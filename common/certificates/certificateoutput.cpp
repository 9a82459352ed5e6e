/*
 * Prints the single certificate of one assembled row, either straight into a PDF file or to an
 * output the user picks. Both functions build the same chain: the form gives the report
 * definition, a one-row memory source feeds the band processor, and a controller drives them with
 * a PDF writer attached. The parts are locals handed on by reference or pointer, so the run must
 * end before the function returns.
 */
#include "certificateoutput.h"

#include "stoppingcontroller.h"

#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/ui/reportui/reportprogresswindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QPushButton>

namespace common {

namespace {

class CertificateBands : public report::RecordProcessor
{
public:
    CertificateBands(report::RowSource &rows, const CertificateForm &form) : RecordProcessor(rows), m_form(form) {}

    Action onRecord(report::ReportEngine *engine, const report::Row &row) override
    {
        if (engine) {
            // The record is set before the bands are printed, so that they show this row's values.
            engine->setRecord(row);
            engine->printBand(QStringLiteral("HEADER1"));
            engine->printBand(QStringLiteral("DETAIL1"));
            if (printsBack(m_form, row))
                engine->printBand(QStringLiteral("DETAIL2"));
        }
        return Action::Continue;
    }

private:
    // Held by reference, so the form must outlive the processor.
    const CertificateForm &m_form;
};

// The sheet's file, named for the animal, unless the user named another when
// choosing "PDF datoteka"; its document information the form's.
class CertificateFileWriter : public report::PdfReportWriter
{
public:
    // The form's document information replaces the default as a whole: a field it leaves empty is
    // not filled from the values here.
    CertificateFileWriter(const QString &file, const CertificateForm &form)
        : m_info(form.documentInfo.value_or(report::PdfDocumentInfo{
              .title = QStringLiteral("MATICNI LIST"), .author = QString(), .subject = QStringLiteral("MaticniList"),
              .keywords = QString(), .creator = QStringLiteral("Grla"), .producer = QStringLiteral("MaticniList")}))
    {
        setFileName(file);
        configureOutput(QString());
    }

    // The argument is ignored, so a later call with another output applies the same information
    // again.
    void configureOutput(const QString &) override { setDocumentInfo(m_info); }

private:
    report::PdfDocumentInfo m_info;
};

} // namespace

bool writeCertificateFile(const CertificateForm &form, const report::Row &row, const QString &file,
                          StopRequest *stop, QWidget *parent, QString *error, const QString &cancelText,
                          bool *cancelled)
{
    const report::ReportDefinition def = certificateDefinition(form);
    report::MemoryRowSource rows({row});
    CertificateBands processor(rows, form);
    CertificateFileWriter writer(file, form);
    StoppingController controller(def, processor, stop, &writer);
    controller.setProgressTitle(form.progressTitle);
    controller.setFixedOutput(&writer);
    report::ReportRequest request;
    report::ReportOutcome outcome;
    // The window is needed only for a parent; without one the same controller runs with no
    // progress window.
    if (parent) {
        reportui::ReportProgressWindow window(parent);
        window.setPlacementKept(form.progressPlacementKept);
        // The button stops the whole run of sheets, and says so where the run's label does.
        if (auto *cancel = window.findChild<QPushButton *>(); cancel && !cancelText.isEmpty())
            cancel->setText(cancelText);
        outcome = window.run(controller, request);
    } else {
        outcome = controller.run(request);
    }
    // Set for every outcome, to false as well, so the caller need not initialise it.
    if (cancelled)
        *cancelled = outcome == report::ReportOutcome::Cancelled;
    // A cancelled run returns true too, so only `cancelled` tells it from a written file.
    if (outcome != report::ReportOutcome::Failed)
        return true;
    // The controller's message comes first; the writer's is used only when the controller has
    // none.
    if (error)
        *error = controller.errorString().isEmpty() ? writer.errorString() : controller.errorString();
    return false;
}

ui::ResponseCode printCertificateChoice(const CertificateForm &form, const report::Row &row, const QString &file,
                                        QWidget *parent)
{
    const report::ReportDefinition def = certificateDefinition(form);
    report::MemoryRowSource rows({row});
    CertificateBands processor(rows, form);
    report::ReportController controller(def, processor);
    controller.setProgressTitle(form.progressTitle);
    CertificateFileWriter writer(file, form);
    // Attached as the PDF choice, where writeCertificateFile() fixes it as the output.
    controller.setPdfWriter(&writer);
    report::ReportRequest request;
    return reportui::runReport(controller, request, parent);
}

} // namespace common
