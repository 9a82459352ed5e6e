/*
 * Lets the user pick a day in a modal calendar and hands it back as a day number. selectDate()
 * runs the whole course: it builds the dialog on the stack, keeps the focus in it, waits in exec()
 * and reads the selection only after acceptance. Conversion between day numbers and QDate happens
 * in selectedDay() and setSelectedDay() alone.
 */
#include "calendardialog.h"
#include "dialogfocus.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

#include <QtCore/QLocale>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace ui {

CalendarDialog::CalendarDialog(qint32 day, QWidget *parent)
    : QDialog(parent)
    , m_calendar(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("calendarDialog"));
    setWindowTitle(QStringLiteral("Select a Date"));
    m_calendar->setObjectName(QStringLiteral("calendar"));
    // Month and day names in Serbian Latin, whatever the desktop speaks.
    m_calendar->setLocale(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto *buttons = new QDialogButtonBox(this);
    // The roles decide which signal a button raises: AcceptRole leads to accept(), RejectRole to
    // reject().
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click or Enter on a day chooses it.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(buttons);
    setSelectedDay(day);
}

qint32 CalendarDialog::selectedDay() const
{
    return core::dayNumber(m_calendar->selectedDate());
}

void CalendarDialog::setSelectedDay(qint32 day)
{
    // Negative numbers count as no day too, and open the calendar on today.
    const qint32 shown = day > 0 ? day : core::Clock::current().today();
    m_calendar->setSelectedDate(core::dateOf(shown));
}

std::optional<qint32> CalendarDialog::selectDate(qint32 day, QWidget *parent)
{
    CalendarDialog dialog(day, parent);
    // Must come before exec(), because the focus keeper waits for the dialog's show event.
    keepFocusWhileModal(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedDay();
}

} // namespace ui
