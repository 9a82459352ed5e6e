/*
 * Turns a plan year and quarter into day numbers, tests days, licences and breeds against their
 * limits, and keeps the last chosen year and quarter in the application's state.
 */
#include "planyear.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"

namespace flock::matingplans {

QuarterDays quarterDays(int year, int quarter)
{
    switch (quarter) {
    case 1: return {core::dayNumber(year - 1, 10, 1), core::dayNumber(year - 1, 12, 31)};
    case 2: return {core::dayNumber(year, 1, 1), core::dayNumber(year, 3, 31)};
    case 3: return {core::dayNumber(year, 4, 1), core::dayNumber(year, 6, 30)};
    case 4: return {core::dayNumber(year, 7, 1), core::dayNumber(year, 9, 30)};
    default: return {};
    }
}

bool dayInQuarter(qint32 day, int year, int quarter)
{
    const QuarterDays q = quarterDays(year, quarter);
    // The test of `from` refuses the {0, 0} of another quarter, in which day 0 would otherwise
    // lie.
    return q.from > 0 && day >= q.from && day <= q.to;
}

bool licenceInForce(const QString &number, qint32 validUntil, qint32 day)
{
    return !number.trimmed().isEmpty() && (validUntil == 0 || validUntil >= day);
}

// One letter of the breed is compared, so the prefix must be a single upper-case letter to match;
// an empty prefix gives `age` for every breed.
int ageLimit(const QString &breed, const QString &youngPrefix, int young, int age)
{
    const QString first = breed.trimmed().left(1).toUpper();
    return !youngPrefix.isEmpty() && first == youngPrefix ? young : age;
}

namespace {
YearQuarter &chosen()
{
    return ui::AppState::instance().keptInput<YearQuarter>(QStringLiteral("matingplans.yearQuarter"));
}
} // namespace

YearQuarter chosenYearQuarter()
{
    return chosen();
}

void setChosenYearQuarter(YearQuarter choice)
{
    chosen() = choice;
}

} // namespace flock::matingplans
