/*
 * Keeps one fill period with its switch for the running program and lets the user change it in a
 * small form. Code that needs the period reads it through fillPeriod, which sets the defaults on
 * the first reading, and replaces it through setFillPeriod; both work on the same kept value under
 * one lock. The form copies the period into its controls when it starts and writes it back in one
 * piece on OK, so nothing typed is in force before then. registerFlockPeriod makes the form
 * callable by its procedure name.
 */
#include "flockperiod.h"

#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDate>
#include <QtCore/QMutex>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace flock::requests {
using namespace ::common;

namespace {

// Guards what keptPeriod() returns. The mutex is not recursive: fillPeriod and setFillPeriod must
// not call each other while they hold it, which is why the first reading writes its defaults
// straight into the kept value.
QMutex g_lock;
// The period last set; empty until the first reading sets the year's start to today.
struct KeptFillPeriod
{
    // A flag of its own, because setFillPeriod takes any dates, zeros included, so no value of
    // `period` could mean "not set yet".
    bool set = false;
    FillPeriod period;
};

// Gives a reference to the shared value, not a copy: hold g_lock for as long as it is used.
KeptFillPeriod &keptPeriod()
{
    return ui::AppState::instance().keptInput<KeptFillPeriod>(u"requests.fillPeriod"_s);
}

// "ODREDI PERIOD": the switch and, while it is set, the two dates with their
// calendars. OK keeps what was typed; Cancel restores the values it found.
class PeriodZaHB : public ui::WindowController
{
public:
    PeriodZaHB(const ui::ProcedureCall &call, QString switchText)
        : WindowController(call, ui::ProcedureKind::Form), m_switchText(std::move(switchText))
    {
    }

protected:
    int startup() override
    {
        const FillPeriod p = fillPeriod();
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PERIOD"_s);
        m_switch = new QCheckBox(m_switchText, page);
        m_switch->setObjectName(u"SVE"_s);
        // Must stay ahead of the connection to toggled below: its handler uses m_from, which is
        // still null here.
        m_switch->setChecked(p.firstBirth);
        // Wide enough for the switch's text also in the bold of the focused control.
        QFont bold = m_switch->font();
        bold.setBold(true);
        page->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(m_switch->text()) + 80);
        auto *grid = new QGridLayout;
        grid->addWidget(m_switch, 0, 0, 1, 3);
        m_from = dateRow(grid, page, u"OD DATUMA"_s, "ODDATUMA", p.from);
        m_to = dateRow(grid, page, u"DO DATUMA"_s, "DODATUMA", p.to);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        // The order matters when the switch is set: a disabled entry refuses the focus, so
        // showDates has to enable it first.
        connect(m_switch, &QCheckBox::toggled, this, [this] {
            showDates();
            m_from->setFocus(Qt::OtherFocusReason);
        });
        connect(ok, &QPushButton::clicked, this, [this] {
            // The dates are taken also while the switch is clear and they are hidden, so they are
            // there again when it is next set. Their order is not checked here; the eligibility of
            // a regular request asks for :od <= :do.
            FillPeriod now{m_switch->isChecked(), m_from->day(), m_to->day()};
            setFillPeriod(now);
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        // Comes last, when both date rows exist: setting the stored switch above reached no
        // handler, so the rows must be brought in line with it here.
        showDates();
        return 0;
    }

private:
    // Builds one line of prompt, entry and calendar button, and enters all three in
    // m_dateControls, without which showDates would leave them standing. Only the entry is
    // returned, for OK to read its day.
    common::DateEntry *dateRow(QGridLayout *grid, QWidget *page, const QString &label, const char *name, qint32 day)
    {
        // The switch fills row 0, so the first call gets row 1 and the second row 2.
        const int row = grid->rowCount();
        auto *entry = new common::DateEntry(page);
        entry->setObjectName(QLatin1String(name));
        entry->setDay(day);
        auto *prompt = new QLabel(label, page);
        prompt->setBuddy(entry);
        auto *calendar = new QPushButton(u"..."_s, page);
        calendar->setObjectName(QLatin1String(name) + u"Calendar"_s);
        calendar->setAutoDefault(false);
        // The mouse's way to the calendar: Enter goes from date to date.
        calendar->setFocusPolicy(Qt::NoFocus);
        calendar->setFixedWidth(calendar->fontMetrics().horizontalAdvance(u"..."_s) + 16);
        // When the dialog gives no date, the entry keeps the day it had.
        connect(calendar, &QPushButton::clicked, this, [this, entry] {
            if (const std::optional<qint32> d = ui::CalendarDialog::selectDate(entry->day(), window()))
                entry->setDay(*d);
        });
        grid->addWidget(prompt, row, 0);
        grid->addWidget(entry, row, 1);
        grid->addWidget(calendar, row, 2, Qt::AlignLeft);
        m_dateControls << prompt << entry << calendar;
        return entry;
    }
    void showDates()
    {
        for (QWidget *w : m_dateControls) {
            w->setVisible(m_switch->isChecked());
            w->setEnabled(m_switch->isChecked());
        }
    }

    QString m_switchText;
    QCheckBox *m_switch = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    // Not the owner of the widgets, which are children of the page.
    QList<QWidget *> m_dateControls;
};

} // namespace

FillPeriod fillPeriod()
{
    QMutexLocker lock(&g_lock);
    if (!keptPeriod().set) {
        // Read once, so both ends come from the same day: on 15 March the period is 1 January to
        // 15 March of that year.
        const qint32 today = ui::AppState::instance().today();
        const QDate day = core::dateOf(today);
        keptPeriod().period = {false, core::dayNumber(day.year(), 1, 1), today};
        keptPeriod().set = true;
    }
    // The copy is made before the lock is released, so the caller never shares the kept value.
    return keptPeriod().period;
}

void setFillPeriod(const FillPeriod &period)
{
    QMutexLocker lock(&g_lock);
    keptPeriod().period = period;
    // Without this, a period set before the first reading would be overwritten by the defaults.
    keptPeriod().set = true;
}

void registerFlockPeriod(ui::ProcedureRegistry &registry, const QString &switchText)
{
    registry.add(u"PeriodZaHB"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [switchText](const ui::ProcedureCall &call) { return (new PeriodZaHB(call, switchText))->execute(); });
}

} // namespace flock::requests
