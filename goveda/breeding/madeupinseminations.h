#pragma once
// The inseminations added by rule after a cow's last calving (DopisiOsemen):
// a cow (no heifer, not culled) whose latest calving up to the to-date has a
// bull and no insemination on or after it gets, counted from that calving,
// one insemination at 84 to 120 days when the to-date lies 85 to 134 days
// after it, or two (84 to 120 days, finding "-.", and 135 days to the
// to-date, finding ".") from 135 days on. The days are drawn by the random
// source given (the window's: the program's clock); everything is written in
// one transaction or nothing is.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

// A whole number from `low` to `high`, both included.
using DayDraw = std::function<int(int low, int high)>;

struct MadeUpInseminations
{
    data::Result result;
    int written = 0;   // inseminations written
};

// `organisation` 99: every regional organisation; else only animals whose
// place belongs to it (an animal without a known place is left out).
MadeUpInseminations writeMadeUpInseminations(data::Session &session, int organisation, qint32 toDate,
                                             const DayDraw &draw);

void registerMadeUpInseminations(ui::ProcedureRegistry &registry);

} // namespace goveda
