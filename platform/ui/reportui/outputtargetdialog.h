#pragma once
// The output-target chooser of a report: the printer (with the system's print
// dialog) or a PDF file whose name the user gives (none is preset; ".PDF" is
// added to a name typed without an extension). The file
// dialog opens in the folder of the PDF file last chosen while the program
// runs, else in the user's documents folder; never in the process's working
// folder.

#include "platform/report/reportservices.h"

#include <QtWidgets/QDialog>

#include <functional>

class QPrinter;
class QRadioButton;

namespace reportui {

class OutputTargetDialog : public QDialog, public report::OutputChooser
{
    Q_OBJECT
public:
    // `printer` (not owned) is set up in the print dialog when chosen; may be null.
    explicit OutputTargetDialog(QPrinter *printer, QWidget *parent = nullptr);

    std::optional<report::OutputChoice> chooseOutput(const QString &reportName) override;

    // How the PDF file's name is asked (a save-file dialog by default; tests replace it).
    void setPdfFileAsker(std::function<QString(const QString &reportName)> asker) { m_askPdf = std::move(asker); }
    // How the printer is set up (the print dialog by default); false cancels.
    void setPrinterSetup(std::function<bool(QPrinter *)> setup) { m_setupPrinter = std::move(setup); }

    // The folder the PDF file's dialog opens in: the folder of the last PDF
    // file chosen in this run of the program (kept in ui::AppState) while it
    // exists, else the user's documents folder (the data root's in tests),
    // else the home folder (the nearest folder above it that is there, when
    // it is not).
    static QString pdfStartFolder();
    // What the PDF file's dialog is given: pdfStartFolder() with its closing
    // separator, so that it opens there with no file name preset.
    static QString pdfStartPath();

    QRadioButton *printerButton() const { return m_printer; }
    QRadioButton *pdfButton() const { return m_pdf; }

private:
    QPrinter *m_device = nullptr;
    QRadioButton *m_printer = nullptr;
    QRadioButton *m_pdf = nullptr;
    std::function<QString(const QString &)> m_askPdf;
    std::function<bool(QPrinter *)> m_setupPrinter;
};

} // namespace reportui
