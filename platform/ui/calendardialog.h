#pragma once
// The platform's calendar, "Select a Date": a month to page through, the
// chosen day marked, OK and Cancel. Dates go in and out as day numbers.

#include <QtWidgets/QDialog>

#include <optional>

class QCalendarWidget;

namespace ui {

class CalendarDialog : public QDialog
{
    Q_OBJECT
public:
    // Opens on `day` (a day number; 0: today as the program's clock tells).
    explicit CalendarDialog(qint32 day = 0, QWidget *parent = nullptr);

    qint32 selectedDay() const;
    void setSelectedDay(qint32 day);
    QCalendarWidget *calendar() const { return m_calendar; }

    // Shows the dialog; the chosen day, or nothing when it was cancelled.
    static std::optional<qint32> selectDate(qint32 day = 0, QWidget *parent = nullptr);

private:
    QCalendarWidget *m_calendar;
};

} // namespace ui
