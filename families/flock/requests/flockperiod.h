#pragma once
// The period and the first-birth switch of a regular flock request's fill:
// the program's own values, kept for the whole run (first 1 January of this
// year to today, switch clear), which PeriodZaHB edits. OK keeps what was
// typed; Cancel leaves the values as they were.

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace flock::requests {

struct FillPeriod
{
    bool firstBirth = false;   // only females whose first birth lies in the period
    qint32 from = 0;
    qint32 to = 0;
};

FillPeriod fillPeriod();
void setFillPeriod(const FillPeriod &period);

// "ODREDI PERIOD" with the switch's text of the program.
void registerFlockPeriod(ui::ProcedureRegistry &registry, const QString &switchText);

} // namespace flock::requests
