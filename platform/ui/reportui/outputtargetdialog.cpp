#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace reportui {

OutputTargetDialog::OutputTargetDialog(QPrinter *printer, QWidget *parent)
    : QDialog(parent), m_device(printer)
{
    setWindowTitle(QStringLiteral("Izbor izlaza"));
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
    m_askPdf = [this](const QString &) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("PDF"), QString(), QStringLiteral("PDF (*.pdf)"));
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
        if (!choice.fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            choice.fileName += QStringLiteral(".pdf");
        return choice;
    }
    if (m_device && !m_setupPrinter(m_device))
        return std::nullopt;
    return choice;
}

} // namespace reportui
