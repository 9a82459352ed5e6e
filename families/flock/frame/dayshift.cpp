/*
 * Stores the day shift as decimal text under kDayShiftSetting.
 */
#include "dayshift.h"

#include "platform/core/clock.h"
#include "platform/ui/appstate.h"

#include <QtCore/QtGlobal>

namespace flock {

void drawDayShift(ui::AppState &state)
{
    constexpr int lowest = 4;
    constexpr int highest = 6;
    // The bound holds even if a clock returns a number outside the range.
    const int drawn = qBound(lowest, int(core::Clock::current().random(lowest, highest)), highest);
    state.setSetting(QString::fromLatin1(kDayShiftSetting), QString::number(drawn));
}

} // namespace flock
