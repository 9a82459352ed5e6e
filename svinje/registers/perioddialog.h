#pragma once
// The small dialogs that ask for the program's period: each date's entry made
// from the period and written back into it when the dialog keeps what was
// typed, on the shell of the register dialogs, beside whatever else a dialog
// asks.

#include "svinje/frame/officename.h"

#include "svinje_dict/tables/Sluzbe.h"

#include "common/calvingregister/registerdialog.h"
#include "common/frame/dateentry.h"

#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/form/formfield.h"

#include <QtCore/QList>
#include <QtWidgets/QToolButton>

#include <utility>

namespace svinje {

// The calendar button of the date entry `name` on `page`, to stand beside
// it: the calendar opens on the entry's day, and the day picked goes into
// the entry (a cancelled pick leaves it as it was).
inline QToolButton *calendarButton(common::DateEntry *entry, const char *name, QWidget *page)
{
    QToolButton *calendar = ui::besideButton(QString::fromLatin1(name) + QStringLiteral("Calendar"),
                                             QStringLiteral("Select a Date"));
    calendar->setParent(page);
    QObject::connect(calendar, &QToolButton::clicked, entry, [entry] {
        if (const std::optional<qint32> d = ui::CalendarDialog::selectDate(entry->day(), entry->window()))
            entry->setDay(*d);
    });
    return calendar;
}

// The regional organisations as a dialog's book: code 0 (every place of code
// 0) needs no row, any other code is looked up and, when no office has it,
// chosen from "BrowseSluzbe".
inline common::RegisterBooks officeBooks()
{
    return {.fetch = [](data::Session &s, const QString &code, QString *name) {
                *name = officeName(s, code.toInt());
                if (code.toInt() == 0 || !name->isEmpty())
                    return true;
                // An office kept without a name is there all the same.
                return data::scalar(s, QStringLiteral("SELECT COUNT(*) FROM {Sluzbe} WHERE SH_SLUZBE = :s"),
                                    {{QStringLiteral("s"), code.toInt()}})
                           .toInt()
                       > 0;
            },
            .position = [](data::Session &s, const QString &code) { s.record<Sluzbe>().SH_SLUZBE = qint16(code.toInt()); },
            .chosen = [](data::Session &s) {
                return QString::number(s.record<Sluzbe>().SH_SLUZBE).rightJustified(2, QLatin1Char('0'));
            },
            .picker = QStringLiteral("BrowseSluzbe"),
            .codeWidth = 2,
            .upperCase = false};
}

class PeriodDialog : public common::RegisterDialog
{
public:
    explicit PeriodDialog(const ui::ProcedureCall &call, const QString &title = QStringLiteral("ODREDI PERIOD"),
                          common::RegisterBooks books = {})
        : RegisterDialog(call, title, std::move(books))
    {
    }

protected:
    // The entry `name` of the period's `date` (`&ui::Period::from`, `to` or
    // `reportDate`); `prompt` names it when what is typed does not read.
    common::DateEntry *periodEntry(const char *name, qint32 ui::Period::*date, const QString &prompt)
    {
        common::DateEntry *entry = dateEntry(name, ui::AppState::instance().period().*date);
        m_dates.append({entry, date, prompt});
        return entry;
    }

    // The row of the period's `date` under `prompt`: its entry with the
    // calendar button beside it.
    common::DateEntry *periodDateRow(const QString &prompt, const char *name, qint32 ui::Period::*date)
    {
        common::DateEntry *entry = periodEntry(name, date, prompt);
        addCompactRow(prompt, {entry, calendarButton(entry, name, page())});
        return entry;
    }

    // True when every date in use reads; else the first that does not is
    // refused naming its prompt and takes the focus, so that OK runs nothing
    // and keeps nothing over a mistyped day.
    bool periodReads()
    {
        for (const PeriodDate &d : std::as_const(m_dates)) {
            if (d.entry->isEnabled() && !typedDay(d.entry, d.prompt))
                return false;
        }
        return true;
    }

    // The program's period with the day of every entry written in; a date
    // that does not read leaves the period's day as it was.
    void keepPeriod()
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        for (const PeriodDate &d : std::as_const(m_dates)) {
            bool reads = false;
            const qint32 day = d.entry->day(&reads);
            if (reads)
                period.*(d.date) = day;
        }
        state.setPeriod(period);
    }

private:
    struct PeriodDate
    {
        common::DateEntry *entry;
        qint32 ui::Period::*date;
        QString prompt;
    };
    QList<PeriodDate> m_dates;
};

} // namespace svinje
