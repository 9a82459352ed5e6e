#pragma once
// The dialog "ISPIS FAKTURA" (`SetFakture`) before the batch print of
// invoices: the numbers from and to and the dates of the program's period.
// What is typed stays, also when the dialog is cancelled.

#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

// The number range of the batch print, kept for the program's run (0 to 999999 at first).
struct InvoiceRange
{
    qint32 from = 0;
    qint32 to = 999999;
};

inline InvoiceRange &invoiceRange()
{
    return ui::AppState::instance().keptInput<InvoiceRange>(QStringLiteral("finance.invoiceRange"));
}

class InvoiceRangeDialog : public QDialog
{
public:
    explicit InvoiceRangeDialog(QWidget *parent = nullptr) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("ISPIS FAKTURA"));
        setObjectName(QStringLiteral("SetFakture"));
        const ui::Period period = ui::AppState::instance().period();
        const auto line = [this](const QString &text, const char *name) {
            auto *edit = new QLineEdit(text, this);
            edit->setObjectName(QString::fromLatin1(name));
            return edit;
        };
        m_fromNumber = line(QString::number(invoiceRange().from).rightJustified(7, u'0'), "fromNumber");
        m_toNumber = line(QString::number(invoiceRange().to).rightJustified(7, u'0'), "toNumber");
        m_fromDay = line(day().format(period.from), "fromDay");
        m_toDay = line(day().format(period.to), "toDay");
        auto *form = new QFormLayout;
        form->addRow(QStringLiteral("Od fakture"), m_fromNumber);
        form->addRow(QStringLiteral("Do fakture"), m_toNumber);
        form->addRow(QStringLiteral("Od datuma"), m_fromDay);
        form->addRow(QStringLiteral("Do datuma"), m_toDay);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), this);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(this, &QDialog::finished, this, [this] { keep(); });
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
    }

    // Stores the typed values in the program's range and period.
    void keep()
    {
        invoiceRange().from = m_fromNumber->text().trimmed().toInt();
        invoiceRange().to = m_toNumber->text().trimmed().toInt();
        ui::Period period = ui::AppState::instance().period();
        bool ok = false;
        period.from = day().deformatDate(m_fromDay->text(), &ok);
        period.from = ok ? period.from : 0;
        period.to = day().deformatDate(m_toDay->text(), &ok);
        period.to = ok ? period.to : 0;
        ui::AppState::instance().setPeriod(period);
    }

private:
    static const core::Picture &day() { return core::Picture::cached(QStringLiteral("@d5b")); }

    QLineEdit *m_fromNumber;
    QLineEdit *m_toNumber;
    QLineEdit *m_fromDay;
    QLineEdit *m_toDay;
};

} // namespace common
