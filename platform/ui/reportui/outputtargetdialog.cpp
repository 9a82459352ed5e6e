#include "platform/ui/reportui/outputtargetdialog.h"

#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"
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

// The file name proposed for a report's PDF: its own name with ".PDF", with
// the characters no file system takes in a name replaced by '_'.
QString proposedPdfName(const QString &reportName)
{
    QString name = reportName.trimmed();
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : name) {
        if (reserved.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name + QStringLiteral(".PDF");
}

} // namespace

QString OutputTargetDialog::pdfStartFile(const QString &reportName)
{
    const QString folder = pdfStartFolder();
    const QString name = proposedPdfName(reportName);
    // Without a name of its own the dialog gets the folder with its closing
    // separator, so that it opens there with an empty name rather than
    // proposing the folder's own name as the file's.
    return name.isEmpty() ? QDir::cleanPath(folder) + QLatin1Char('/') : QDir(folder).filePath(name);
}

QString OutputTargetDialog::pdfStartFolder()
{
    const QString last = lastPdfFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QDir::cleanPath(core::DataRoot::userFolder(core::DataRoot::UserBase::Documents, QString()));
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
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
    m_askPdf = [this](const QString &reportName) {
        return ui::FileDialogs::saveFile(QStringLiteral("Save PDF File"), pdfStartFile(reportName),
                                         QStringLiteral("PDF (*.pdf)"), this);
    };
    m_setupPrinter = [this](QPrinter *p) {
        QPrintDialog dialog(p, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

std::optional<report::OutputChoice> OutputTargetDialog::chooseOutput(const QString &reportName)
{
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
