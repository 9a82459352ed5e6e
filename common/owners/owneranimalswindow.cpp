/*
 * Runs a list of an owner's animals as a profile directs. Startup first refreshes the stored
 * dates, then lets the base class open the list, and last builds the heading and switch above it
 * and the legend below. The switch keeps its state in m_active and has the list read again.
 */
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
    // With a code of 5 the text goes on as "5# " and then the failure's own words.
    if (profile.refreshFailureCode)
        text += QString::number(failure.code()) + QStringLiteral("# ");
    text += failure.text().trimmed();
    // Then what it means for the list and what to do, and the engine's words
    // (where the data layer worded the failure, a locked file or a lost
    // server, its wording: what happened, what to do, the engine's words).
    return text
           + QStringLiteral("\nLista se ipak otvara, ali podaci o datumima u njoj možda nisu ažurni. Zatvorite listu i "
                            "otvorite je ponovo za koji trenutak; ako se poruka ponovi, javite je podršci.\n")
           + failure.error().engineWords().trimmed();
}

OwnerAnimalsWindow::OwnerAnimalsWindow(const ui::ProcedureCall &call, OwnerAnimalsProfile profile)
    : ui::ListWindow(call), m_profile(std::move(profile))
{
}

QString OwnerAnimalsWindow::owner() const
{
    // Empty when the profile has no owner function or there is no session.
    return m_profile.owner && session() ? m_profile.owner(*session()).trimmed() : QString();
}

int OwnerAnimalsWindow::startup()
{
    // The dates the list shows and colours by, brought up to date first.
    if (m_profile.refresh)
        if (const data::Result r = m_profile.refresh(*session(), owner()); !r)
            ui::MessageBox::show(refreshFailureText(m_profile, r), QString(), ui::MessageIcon::Exclamation);
    // A failed refresh has only shown its message by now; the list still opens, with the dates as
    // they were.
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
        // Set before the signal is connected, so the starting state causes no refresh.
        m_activeBox->setChecked(m_active);
        top->addWidget(m_activeBox);
        connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
            m_active = on;
            list()->refresh();
            updateButtons();
            // The click took the focus to the box; this gives it back to the rows for the
            // keyboard.
            list()->table()->setFocus();
        });
    }
    // The stretch comes before the legend loop, so labels placed at the top stand at the right
    // edge.
    top->addStretch();
    topArea()->insertLayout(0, top);
    m_legend = new QHBoxLayout;
    for (const auto &[text, rgb] : m_profile.legend) {
        auto *label = new QLabel(text);
        // Padded to six hex digits: 255 becomes #0000ff, where a bare #ff would be no colour.
        label->setStyleSheet(QStringLiteral("color: #%1").arg(rgb, 6, 16, QLatin1Char('0')));
        (m_profile.legendAtTop ? top : m_legend)->addWidget(label);
    }
    m_legend->addStretch();
    bottomArea()->insertLayout(0, m_legend);
    return 0;
}

QList<qint64> OwnerAnimalsWindow::counters() const
{
    QList<qint64> out;
    // In the order of the profile's names; a total without a value counts as 0.
    for (const QString &name : m_profile.counters)
        out << list()->total(name).toLongLong();
    return out;
}

} // namespace common
