#include "owneranimalswindow.h"

#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace common {

QString refreshFailureText(const OwnerAnimalsProfile &profile, const data::Result &failure)
{
    QString text = profile.refreshFailure;
    if (profile.refreshFailureCode)
        text += QString::number(failure.code()) + QStringLiteral("# ");
    text += failure.text().trimmed();
    // The engine layer's wording (what happened to the file or the server and
    // what to do) ends with the engine's words, already told on the first line.
    const QString told = failure.error().hasMessage() ? failure.error().message().text.trimmed() : QString();
    if (const qsizetype last = told.lastIndexOf(QLatin1Char('\n')); last > 0)
        text += QLatin1Char('\n') + told.left(last).trimmed();
    return text;
}

OwnerAnimalsWindow::OwnerAnimalsWindow(const ui::ProcedureCall &call, OwnerAnimalsProfile profile)
    : ui::ListWindow(call), m_profile(std::move(profile))
{
}

QString OwnerAnimalsWindow::owner() const
{
    return m_profile.owner && session() ? m_profile.owner(*session()).trimmed() : QString();
}

int OwnerAnimalsWindow::startup()
{
    // The dates the list shows and colours by, brought up to date first.
    if (m_profile.refresh)
        if (const data::Result r = m_profile.refresh(*session(), owner()); !r)
            ui::MessageBox::show(refreshFailureText(m_profile, r), QString(), ui::MessageIcon::Exclamation);
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *top = new QHBoxLayout;
    if (m_profile.heading)
        for (const QString &text : m_profile.heading(*session()))
            top->addWidget(new QLabel(text.trimmed()));
    if (m_profile.activeSwitch) {
        m_activeBox = new QCheckBox(m_profile.activeText.isEmpty() ? QStringLiteral("Samo aktivna grla")
                                                                   : m_profile.activeText);
        m_activeBox->setObjectName(QStringLiteral("active"));
        m_activeBox->setChecked(m_active);
        top->addWidget(m_activeBox);
        connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
            m_active = on;
            list()->refresh();
            updateButtons();
            list()->table()->setFocus();
        });
    }
    top->addStretch();
    topArea()->insertLayout(0, top);
    m_legend = new QHBoxLayout;
    for (const auto &[text, rgb] : m_profile.legend) {
        auto *label = new QLabel(text);
        label->setStyleSheet(QStringLiteral("color: #%1").arg(rgb, 6, 16, QLatin1Char('0')));
        m_legend->addWidget(label);
    }
    m_legend->addStretch();
    bottomArea()->insertLayout(0, m_legend);
    return 0;
}

QList<qint64> OwnerAnimalsWindow::counters() const
{
    QList<qint64> out;
    for (const QString &name : m_profile.counters)
        out << list()->total(name).toLongLong();
    return out;
}

} // namespace common
