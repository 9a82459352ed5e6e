#include "platform/ui/reportui/outputtargetdialog.h"

#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"
#include "platform/ui/dialogfocus.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace reportui {

namespace {

// The folder of the last PDF file chosen, for the next report's dialog.
QString &lastPdfFolder()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("reportui.PdfFolder"));
}

} // namespace

QString OutputTargetDialog::pdfStartPath()
{
    // The closing separator makes the dialog open in the folder with an empty
    // name: no file name is preset.
    const QString folder = pdfStartFolder();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString OutputTargetDialog::pdfStartFolder()
{
    const QString last = lastPdfFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QDir::cleanPath(core::DataRoot::userFolder(core::DataRoot::UserBase::Documents, QString()));
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    // A home folder that is not there (a user without one) gives the nearest
    // folder above it that is: the file dialog would otherwise take the
    // missing folder's name for the file's and open in the working folder.
    QString home = QDir::cleanPath(QDir::homePath());
    while (!QFileInfo(home).isDir() && !QDir(home).isRoot() && !home.isEmpty()) {
        const QString up = QFileInfo(home).absolutePath();
        if (up == home)
            break;
        home = up;
    }
    return home;
}

OutputTargetDialog::OutputTargetDialog(QPrinter *printer, QWidget *parent)
    : QDialog(parent), m_device(printer)
{
    setWindowTitle(QStringLiteral("Select an Output"));
    auto *layout = new QVBoxLayout(this);
    m_printer = new QRadioButton(QStringLiteral("&Štampač"), this);
    m_pdf = new QRadioButton(QStringLiteral("P&DF datoteka"), this);
    m_printer->setChecked(true);
    layout->addWidget(m_printer);
    layout->addWidget(m_pdf);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Two choices and two buttons are narrower than the title: the window is
    // as wide as its title needs, so the title bar shows it whole.
    ui::keepCaptionWhole(this);
    m_askPdf = [this](const QString &) {
        return ui::FileDialogs::saveFile(QStringLiteral("Save PDF File"), pdfStartPath(),
                                         QStringLiteral("PDF (*.pdf)"), this);
    };
    m_setupPrinter = [this](QPrinter *p) {
        QPrintDialog dialog(p, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

std::optional<report::OutputChoice> OutputTargetDialog::chooseOutput(const QString &reportName)
{
    ui::keepFocusWhileModal(this);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    report::OutputChoice choice;
    if (m_pdf->isChecked()) {
        choice.target = report::OutputChoice::Target::Pdf;
        choice.fileName = m_askPdf(reportName);
        if (choice.fileName.isEmpty())
            return std::nullopt;
        // A name typed without an extension gets ".PDF"; one typed with its own keeps it.
        if (QFileInfo(choice.fileName).suffix().isEmpty())
            choice.fileName += QStringLiteral(".PDF");
        lastPdfFolder() = QFileInfo(choice.fileName).absolutePath();
        return choice;
    }
    if (m_device && !m_setupPrinter(m_device))
        return std::nullopt;
    return choice;
}

} // namespace reportui
