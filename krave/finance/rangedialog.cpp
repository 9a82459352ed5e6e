/*
 * Puts the invoice number range and the working period into four text entries and writes them back
 * when the dialog ends. Both come from shared state, invoiceRange() and the period in AppState,
 * and keep() returns the texts to the same two places. The dialog has no result of its own beyond
 * the accept or reject code, so code that needs the values reads them from that state after the
 * dialog has finished.
 */
#include "rangedialog.h"

#include "invoiceprints.h"

#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

QString rangeDayText(qint32 day)
{
    return core::Picture::cached(u"@d5b"_s).format(day);
}

// Text that does not read as a date gives day 0, so keep() then stores 0 for that end of the
// period and not the day it had before.
qint32 rangeDay(const QString &text)
{
    bool ok = false;
    const qint32 day = core::Picture::cached(u"@d5b"_s).deformatDate(text, &ok);
    return ok ? day : 0;
}

} // namespace

InvoiceRangeDialog::InvoiceRangeDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(u"ISPIS FAKTURA"_s);
    setObjectName(u"SetFakture"_s);
    const ui::Period period = ui::AppState::instance().period();
    // Padding is to seven digits, so 42 shows as 0000042; a longer number is shown whole.
    m_fromNumber = new QLineEdit(QString::number(invoiceRange().from).rightJustified(7, u'0'), this);
    m_fromNumber->setObjectName(u"fromNumber"_s);
    m_toNumber = new QLineEdit(QString::number(invoiceRange().to).rightJustified(7, u'0'), this);
    m_toNumber->setObjectName(u"toNumber"_s);
    m_fromDay = new QLineEdit(rangeDayText(period.from), this);
    m_fromDay->setObjectName(u"fromDay"_s);
    m_toDay = new QLineEdit(rangeDayText(period.to), this);
    m_toDay->setObjectName(u"toDay"_s);
    auto *form = new QFormLayout;
    form->addRow(u"Od fakture"_s, m_fromNumber);
    form->addRow(u"Do fakture"_s, m_toNumber);
    form->addRow(u"Od datuma"_s, m_fromDay);
    form->addRow(u"Do datuma"_s, m_toDay);
    auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, this);
    auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // accept() and reject() both end in finished, so this single connection stores the entries for
    // either button.
    connect(this, &QDialog::finished, this, [this] { keep(); });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ui::buttonRow({ok, cancel}));
}

void InvoiceRangeDialog::keep()
{
    // Leading zeros do no harm, 0000042 reads back as 42, while text that is not a number is
    // stored as 0.
    invoiceRange().from = m_fromNumber->text().trimmed().toInt();
    invoiceRange().to = m_toNumber->text().trimmed().toInt();
    // The current period is fetched first so that only its two ends are replaced before it is set
    // again.
    ui::Period period = ui::AppState::instance().period();
    period.from = rangeDay(m_fromDay->text());
    period.to = rangeDay(m_toDay->text());
    ui::AppState::instance().setPeriod(period);
}

} // namespace krave
