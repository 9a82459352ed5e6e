#pragma once
// The small dialogs that ask for the program's period: each date's entry made
// from the period and written back into it when the dialog keeps what was
// typed, on the shell of the register dialogs, beside whatever else a dialog
// asks.

#include "common/calvingregister/registerdialog.h"
#include "common/frame/dateentry.h"

#include "platform/ui/appstate.h"

#include <QtCore/QList>

#include <utility>

namespace svinje {

class PeriodDialog : public common::RegisterDialog
{
public:
    explicit PeriodDialog(const ui::ProcedureCall &call, const QString &title = QStringLiteral("ODREDI PERIOD"),
                          common::RegisterBooks books = {})
        : RegisterDialog(call, title, std::move(books))
    {
    }

protected:
    // The entry `name` of the period's `date` (`&ui::Period::from`, `to` or `reportDate`).
    common::DateEntry *periodEntry(const char *name, qint32 ui::Period::*date)
    {
        common::DateEntry *entry = dateEntry(name, ui::AppState::instance().period().*date);
        m_dates.append({entry, date});
        return entry;
    }

    // The program's period with the day of every entry written in.
    void keepPeriod()
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        for (const auto &[entry, date] : m_dates)
            period.*date = entry->day();
        state.setPeriod(period);
    }

private:
    QList<std::pair<common::DateEntry *, qint32 ui::Period::*>> m_dates;
};

} // namespace svinje
